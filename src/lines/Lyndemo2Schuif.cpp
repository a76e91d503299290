// The shift method: the line through the origin with the same slope, moved first horizontally
// to x = Ax, then vertically to A (steps 61 to 63).
#include "lines/Lyndemo2.h"

#include <cstdlib>

namespace tessar {

namespace {
// The sign of Ax flips inside the bracket, because the formula holds x - Ax. Ax = -3 gives " + 3"
// and Ax = 3 gives " - 3"; zero takes the second branch and shows " - 0".
QString HaakjeX(int32_t ax)
{
    return ax < 0 ? QStringLiteral(" + ") + Heel(std::abs(ax)) : QStringLiteral(" - ") + Heel(ax);
}
} // namespace

void TLijnDemo2::Stap61()
{
    G.TekstX = 5;
    Schrijf(QStringLiteral("De lijn door (0,0) met dezelfde"), kGroen);
    Regel(1, 5);
    Schrijf(QStringLiteral("richting heeft als formule:"), kGroen);
    Regel(1.6, 5);
    Schrijf(QStringLiteral("    y = "), kGroen);
    SchrijfHelling(kGroen);
    if (Rc != 0)
        Schrijf(QStringLiteral(" x"), kGroen);
    Regel(1.8, 5);
    G.vlak.KleurNr = 2;
    G.vlak.TekenLijn(G.GrafiekBord, 2, Rc, 0);
    // A horizontal line falls on itself when it is moved sideways, so slope 0 skips the horizontal
    // shift and goes straight to the vertical one.
    Volgende(Rc == 0 ? 63 : 62);
}

void TLijnDemo2::Stap62()
{
    Schrijf(QStringLiteral("Schuif ") + Heel(std::abs(Ax)) + QStringLiteral(" naar "), kRood);
    Schrijf(Ax < 0 ? QStringLiteral("links") : QStringLiteral("rechts"), kRood);
    Regel(1.6, 5);
    Schrijf(QStringLiteral("    y = "), kRood);
    SchrijfHelling(kRood);
    Schrijf(QStringLiteral(" ( x "), kRood);
    Schrijf(HaakjeX(Ax), kRood);
    Schrijf(QStringLiteral(") "), kRood);
    Regel(1.8, 5);

    Bitmap& bord = G.GrafiekBord;
    bord.pen.width = int(Round(1.5 * G.Schaal));
    G.vlak.TekenLijnStuk(bord, KleurVan(6), 0, 0, Ax, 0);
    bord.pen.width = int(Round(G.Schaal));
    G.vlak.KleurNr = 3;
    // The shifted line y = Rc (x - Ax) crosses the y-axis at -Rc * Ax. With Rc = 2 and Ax = 3 that
    // is y = 2x - 6, which passes through (3,0), the end of the segment just drawn.
    G.vlak.TekenLijn(bord, 3, Rc, -Rc * Ax);
    Volgende(63);
}

void TLijnDemo2::Stap63()
{
    Schrijf(QStringLiteral("Schuif ") + Heel(std::abs(Ay)) + QStringLiteral(" naar "), kBlauw);
    Schrijf(Ay < 0 ? QStringLiteral("beneden:") : QStringLiteral("boven:"), kBlauw);
    Regel(1.6, 5);
    Schrijf(QStringLiteral("    y = "), kBlauw);
    // With slope 0 the bracket would be multiplied away, so just y = Ay remains, printed with its
    // own sign.
    if (Rc != 0) {
        SchrijfHelling(kBlauw);
        Schrijf(QStringLiteral(" ( x "), kBlauw);
        Schrijf(HaakjeX(Ax), kBlauw);
        Schrijf(QStringLiteral(") "), kBlauw);
        Schrijf(
            Ay < 0 ? QStringLiteral(" - ") + Heel(std::abs(Ay)) : QStringLiteral(" + ") + Heel(Ay), kBlauw);
    } else {
        Schrijf(QStringLiteral(" ") + Heel(Ay), kBlauw);
    }
    Regel(1.8, 5);

    Bitmap& bord = G.GrafiekBord;
    bord.pen.width = int(Round(1.5 * G.Schaal));
    G.vlak.TekenLijnStuk(bord, KleurVan(6), Ax, 0, Ax, Ay);
    bord.pen.width = int(Round(G.Schaal));
    // This path reaches step 16 without steps 13 and 15, which make this call in the y-axis
    // method.
    BerekenSnijHoogte();
    Volgende(16);
}

} // namespace tessar
