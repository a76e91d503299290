// Demonstration B: (a - b)² and (a - 3)·(a - 5): two strips are taken from the square a by a,
// which removes the corner at the bottom right twice.
#include "products/Merkwa1.h"
#include "products/Merkwa1Kleuren.h"
#include "products/Rechthoek.h"

namespace tessar {

using namespace merkwa1;

// Builds up, as coloured areas beside lines of text, why (a - b)² = a² - 2ab + b² and (a - 3)·(a -
// 5) = a² - 8a + 15. A known step draws its part, hands the number of its successor to volgende
// and returns true; a number outside 15 to 27 draws nothing and returns false. No drawing state is
// kept here, so steps lean on what earlier ones left on the screen and belong in ascending order.
// The lambdas hold shapes that several steps draw again, with later shapes going over earlier
// ones.
bool TProdScherm1::StapB(int stap)
{
    // Chooses letters or numbers for the whole step. It is asked again on every call, so the steps
    // of one run fit together only while letter() keeps its answer.
    const bool l = letter();
    // b and 3 are drawn as 12 world units, 5 as 20.
    const double onder = l ? 1 : 9;
    const QString titel = l ? QStringLiteral("(a - b)² = ?") : QStringLiteral("(a - 3)·(a - 5) = ?");
    // What remains after both cuts. The square runs from -26 to 20 and from 35 to -11, so a is 46
    // units. The right edge 8 is 20 - 12; the bottom edge is -11 + 12 = 1 for b, or -11 + 20 = 9
    // for 5.
    const auto omtrek = [&] { rechthoek(Rood, Omtrek, -26, 35, 8, onder); };
    // Spans the full width of the square, so its area is ab or 5a. Its inner edge has to equal
    // onder, or strip and outline no longer meet.
    const auto groeneStrook = [&] {
        if (l)
            rechthoek(Groen, Gearceerd, -26, 1, 20, -11);
        else
            rechthoek(Groen, Gearceerd, -26, -11, 20, 9);
    };
    // Spans the full height of the square, 12 wide: ab or 3a. It runs down to -11 and so crosses
    // the bottom strip.
    const auto paarseStrook = [&] { rechthoek(Paars, Gearceerd, 8, 35, 20, -11); };
    switch (stap) {
    case 15:
        afmetingA();
        tekst(10, 0.5, titel, Rood);
        tekst(10, 2,
            l ? QStringLiteral("We gaan een vierkant van") : QStringLiteral("We gaan een rechthoek van"),
            Zwart);
        tekst(10, 3.25,
            QStringLiteral("a - ") + c1() + QStringLiteral("  bij  a - ") + c2() + QStringLiteral("  maken."),
            Zwart);
        ContinueButton->setFocus();
        volgende(16);
        return true;
    case 16:
        // c1() goes with the right-hand cut, as x = 14 is the middle of 8 to 20; c2() goes with
        // the bottom cut and stands left of the square.
        label(c1(), Rood, 14, 40.5);
        label(c2(), Rood, -31, -1);
        omtrek();
        label(QStringLiteral("a-") + c2(), Rood, -34, 22);
        label(QStringLiteral("a-") + c1(), Rood, -9, 40.5);
        label(QStringLiteral("?"), Rood, -10, 18);
        volgende(17);
        return true;
    case 17:
        tekst(10, 5.25, QStringLiteral("Hoe groot is de oppervlakte ?"), Rood);
        volgende(18);
        return true;
    case 18:
        // The fill goes over the area of the outline from step 16, so the outline is drawn again
        // after it. Later steps that paint areas keep the same order.
        rechthoek(Blauw, Gevuld, -26, 35, 20, -11);
        label(QStringLiteral(" a² "), Blauw, -3, 13);
        omtrek();
        tekst(10, 6.5, QStringLiteral("Opp. vierkant = a²"), Blauw);
        volgende(19);
        return true;
    case 19: {
        const QString opp = l ? QStringLiteral(" ab ") : QStringLiteral(" 5a ");
        rechthoek(Blauw, Gevuld, -26, 35, 20, -11);
        groeneStrook();
        label(opp, Groen, -3, -1);
        omtrek();
        tekst(10, 7.75, QStringLiteral("We hebben nu TE VEEL:"), Blauw);
        tekst(30, 9, QStringLiteral("Opp. rechthoek = "), Groen);
        verder(opp, Groen);
        volgende(20);
        return true;
    }
    case 20: {
        const QString opp = l ? QStringLiteral(" ab ") : QStringLiteral(" 3a ");
        // The blue fill is not repeated: the strips go onto the square that step 19 left. Where
        // they cross, both hatchings are drawn, which shows the double removal.
        groeneStrook();
        paarseStrook();
        label(opp, Paars, 11, 13);
        omtrek();
        tekst(30, 10.25, QStringLiteral("Opp. rechthoek = "), Paars);
        verder(opp, Paars);
        volgende(21);
        return true;
    }
    case 21:
        vet(false);
        tekst(5, 11.75, QStringLiteral("Pas op!  "), Rood);
        verder(
            l ? QStringLiteral("Het vierkantje rechts-") : QStringLiteral("Het rechthoekje rechts-"), Zwart);
        tekst(10, 13, QStringLiteral("onder heb ik 2 keer verwijderd !"), Zwart);
        tekst(10, 14.25, QStringLiteral("Dus weer één keer erbij !"), Zwart);
        volgende(22);
        return true;
    case 22:
        // The corner has to come after the strip, or it would be hatched over. It measures 12 by
        // 12 for b² and 12 by 20 for 3·5 = 15.
        paarseStrook();
        if (l) {
            rechthoek(Geel, Gevuld, 8, 1, 20, -11);
            label(QStringLiteral(" b² "), Zwart, 11, -1);
        } else {
            rechthoek(Geel, Gevuld, 8, -11, 20, 9);
            label(QStringLiteral(" 15 "), Zwart, 11, -1);
        }
        omtrek();
        tekst(30, 15.5, l ? QStringLiteral("Opp. vierkantje = b²") : QStringLiteral("Opp. rechthoekje = 15"),
            Zwart);
        volgende(23);
        return true;
    case 23:
        tekst(10, 17, QStringLiteral("We vinden:  "), Groen);
        // The signs follow the picture: square, minus green, minus purple, plus corner. For a = 10
        // the number version gives 100 - 50 - 30 + 15 = 35, which is 7·5.
        verder(l ? QStringLiteral("a² - ab - ab + b²") : QStringLiteral("a² - 5a - 3a + 15"), Rood);
        volgende(24);
        return true;
    case 24:
        // Starts past the measured width of the lead-in, so that the shortened form stands under
        // the expression of step 23 instead of at the margin.
        tekst(TW(QStringLiteral("We vinden: ")) + 10, 18.4,
            l ? QStringLiteral("=  a² - 2ab + b²") : QStringLiteral("=  a² - 8a + 15"), Rood);
        volgende(25);
        return true;
    case 25:
        rechthoek(Rood, Gevuld, -26, 35, 8, onder);
        // The bound 16.9 stops just short of row 17, where steps 23 and 24 begin their results.
        WisRegels(0, 16.9);
        tekst(10, 0.5, titel, Rood);
        tekst(10, 3, QStringLiteral("DUS :"), Groen);
        tekst(10, 5,
            l ? QStringLiteral("(a - b)²  =  a² - 2ab + b²")
              : QStringLiteral("(a - 3)·(a - 5) = a² - 8a + 15"),
            Rood);
        volgende(26);
        return true;
    case 26:
        vet(false);
        if (l) {
            tekst(10, 6, QStringLiteral("("), Rood);
            verder(QStringLiteral("a - b"), Blauw);
            verder(QStringLiteral(")²  =  a² "), Rood);
            verder(QStringLiteral("- 2ab"), Blauw);
            verder(QStringLiteral(" + b²"), Rood);
        } else {
            tekst(10, 6, QStringLiteral("(a"), Rood);
            verder(QStringLiteral(" - 3"), Blauw);
            verder(QStringLiteral(")·(a "), Rood);
            verder(QStringLiteral("- 5"), Blauw);
            verder(QStringLiteral(") = a² "), Rood);
            verder(QStringLiteral("- 8"), Blauw);
            verder(QStringLiteral("a + 15"), Rood);
        }
        tekst(10, 8, QStringLiteral("Merk op:"), Groen);
        if (l) {
            verder(QStringLiteral("  -2ab  = "), Blauw);
            tekst(W() - TW(QStringLiteral("het DUBBELE PRODUKT van ")), 9.5,
                QStringLiteral("het DUBBELE PRODUKT van"), Blauw);
            // Measuring only the tail of the line above puts this text under its syllable "BELE",
            // not at the right edge.
            tekst(W() - TW(QStringLiteral("BELE PRODUKT van ")), 11, QStringLiteral("+a  en  -b"), Blauw);
            tekst(10, 13.5, QStringLiteral("KLAAR met de demonstratie."), Groen);
            volgende(99);
        } else {
            verder(QStringLiteral("  -8 = (-3) + (-5)"), Blauw);
            tekst(W() - TW(QStringLiteral("-8 is de SOM van -3 en -5")), 9.5,
                QStringLiteral("-8 is de SOM van -3 en -5"), Blauw);
            volgende(27);
        }
        return true;
    case 27:
        // Spells the same characters as row 6 of step 26, cut into other pieces, so only the
        // colours shift. A change to one text has to be made in both.
        tekst(10, 6, QStringLiteral("(a"), Rood);
        verder(QStringLiteral(" - 3"), Blauw);
        verder(QStringLiteral(")·(a "), Rood);
        verder(QStringLiteral("- 5"), Blauw);
        verder(QStringLiteral(") = a² - 8a "), Rood);
        verder(QStringLiteral("+ 15"), Blauw);
        tekst(30, 11, QStringLiteral("     en:  "), Groen);
        verder(QStringLiteral("+15 = (-3) · (-5)"), Blauw);
        tekst(W() - TW(QStringLiteral("+15 is het PRODUKT van -3 en -5 ")), 12.25,
            QStringLiteral("+15 is het PRODUKT van -3 en -5"), Blauw);
        tekst(10, 13.5, QStringLiteral("KLAAR met de demonstratie."), Groen);
        volgende(99);
        return true;
    default:
        return false;
    }
}

} // namespace tessar
