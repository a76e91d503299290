/*
 * Writes the formulas of the graph kinds on the text board: once in letters, under the name of the
 * current theme, and once with the numbers of a given graph. SchrijfSoort works from G.Thema and
 * moves the text position held in G, while SchrijfFormule gets kind, place and values as arguments
 * and keeps its own x. Both build a line from left to right in pieces. Plain text, roots and
 * absolute bars move x along themselves, but the fraction routines return the new x, which has to
 * be assigned or the next piece lands on top of the fraction.
 */
#include "canvas/Kleuren.h"
#include "graphs/Grafieken.h"
#include "math/drawing/Typeset.h"
#include "math/kernel/Getallen.h"
#include "screens/Gedeeld.h"

#include <cmath>

namespace tessar {

namespace {

QString geheel(long long n) { return QString::number(n); }

QString decimaal(double v) { return QString::fromStdString(KortsteDecimaal(v)); }

// "- a" for a >= 0, "+ |a|" for a < 0: the shift inside (x - a).
QString minA(int32_t a)
{
    // Widened before negating, because the lowest int32_t has no positive counterpart in 32 bits.
    // With a = -3 this gives "+ 3", so the caller's brackets read "( x + 3 )".
    return a >= 0 ? QStringLiteral("- ") + geheel(a) : QStringLiteral("+ ") + geheel(-(long long)a);
}

// "+ b" for b >= 0, "- |b|" for b < 0.
QString plusB(int32_t b)
{
    return b >= 0 ? QStringLiteral("+ ") + geheel(b) : QStringLiteral("- ") + geheel(-(long long)b);
}

// An exact test without tolerance: a value a rounding error away from a whole number counts as a
// fraction.
bool isGeheel(long double v) { return v == std::floor(v); }

// A coefficient's size: a mixed fraction (five decimals) when not whole, else the nearest whole number.
void schrijfGrootte(Bitmap& bord, int32_t& x, int32_t y, const QColor& kleur, long double v)
{
    // The sign is dropped here, so the caller must already have written "+" or "-" in front.
    const long double grootte = std::fabs(v);
    if (!isGeheel(grootte))
        x = TekenBreuk(BreukVanReeel(5, grootte), bord, x, y, kleur);
    else
        SchrijfTekst(x, y, geheel(Round(grootte)), kleur, bord);
}

} // namespace

void SchrijfSoort(TGedeeld& G)
{
    Bitmap& bord = G.TekstBord;
    G.vlak.WisVlak(bord, KnopKleur);
    bord.brush.style = BrushStyle::Clear;
    bord.font.bold = false;
    bord.font.colour = kBlauw;
    G.ZetPositie(10, 0.5);
    switch (G.Thema) {
    case kRechteLijn:
    case kRechteLijnUit:
    case kParabool:
    case kParaboolUit:
    case kInteger: {
        // Both tables are indexed by the kind's number. Kinds 5 to 7 have empty entries because
        // their formulas need drawn parts and get their own cases below; a new kind shifts nothing
        // only if it is added at the end.
        static const QString kopjes[] = { {}, QStringLiteral("Rechte Lijn:"), QStringLiteral("Rechte Lijn:"),
            QStringLiteral("Parabool:"), QStringLiteral("Parabool:"), {}, {}, {},
            QStringLiteral("Integer-grafiek:") };
        static const QString formules[]
            = { {}, QStringLiteral("y = p · ( x - a ) + b"), QStringLiteral("y = p · x + q"),
                  QStringLiteral("y = p · ( x - a ) ² + b"), QStringLiteral("y = p · x ² + q · x + r"), {},
                  {}, {}, QStringLiteral("y = p · Int ( x - a ) + b") };
        G.Schrijf(kopjes[G.Thema], kBlauw);
        G.ZetPositie(10, 1.75);
        G.Schrijf(formules[G.Thema], kBlauw);
        break;
    }
    case kWortel:
        G.Schrijf(QStringLiteral("Halve Parabool (Wortel-grafiek):"), kBlauw);
        G.ZetPositie(10, 1.75);
        G.Schrijf(QStringLiteral("y = p · "), kBlauw);
        TekenWortel(G.TekstX, G.TekstY, QStringLiteral("x - a"), kBlauw, bord);
        G.Schrijf(QStringLiteral("+ b"), kBlauw);
        break;
    case kHyperbool:
        G.Schrijf(QStringLiteral("Hyperbool:"), kBlauw);
        G.ZetPositie(10, 1.85);
        G.Schrijf(QStringLiteral("y = "), kBlauw);
        G.TekstX = TekenBreukTekst(
            QStringLiteral("p"), QStringLiteral(" x - a "), bord, G.TekstX, G.TekstY, kBlauw);
        G.Schrijf(QStringLiteral(" + b"), kBlauw);
        break;
    case kAbsoluut:
        G.Schrijf(QStringLiteral("Absoluut-grafiek:"), kBlauw);
        G.ZetPositie(10, 1.75);
        G.Schrijf(QStringLiteral("y = p · "), kBlauw);
        TekenAbsoluut(G.TekstX, G.TekstY, QStringLiteral("x - a"), kBlauw, bord);
        G.Schrijf(QStringLiteral("+ b"), kBlauw);
        break;
    default:
        break;
    }
}

void SchrijfFormule(TGedeeld& G, int32_t soort, const TGrafiek& g, int32_t x, int32_t y, const QColor& kleur,
    int32_t b, int32_t a, double p)
{
    Bitmap& bord = G.TekstBord;
    bord.brush.style = BrushStyle::Clear;
    bord.font.colour = kleur;
    auto schrijf = [&](const QString& tekst) { SchrijfTekst(x, y, tekst, kleur, bord); };

    // The hyperbola is left out because its p is the numerator of a fraction, which its own case
    // draws after "y = ".
    if (soort != kHyperbool) {
        if (isGeheel(p)) {
            schrijf(QStringLiteral("y = ") + decimaal(p) + QStringLiteral(" · "));
        } else {
            schrijf(QStringLiteral("y = "));
            // The fraction comes ready-made from g; p itself only decides whether a fraction is
            // needed.
            x = TekenBreuk(g.GrafPBreuk, bord, x, y, kleur);
            schrijf(QStringLiteral(" · "));
        }
    }

    const long double P = p;
    switch (soort) {
    case kRechteLijn:
        schrijf(QStringLiteral("( x ") + minA(a) + QStringLiteral(" ) ") + plusB(b));
        break;
    case kParabool:
        schrijf(QStringLiteral("( x ") + minA(a) + QStringLiteral(" ) ²  ") + plusB(b));
        break;
    case kRechteLijnUit:
        // Multiplied out, the constant is b - p · a. For p = 2, a = 3, b = 1 it is -5, giving "y =
        // 2 · x - 5". The next call passes the opposite, p · a - b = 5, which is harmless because
        // only its size is written.
        schrijf(P * -a + b >= 0 ? QStringLiteral("x + ") : QStringLiteral("x - "));
        schrijfGrootte(bord, x, y, kleur, P * a - b);
        break;
    case kParaboolUit: {
        // Multiplying out p · (x - a)² + b gives q = -2pa and r = pa² + b. For p = 2, a = 3, b = 1
        // that is q = -12 and r = 19, so "x ² - 12 · x + 19" follows the "y = 2 · " already
        // written. Zero counts as positive and is still written, as "+ 0".
        const long double q = P * (-2.0L * a);
        const long double r = P * a * a + b;
        schrijf(q >= 0 ? QStringLiteral("x ² + ") : QStringLiteral("x ² - "));
        schrijfGrootte(bord, x, y, kleur, 2.0L * P * a);
        schrijf(r >= 0 ? QStringLiteral(" · x + ") : QStringLiteral(" · x - "));
        schrijfGrootte(bord, x, y, kleur, r);
        break;
    }
    case kWortel:
        TekenWortel(x, y, QStringLiteral(" x ") + minA(a) + QStringLiteral(" "), kleur, bord);
        schrijf(QStringLiteral(" ") + plusB(b));
        break;
    case kHyperbool:
        schrijf(QStringLiteral("y = "));
        x = TekenBreukTekst(
            decimaal(p), QStringLiteral(" x ") + minA(a) + QStringLiteral(" "), bord, x, y, kleur);
        schrijf(QStringLiteral("  ") + plusB(b));
        break;
    case kAbsoluut:
        TekenAbsoluut(x, y, QStringLiteral(" x ") + minA(a) + QStringLiteral(" "), kleur, bord);
        schrijf(QStringLiteral(" ") + plusB(b));
        break;
    case kInteger:
        schrijf(QStringLiteral("Int (") + QStringLiteral(" x ") + minA(a) + QStringLiteral(" ")
            + QStringLiteral(")"));
        schrijf(QStringLiteral(" ") + plusB(b));
        break;
    default:
        break;
    }
}

} // namespace tessar
