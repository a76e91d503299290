// Demonstration A: (a + b)² and (a + 3)·(a + 5), built as a square a by a extended to the
// right and downward.
#include "products/Merkwa1.h"
#include "products/Merkwa1Kleuren.h"
#include "products/Rechthoek.h"

namespace tessar {

using namespace merkwa1;

// Each step adds only its own part to what earlier steps left on the two boards, so the steps work
// only in order. A step ends by naming its successor with volgende. One script serves both
// variants: l and letter2() choose between b and the numbers 3 and 5. In the figure c1 extends the
// square to the right and c2 extends it downward.
bool TProdScherm1::StapA(int stap)
{
    const bool l = letter();
    // b is drawn as 20 world units, 3 as 12 and 5 as 20.
    const double rechts = l ? 40 : 32;
    // Kept outside the switch because step 10 writes the title again after wiping the text.
    const QString titel = l ? QStringLiteral("(a + b)² = ?") : QStringLiteral("(a + 3)·(a + 5) = ?");
    switch (stap) {
    case 1:
        afmetingA();
        tekst(10, 0.5, titel, Rood);
        tekst(10, 2,
            l ? QStringLiteral("We gaan een vierkant van") : QStringLiteral("We gaan een rechthoek van"),
            Zwart);
        tekst(10, 3.25,
            QStringLiteral("a + ") + c1() + QStringLiteral("  bij  a + ") + c2() + QStringLiteral("  maken."),
            Zwart);
        // The chosen panel has just been hidden; with the focus on this button the keyboard alone
        // can carry on.
        ContinueButton->setFocus();
        volgende(2);
        return true;
    case 2:
        // The outline spans the whole product. The side a is 46 units, so the height is 46 + 20 =
        // 66 and the width is 66 for b or 46 + 12 = 58 for 3.
        rechthoek(Rood, Omtrek, -26, 35, rechts, -31);
        label(c1(), Rood, l ? 30 : 25, 42);
        label(c2(), Rood, -31, -21);
        label(QStringLiteral("?"), Rood, 8, 2);
        volgende(3);
        return true;
    case 3:
        tekst(10, 5.25, QStringLiteral("Hoe groot is de oppervlakte ?"), Rood);
        volgende(4);
        return true;
    case 4:
        // The square a by a: from -26 to 20 and from 35 down to -11, both 46 units.
        rechthoek(Blauw, Gevuld, -26, 35, 20, -11);
        label(QStringLiteral(" a² "), Blauw, -3, 12);
        tekst(10, 6.5, QStringLiteral("Opp. vierkant = a²"), Blauw);
        volgende(5);
        return true;
    case 5: {
        const QString opp = letter2() ? QStringLiteral(" ab ") : QStringLiteral(" 5a ");
        // The strip under the square, 46 wide and 20 high, stands for a times the second term: ab
        // or 5a.
        rechthoek(Groen, Gearceerd, -26, -11, 20, -31);
        label(opp, Groen, -3, -21);
        tekst(10, 7.75, QStringLiteral("Opp. rechthoek ="), Groen);
        verder(opp, Groen);
        volgende(6);
        return true;
    }
    case 6: {
        const QString opp = letter2() ? QStringLiteral(" ab ") : QStringLiteral(" 3a ");
        // The strip to the right of the square has the height of a and the width of the first
        // term: 20 units for ab, 12 for 3a.
        rechthoek(Paars, Gearceerd, 20, 35, rechts, -11);
        label(opp, Paars, l ? 29 : 23, 12);
        tekst(10, 9, QStringLiteral("Opp. rechthoek ="), Paars);
        verder(opp, Paars);
        volgende(7);
        return true;
    }
    case 7: {
        const QString opp = letter2() ? QStringLiteral(" b² ") : QStringLiteral(" 15 ");
        // The corner fills what is left of the outline: 20 by 20 for b², 12 by 20 for 3 · 5 = 15.
        if (letter2()) {
            rechthoek(Geel, Gevuld, 20, -11, 40, -31);
            label(opp, Zwart, 29, -21);
        } else {
            rechthoek(Geel, Gevuld, 20, -11, 32, -31);
            label(opp, Zwart, 23, -21);
        }
        tekst(10, 10.25, QStringLiteral("Opp. vierkantje = "), Zwart);
        verder(opp, Zwart);
        volgende(8);
        return true;
    }
    case 8:
        tekst(10, 17,
            l ? QStringLiteral("Totaal =  a² + ab + ab + b² =")
              : QStringLiteral("Totaal =  a² + 5a + 3a + 15  ="),
            Rood);
        volgende(9);
        return true;
    case 9:
        // Starts at the width of "Totaal ", which puts this "=" under the one of the line above.
        tekst(TW(QStringLiteral("Totaal ")) + 10, 18.75,
            l ? QStringLiteral("=  a² + 2ab + b²") : QStringLiteral("=  a² + 8a + 15"), Rood);
        volgende(10);
        return true;
    case 10:
        // The coloured parts share their outer edges with the outline, so it is drawn again on top
        // of them.
        rechthoek(Rood, Omtrek, -26, 35, rechts, -31);
        WisRegels(0, 14.9);
        tekst(10, 0.5, titel, Rood);
        tekst(10, 3, QStringLiteral("DUS :"), Groen);
        tekst(10, 5,
            l ? QStringLiteral("(a + b)²  =  a² + 2ab + b²")
              : QStringLiteral("(a + 3)·(a + 5) = a² + 8a + 15"),
            Rood);
        volgende(11);
        return true;
    case 11:
        vet(false);
        if (l) {
            // The formula is written in pieces so that the terms under discussion can be blue and
            // the rest red.
            tekst(10, 6, QStringLiteral("("), Rood);
            verder(QStringLiteral("a"), Blauw);
            verder(QStringLiteral(" + "), Rood);
            verder(QStringLiteral("b"), Blauw);
            verder(QStringLiteral(")²  =  a² "), Rood);
            verder(QStringLiteral("+ 2ab"), Blauw);
            verder(QStringLiteral(" + b²"), Rood);
        } else {
            tekst(10, 6, QStringLiteral("(a"), Rood);
            verder(QStringLiteral(" + 3"), Blauw);
            verder(QStringLiteral(")·(a "), Rood);
            verder(QStringLiteral("+ 5"), Blauw);
            verder(QStringLiteral(") = a² "), Rood);
            verder(QStringLiteral("+ 8"), Blauw);
            verder(QStringLiteral("a + 15"), Rood);
        }
        tekst(10, 8, QStringLiteral("Merk op:"), Groen);
        if (l) {
            verder(QStringLiteral("          + 2ab  = "), Blauw);
            // Aligns the text to the right; the extra space in the measured string leaves a small
            // gap at the edge.
            tekst(W() - TW(QStringLiteral("het DUBBELE PRODUKT van ")), 9.5,
                QStringLiteral("het DUBBELE PRODUKT van"), Blauw);
            // Measured from "BELE" onward, so this text starts under the middle of the word
            // DUBBELE.
            tekst(W() - TW(QStringLiteral("BELE PRODUKT van ")), 11, QStringLiteral("+a  en  +b"), Blauw);
            tekst(10, 13.5, QStringLiteral("KLAAR met de demonstratie."), Groen);
            // No script has a step 99, so the next Doorgaan returns to the chooser. The variant
            // with numbers still needs step 12 to explain the 15.
            volgende(99);
        } else {
            verder(QStringLiteral("  +8 = (+3) + (+5)"), Blauw);
            tekst(W() - TW(QStringLiteral("+8 is de SOM van +3 en +5 ")), 9.5,
                QStringLiteral("+8 is de SOM van +3 en +5"), Blauw);
            volgende(12);
        }
        return true;
    case 12:
        tekst(10, 6, QStringLiteral("(a"), Rood);
        verder(QStringLiteral(" + 3"), Blauw);
        verder(QStringLiteral(")·(a "), Rood);
        verder(QStringLiteral("+ 5"), Blauw);
        verder(QStringLiteral(") = a² + 8a "), Rood);
        verder(QStringLiteral("+ 15"), Blauw);
        tekst(30, 11, QStringLiteral("      en:"), Groen);
        verder(QStringLiteral("  +15 = (+3)·(+5)"), Blauw);
        tekst(W() - TW(QStringLiteral("+15 is het PRODUKT van +3 en +5 ")), 12.25,
            QStringLiteral("+15 is het PRODUKT van +3 en +5"), Blauw);
        tekst(10, 13.5, QStringLiteral("KLAAR met de demonstratie."), Groen);
        volgende(99);
        return true;
    default:
        // voerStapUit passes on only 1 to 12, which all have a case; a false here would end the
        // demonstration.
        return false;
    }
}

} // namespace tessar
