/*
 * Plots a graph as a chain of short line pieces and puts the same graph into words for screen
 * readers. Drawing takes the kind from G.Thema and the numbers from the TGrafiek passed in, so
 * Thema must be set before the call. Curve and GrafiekWaarde both get their values from
 * GrafWaarde, so they agree. The curve goes first, then its spoken note, then the dot or
 * asymptotes on top.
 */
#include "graphs/Grafieken.h"

#include "math/drawing/LynAddIn.h"
#include "screens/Gedeeld.h"

#include <algorithm>
#include <cmath>

namespace tessar {

namespace {

// Sampling steps along x: the hyperbola is sampled more finely.
constexpr long double kStap = 1.0L / 12;
constexpr long double kStapHyperbool = 1.0L / 17;

long double wortel(const TGrafiek& g, long double x) { return GrafWaarde(kWortel, g, x); }
long double hyperbool(const TGrafiek& g, long double x) { return GrafWaarde(kHyperbool, g, x); }
long double integer(const TGrafiek& g, long double x) { return GrafWaarde(kInteger, g, x); }
long double waarde(int32_t soort, const TGrafiek& g, long double x) { return GrafWaarde(soort, g, x); }

} // namespace

double GrafiekWaarde(int32_t soort, const TGrafiek& g, double x) { return double(waarde(soort, g, x)); }

QString GrafiekWoorden(int32_t soort, const TGrafiek& g, bool metFormule)
{
    static const char* const namen[] = { "rechte lijn", "rechte lijn", "parabool", "parabool",
        "wortelgrafiek", "hyperbool", "absolute-waardegrafiek", "integer-grafiek" };
    // Kinds count from 1, so the table is read at soort - 1; a kind outside the range gives an
    // empty string before the table is touched.
    if (soort < 1 || soort > kAantalSoorten)
        return QString();
    QString woorden = QString::fromUtf8(namen[soort - 1]);
    if (!metFormule)
        return woorden;
    // The formula in its shifted form, with the numbers filled in: y = p (x - a)² + b.
    const QString xa = g.GrafA == 0 ? QStringLiteral("x")
        : g.GrafA > 0               ? QStringLiteral("(x - %1)").arg(g.GrafA)
                                    : QStringLiteral("(x + %1)").arg(-g.GrafA);
    QString kern;
    switch (soort) {
    case kParabool:
    case kParaboolUit:
        kern = xa + QStringLiteral(" kwadraat");
        break;
    case kWortel:
        kern = QStringLiteral("wortel ") + xa;
        break;
    case kHyperbool:
        kern = QStringLiteral("gedeeld door ") + xa;
        break;
    case kAbsoluut:
        kern = QStringLiteral("absoluut ") + xa;
        break;
    case kInteger:
        kern = QStringLiteral("Int ") + xa;
        break;
    default:
        kern = xa;
        break;
    }
    // A factor 1 is left out, except for the hyperbola, where "gedeeld door" needs a number before
    // it. A parabola with GrafP 1, GrafA -2 and GrafB -3 gives "parabool y = (x + 2) kwadraat -
    // 3".
    const QString p
        = g.GrafP == 1 && soort != kHyperbool ? QString() : GetalWoorden(g.GrafP) + QLatin1Char(' ');
    QString formule = QStringLiteral("y = ") + p + kern;
    if (g.GrafB > 0)
        formule += QStringLiteral(" + %1").arg(g.GrafB);
    else if (g.GrafB < 0)
        formule += QStringLiteral(" - %1").arg(-g.GrafB);
    return woorden + QStringLiteral(" ") + formule;
}

void TekenGrafiek(TGedeeld& G, const TGrafiek& g, GrafLijn lijnSoort, const QColor& kleur)
{
    Bitmap& bord = G.GrafiekBord;
    Vlak& vlak = G.vlak;
    const int32_t soort = G.Thema;
    const bool gestreept = lijnSoort == GrafLijn::Gestreept;
    const long double h = soort == kHyperbool ? kStapHyperbool : kStap;
    const long double grens = 2.0L * std::max(std::abs(vlak.XMax), std::abs(vlak.YMax));
    // Neighbouring samples of the integer graph differ by 0 or by a jump of |GrafP|; half a jump
    // tells the two apart. With GrafP 3 the limit is 1.5.
    const long double sprong = std::fabs((long double)g.GrafP) / 2;
    bord.pen.style = PenStyle::Solid;
    bord.pen.mode = PenMode::Copy;

    // Each x is computed from i, not from a running sum, so rounding does not pile up. The end
    // test follows the drawing: the last piece starts at or past XMax, so sampling covers the full
    // width.
    for (long long i = 0;; ++i) {
        const long double x1 = vlak.XMin + i * h;
        const long double x2 = x1 + h;
        const QColor stukKleur = (gestreept && i % 2 == 1) ? KnopKleur : kleur;
        switch (soort) {
        case kWortel:
            // Both ends must lie in the root's domain, so a piece that straddles GrafA is dropped.
            if (x1 - g.GrafA >= 0 && x2 - g.GrafA >= 0)
                vlak.TekenLijnStuk(bord, stukKleur, x1, wortel(g, x1), x2, wortel(g, x2));
            break;
        case kHyperbool: {
            if (x1 - g.GrafA == 0 || x2 - g.GrafA == 0)
                break;
            const long double y1 = hyperbool(g, x1);
            const long double y2 = hyperbool(g, x2);
            // Keeps the branches unconnected: with GrafP 1 and GrafB 0, a piece across the
            // asymptote has an end within 1/34 of it, where |y| is at least 34, over the limit of
            // 20 on a plane reaching to 10.
            if (std::fabs(y1) >= grens || std::fabs(y2) >= grens)
                break;
            vlak.TekenLijnStuk(bord, stukKleur, x1, y1, x2, y2);
            break;
        }
        case kInteger: {
            const long double y1 = integer(g, x1);
            const long double y2 = integer(g, x2);
            // A step edge between the samples: no vertical connector, a dot at the closed end.
            if (std::fabs(y1 - y2) > sprong)
                vlak.TekenStip(bord, kleur, x2, y2, G.Schaal);
            else
                vlak.TekenLijnStuk(bord, stukKleur, x1, y1, x2, y2);
            break;
        }
        default:
            vlak.TekenLijnStuk(bord, stukKleur, x1, waarde(soort, g, x1), x2, waarde(soort, g, x2));
            break;
        }
        if (!(x1 < vlak.XMax))
            break;
    }
    bord.addNote({ GrafiekWoorden(soort, g, vlak.ZegFormules) + QStringLiteral(", ") + KleurNaam(kleur)
            + (gestreept ? QStringLiteral(", gestreept") : QString()),
        QRect(0, 0, bord.width(), bord.height()), Note::Kind::Figure, 0, 0 });

    switch (soort) {
    case kRechteLijn:
    case kRechteLijnUit:
        if (G.DemoModus)
            vlak.TekenStip(bord, kleur, g.GrafA, g.GrafB, G.Schaal);
        break;
    case kParabool:
    case kParaboolUit:
    case kWortel:
    case kAbsoluut:
        vlak.TekenStip(bord, kleur, g.GrafA, g.GrafB, G.Schaal);
        break;
    case kHyperbool: {
        // In the demonstration a dashed trace draws its asymptotes in its own colour, which tells
        // them from the lime ones of the solid graph.
        const QColor asKleur = (G.DemoModus && gestreept) ? kleur : kAsymptootLime;
        vlak.TekenLijnStuk(bord, asKleur, g.GrafA, vlak.YMin, g.GrafA, vlak.YMax);
        vlak.TekenLijnStuk(bord, asKleur, vlak.XMin, g.GrafB, vlak.XMax, g.GrafB);
        break;
    }
    default:
        break;
    }
}

} // namespace tessar
