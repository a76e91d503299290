/*
 * Draws and words the items of themes 4 to 6, in which a line cuts a parabola, a circle or a
 * hyperbola and the x-coordinates p and q of the intersections are asked. A new item gets its
 * numbers first; from these follow the world window, then the axes and frame, the curve and
 * finally the line. The window has to be set before anything is plotted, since world coordinates
 * are turned into pixels through it. The question text is rebuilt from the same stored numbers for
 * an item shown again, without touching the figure.
 */
#include "math/kernel/Getallen.h"
#include "math/kernel/Wiskhulp.h"
#include "products/ProdOpgaven.h"
#include "products/ProdVragen.h"
#include "screens/Gedeeld.h"

#include <algorithm>
#include <cmath>

namespace tessar {

using namespace prodkleur;

namespace {

constexpr int32_t kLijnKleurNr = 3; // red
// The x-step of the curve pieces, and also the distance the hyperbola keeps from its vertical
// asymptote.
constexpr long double kStap = 0.1L;

QString n(int32_t getal) { return QString::number(getal); }

// Plots y = (x - h)² as short chords, each from x - kStap to x, so the first one starts a step
// before van.
void tekenParabool(TGedeeld& G, const TProdVragen& v)
{
    const long double h = v.VerschuivingH;
    // Around the top, and on to both intersection points where they lie further out.
    const long double van = std::min({ h - 4.3L, v.GetalP - 0.5L, v.GetalQ - 0.5L });
    // For h = 0, p = -4 and q = 11 the curve runs from -4.5 to 11.5 instead of -4.3 to 4.4, so
    // that the far intersection is not left hanging on the line alone.
    const long double tot = std::max({ h + 4.4L, v.GetalP + 0.5L, v.GetalQ + 0.5L });
    // The running x is held as a 6-byte real, so the step accumulates as it did there.
    long double x = van;
    while (x <= tot) {
        G.vlak.TekenLijnStuk(
            G.GrafiekBord, Blauw, x - kStap, (x - h - kStap) * (x - h - kStap), x, (x - h) * (x - h));
        x = AlsReeel6(x + kStap);
    }
}

void tekenCirkel(TGedeeld& G, const TProdVragen& v)
{
    Bitmap& bord = G.GrafiekBord;
    const long double a = v.MiddenA;
    const long double b = v.MiddenB;
    // The store keeps the square of the radius, which is whole and goes into the equation as it
    // is; the root is needed only for drawing.
    const long double straal = std::sqrt((long double)v.StraalKwadraat);
    // Without the clear brush the ellipse would be filled and hide the axes drawn before it.
    bord.brush.style = BrushStyle::Clear;
    bord.pen.colour = Blauw;
    // The ellipse is given by the corners of its bounding box. World y grows upwards, so b +
    // straal is the top.
    bord.ellipse(G.vlak.PixelX(bord, a - straal), G.vlak.PixelY(bord, b + straal),
        G.vlak.PixelX(bord, a + straal), G.vlak.PixelY(bord, b - straal));
    G.vlak.TekenPunt(QStringLiteral("M"), bord, a, b);
}

// Plots y = k / (x - h) in two separate branches, because one run across x = h would divide by
// zero and join both ends with a false line.
void tekenHyperbool(TGedeeld& G, const TProdVragen& v)
{
    Bitmap& bord = G.GrafiekBord;
    const long double h = v.VerschuivingH;
    const long double k = v.HyperboolK;
    auto tak = [&](long double x, long double tot) {
        while (x <= tot) {
            G.vlak.TekenLijnStuk(bord, Blauw, x - kStap, k / (x - h - kStap), x, k / (x - h));
            x += kStap;
        }
    };
    // The x-range can be fixed because the window of theme 6 stays -16..16: p and q lie within
    // -9..9, and the intersection heights h - q and h - p reach at most 14, which with the margin
    // of 32/17 still fits below 16.
    tak(-15.9L, h - kStap);
    // Starts two steps past h since a piece begins at x - kStap; its first denominator is then 0.1
    // and not 0.
    tak(h + 0.2L, 16);
    // The asymptote is drawn as dashes of 3 units with gaps of 1. At h = 0 it coincides with the
    // y-axis and is left out.
    if (v.VerschuivingH != 0)
        for (int32_t y = -17; y <= 15; y += 4)
            G.vlak.TekenLijnStuk(bord, Limoen, h, y, h, y + 3);
}

// The signs are turned round because the shift is subtracted: a centre at a = -2, b = 7 reads ( x
// + 2 ) ² + ( y - 7 ) ².
QString krommeRij(int32_t thema, const TProdVragen& v)
{
    const int32_t h = v.VerschuivingH;
    if (thema == 4) {
        if (h == 0)
            return QStringLiteral("y  =  x ²");
        return h > 0 ? QStringLiteral("y  =  (x - ") + n(h) + QStringLiteral(" ) ²")
                     : QStringLiteral("y  =  (x + ") + n(-h) + QStringLiteral(" ) ²");
    }
    if (thema == 5) {
        const int32_t a = v.MiddenA;
        const int32_t b = v.MiddenB;
        QString t = a == 0 ? QStringLiteral("x ² + ")
            : a > 0        ? QStringLiteral("( x - ") + n(a) + QStringLiteral(" ) ² + ")
                           : QStringLiteral("( x + ") + n(-a) + QStringLiteral(" ) ² + ");
        t += b == 0 ? QStringLiteral("y ² = ")
            : b > 0 ? QStringLiteral("( y - ") + n(b) + QStringLiteral(" ) ² = ")
                    : QStringLiteral("( y + ") + n(-b) + QStringLiteral(" ) ² = ");
        return t + n(v.StraalKwadraat);
    }
    const QString k = n(v.HyperboolK);
    if (h == 0)
        return QStringLiteral("x · y = ") + k;
    return h > 0 ? QStringLiteral("(x - ") + n(h) + QStringLiteral(" ) · y = ") + k
                 : QStringLiteral("(x + ") + n(-h) + QStringLiteral(" ) · y = ") + k;
}

// Leaves out a zero term and the digit of a slope of 1 or -1, but writes 0 when both are zero so
// that the right side is never empty. For instance m = 2, c = -4 ends in 2 x - 4, and m = 0, c = 5
// in just 5.
QString lijnRij(int32_t m, int32_t c)
{
    QString t = QStringLiteral("Lijn:  y =  ");
    if (m == -1)
        t += QStringLiteral("- x ");
    else if (m == 1)
        t += QStringLiteral(" x ");
    else if (m != 0)
        t += n(m) + QStringLiteral(" x ");
    if (c == 0 && m == 0)
        t += QStringLiteral("0");
    else if (c > 0)
        t += m != 0 ? QStringLiteral("+ ") + n(c) : n(c);
    else if (c < 0)
        t += QStringLiteral("- ") + n(-c);
    return t;
}

} // namespace

Venster VensterSnijpunten(int32_t thema, const TProdVragen& v)
{
    // What must show: the parabola's top and both intersection points, the whole circle, or
    // both intersection points on the hyperbola.
    const long double p = v.GetalP;
    const long double q = v.GetalQ;
    long double x0 = std::min(p, q);
    long double x1 = std::max(p, q);
    // The line's heights at p and q are also the curve's heights there, as both pass through the
    // intersections.
    long double y0 = std::min(v.LijnHelling * p, v.LijnHelling * q) + v.LijnConstante;
    long double y1 = std::max(v.LijnHelling * p, v.LijnHelling * q) + v.LijnConstante;
    if (thema == 4) {
        const long double h = v.VerschuivingH;
        x0 = std::min(x0, h);
        x1 = std::max(x1, h);
        // The top of the parabola lies on the x-axis, below or level with both intersections.
        y0 = 0;
    } else if (thema == 5) {
        // The circle's own extent replaces the intersection points, which lie on it and so within
        // it.
        const long double straal = std::sqrt((long double)v.StraalKwadraat);
        x0 = v.MiddenA - straal;
        x1 = v.MiddenA + straal;
        y0 = v.MiddenB - straal;
        y1 = v.MiddenB + straal;
    }
    // The theme's window, widened where that would reach the frame: a margin of a seventeenth
    // of the window (at least half a unit) stays free around it.
    Venster w = thema == 6 ? Venster { -16, 16, -16, 16 } : Venster { -8, 8, -1, 16 };
    // For a parabola with h = 0, p = -2, q = 5 the heights reach 25. The vertical margin is then
    // 26/17, about 1.53, and the window becomes -8..8 by -2..27.
    const auto marge = [](long double van, long double tot) { return std::max(0.5L, (tot - van) / 17); };
    const long double mx = marge(std::min<long double>(w.XMin, x0), std::max<long double>(w.XMax, x1));
    const long double my = marge(std::min<long double>(w.YMin, y0), std::max<long double>(w.YMax, y1));
    // Rounding outwards keeps the bounds whole without eating into the margin; min and max let the
    // window grow but never shrink.
    w.XMin = std::min(w.XMin, int32_t(std::floor(x0 - mx)));
    w.XMax = std::max(w.XMax, int32_t(std::ceil(x1 + mx)));
    w.YMin = std::min(w.YMin, int32_t(std::floor(y0 - my)));
    w.YMax = std::max(w.YMax, int32_t(std::ceil(y1 + my)));
    return w;
}

void TekenKromme(TGedeeld& G, const TProdVragen& v, int32_t thema)
{
    Bitmap& bord = G.GrafiekBord;
    const Venster w = VensterSnijpunten(thema, v);
    G.vlak.ZetVenster(w.XMin, w.XMax, w.YMin, w.YMax);
    G.vlak.TekenAssenSober(bord);
    G.vlak.TekenKader(bord, Zwart);
    // Set after the axes and the frame, so the width holds for the curve whatever those used.
    bord.pen.width = int(Round(G.Schaal));
    if (thema == 4)
        tekenParabool(G, v);
    else if (thema == 5)
        tekenCirkel(G, v);
    else
        tekenHyperbool(G, v);
}

void TekenSnijpunten(TGedeeld& G, const TProdVragen& v, int32_t thema)
{
    TekenKromme(G, v, thema);
    G.vlak.TekenLijn(G.GrafiekBord, kLijnKleurNr, v.LijnHelling, v.LijnConstante);
}

TInvoerVraag OpgaveSnijpunten(TGedeeld& G, TProdVragen& v, bool nieuw, int32_t thema, int32_t niveau)
{
    Bitmap& bord = G.GrafiekBord;
    if (nieuw) {
        v.Trek(thema, niveau, G.toeval);
        TekenSnijpunten(G, v, thema);
    }
    // An item shown again skips TekenKromme, so the pen width is set here as well.
    bord.pen.width = int(Round(G.Schaal));
    SchrijfVet(G, 10, 0.25, QStringLiteral("Gegeven:"), Blauw);
    const QString naam = thema == 4 ? QStringLiteral("Parabool :")
        : thema == 5                ? QStringLiteral("Cirkel :")
                                    : QStringLiteral("Hyperbool :");
    SchrijfOp(G, 10, 1.75, naam, Blauw);
    SchrijfOp(G, thema == 5 ? 10 : 30, 3, krommeRij(thema, v), Blauw);
    SchrijfOp(G, 10, 4.5, lijnRij(v.LijnHelling, v.LijnConstante), Rood);
    SchrijfVet(G, 10, 7.25, QStringLiteral("Gevraagd:"), Groen);
    SchrijfOp(G, 30, 8.5, QStringLiteral("Welke x-coördinaten"), Groen);
    SchrijfOp(G, 30, 10, QStringLiteral("hebben de snijpunten?"), Groen);
    G.ZetPositie(10, 12);
    // This prompt asks the first of two numbers; p and q may be given in either order.
    return { prodprompt::EneX, QStringLiteral("|Geef de x-coördinaten in") };
}

} // namespace tessar
