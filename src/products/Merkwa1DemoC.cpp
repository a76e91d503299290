// Demonstration C: (a + b)·(a - b) and (a - 3)·(a + 5): the rectangle is cut on the right and
// extended downward; the corner at the bottom right belongs to both strips.
#include "products/Merkwa1.h"
#include "products/Merkwa1Kleuren.h"
#include "products/Rechthoek.h"

namespace tessar {

using namespace merkwa1;

// Builds up in areas why (a + b)·(a - b) = a² - b² and (a - 3)·(a + 5) = a² + 2a - 15. Steps 30 to
// 43 draw on top of each other's results and so belong in order; other numbers draw nothing and
// return false. The square a by a first gains a strip below, then loses the strip on its right and
// the corner under that. Both versions share steps 30 to 40, after which the letter version goes
// straight to the closing step 43.
bool TProdScherm1::StapC(int stap)
{
    const bool l = letter();
    // b and 3 are drawn as 12 world units, 5 as 20.
    const double onder = l ? -23 : -31;
    // The middle of the strip below the square, where its labels go: halfway between -11 and -23
    // is -17, and between -11 and -31 is -21. It has to move along with onder.
    const double midden = l ? -17 : -21;
    const QString titel = l ? QStringLiteral("(a + b)·(a - b) = ?") : QStringLiteral("(a - 3)·(a + 5) = ?");
    // The rectangle asked for: 34 wide, which is a less 12, and 58 or 66 high, which is the 46 of
    // a plus 12 or 20.
    const auto omtrek = [&] { rechthoek(Rood, Omtrek, -26, 35, 8, onder); };
    // Hangs below the square over its full width a, up to x = 20. It therefore sticks out of the
    // outline, which ends at x = 8, and that piece is taken off in step 37.
    const auto groeneStrook = [&] { rechthoek(Groen, Gearceerd, -26, -11, 20, onder); };
    switch (stap) {
    case 30:
        afmetingA();
        tekst(10, 0.5, titel, Rood);
        tekst(10, 2, QStringLiteral("We gaan een rechthoek van"), Zwart);
        tekst(10, 3.25,
            l ? QStringLiteral("a - b  bij  a + b  maken.") : QStringLiteral("a - 3  bij  a + 5  maken."),
            Zwart);
        ContinueButton->setFocus();
        volgende(31);
        return true;
    case 31:
        omtrek();
        // c2() stands beside the part added below, c1() above the part cut off at the right.
        label(c2(), Rood, -31, midden);
        label(c1(), Rood, 14, 40.5);
        label(QStringLiteral("a-") + c1(), Rood, -9, 40.5);
        label(QStringLiteral("?"), Rood, -10, 18);
        volgende(32);
        return true;
    case 32:
        tekst(10, 5.25, QStringLiteral("Hoe groot is de oppervlakte ?"), Rood);
        volgende(33);
        return true;
    case 33:
        rechthoek(Blauw, Gevuld, -26, 35, 20, -11);
        label(QStringLiteral(" a² "), Blauw, -3, 13);
        omtrek();
        tekst(10, 6.5, QStringLiteral("Opp. vierkant = a²"), Blauw);
        volgende(34);
        return true;
    case 34:
        // Added to the blue square of step 33, which is left as it is. The outline follows last so
        // that the hatching does not cover it.
        groeneStrook();
        label(l ? QStringLiteral(" ab ") : QStringLiteral(" 5a "), Groen, -3, midden);
        omtrek();
        tekst(10, 7.75, l ? QStringLiteral("Opp. rechthoek = ab") : QStringLiteral("Opp. rechthoek = 5a"),
            Groen);
        volgende(35);
        return true;
    case 35:
        vet(true);
        tekst(10, 9.25, QStringLiteral("Pas op!  "), Rood);
        tekst(10, 10.5, QStringLiteral("We hebben nu TE VEEL:"), Rood);
        vet(false);
        volgende(36);
        return true;
    case 36: {
        const QString opp = l ? QStringLiteral(" ab ") : QStringLiteral(" 3a ");
        // Paints the square anew before the purple strip goes on it. That strip stops at -11, so
        // it takes away ab or 3a without touching the green strip below.
        rechthoek(Blauw, Gevuld, -26, 35, 20, -11);
        rechthoek(Paars, Gearceerd, 8, 35, 20, -11);
        label(opp, Paars, 11, 12);
        omtrek();
        tekst(30, 11.75, QStringLiteral("Opp. rechthoek ="), Paars);
        verder(opp, Paars);
        volgende(37);
        return true;
    }
    case 37:
        // The yellow corner is the right-hand end of the green strip and has to be drawn after it.
        // Its size is 12 by 12 for b², or 12 by 20 for 3·5 = 15.
        groeneStrook();
        rechthoek(Geel, Gevuld, 8, -11, 20, onder);
        label(l ? QStringLiteral(" b² ") : QStringLiteral(" 15 "), Zwart, 11, midden);
        omtrek();
        tekst(30, 13, l ? QStringLiteral("Opp. vierkantje = b²") : QStringLiteral("Opp. rechthoek = 15"),
            Zwart);
        volgende(38);
        return true;
    case 38:
        tekst(10, 17, QStringLiteral("We vinden:  "), Groen);
        // Square, plus green, minus purple, minus corner. For a = 10 the number version gives 100
        // + 50 - 30 - 15 = 105, which is 7·15.
        verder(l ? QStringLiteral("a² + ab - ab - b²") : QStringLiteral("a² + 5a - 3a - 15"), Rood);
        volgende(39);
        return true;
    case 39:
        tekst(TW(QStringLiteral("We vinden:  ")) + 10, 18.4,
            l ? QStringLiteral("=  a² - b²") : QStringLiteral("=  a² + 2a - 15"), Rood);
        volgende(40);
        return true;
    case 40:
        rechthoek(Rood, Gevuld, -26, 35, 8, onder);
        // Ends above row 17, where the results of steps 38 and 39 start.
        WisRegels(0, 16.9);
        tekst(10, 0.5, titel, Rood);
        tekst(10, 3, QStringLiteral("DUS :"), Groen);
        tekst(10, 5,
            l ? QStringLiteral("(a - b)·(a + b) = a² - b²")
              : QStringLiteral("(a - 3)·(a + 5) = a² + 2a - 15"),
            Rood);
        // The letter version has no "Merk op:" part.
        if (l)
            meteen(43);
        else
            volgende(41);
        return true;
    // Step 40 leads here in the number version only, which is why the texts of this step and the
    // next have no letter form.
    case 41:
        vet(false);
        tekst(10, 6, QStringLiteral("(a"), Rood);
        verder(QStringLiteral(" - 3"), Blauw);
        verder(QStringLiteral(")·(a "), Rood);
        verder(QStringLiteral("+ 5"), Blauw);
        verder(QStringLiteral(") = a² "), Rood);
        verder(QStringLiteral("+ 2"), Blauw);
        verder(QStringLiteral("a - 15"), Rood);
        tekst(10, 8, QStringLiteral("Merk op:   "), Groen);
        verder(QStringLiteral("+2 = (-3) + (+5)"), Blauw);
        tekst(W() - TW(QStringLiteral("+2 is de SOM van -3 en +5")), 9.5,
            QStringLiteral("+2 is de SOM van -3 en +5"), Blauw);
        volgende(42);
        return true;
    case 42:
        // Row 6 gets the same characters as in step 41 with the blue moved to the last term; the
        // two texts have to stay equal to coincide.
        tekst(10, 6, QStringLiteral("(a"), Rood);
        verder(QStringLiteral(" - 3"), Blauw);
        verder(QStringLiteral(")·(a "), Rood);
        verder(QStringLiteral("+ 5"), Blauw);
        verder(QStringLiteral(") = a² + 2a "), Rood);
        verder(QStringLiteral("- 15"), Blauw);
        tekst(30, 11, QStringLiteral("       en:  "), Groen);
        verder(QStringLiteral("-15 = (-3) · (+5)"), Blauw);
        // The space at the end is part of the measured text but not of the written one, which
        // keeps the line slightly off the right edge.
        tekst(W() - TW(QStringLiteral("-15 is het PRODUKT van -3 en +5 ")), 12.25,
            QStringLiteral("-15 is het PRODUKT van -3 en +5"), Blauw);
        meteen(43);
        return true;
    case 43:
        // Set here as well, because the letter version arrives from step 40 without passing step
        // 41.
        vet(false);
        tekst(10, 13.5, QStringLiteral("KLAAR met de demonstratie."), Groen);
        volgende(99);
        return true;
    default:
        return false;
    }
}

} // namespace tessar
