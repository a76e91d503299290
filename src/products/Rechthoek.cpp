/*
 * Draws the rectangles of the products figures and the square of side a with its dimension lines.
 * Positions are world coordinates converted through G.vlak, so the caller has to set the window
 * first. The square's outline goes through the same rectangle routine as the filled figures.
 */
#include "products/Rechthoek.h"

#include "canvas/Bitmap.h"
#include "math/kernel/Wiskhulp.h"
#include "screens/Gedeeld.h"

namespace tessar {

namespace {

// The hatching runs in nine steps across the rectangle.
constexpr int kArceerStappen = 9;

} // namespace

// The hatching counts on (x1, y1) being the top left corner and (x2, y2) the bottom right.
void TekenRechthoek(TGedeeld& G, Bitmap& bmp, const QColor& kleur, int soort, long double x1, long double y1,
    long double x2, long double y2)
{
    Vlak& v = G.vlak;
    if (soort == Omtrek) {
        bmp.pen.colour = kleur;
        // The first corner is repeated as the fifth point to close the outline.
        bmp.polyline({ QPoint(v.PixelX(bmp, x1), v.PixelY(bmp, y1)),
            QPoint(v.PixelX(bmp, x1), v.PixelY(bmp, y2)), QPoint(v.PixelX(bmp, x2), v.PixelY(bmp, y2)),
            QPoint(v.PixelX(bmp, x2), v.PixelY(bmp, y1)), QPoint(v.PixelX(bmp, x1), v.PixelY(bmp, y1)) });
        return;
    }
    bmp.brush.colour = soort == Gevuld ? kleur : KnopKleur;
    bmp.pen.colour = kleur;
    bmp.pen.width = int(Round(G.Schaal));
    bmp.font.colour = kleur;
    bmp.rectangle(v.PixelX(bmp, x1), v.PixelY(bmp, y1), v.PixelX(bmp, x2), v.PixelY(bmp, y2));
    if (soort != Gearceerd)
        return;
    const long double dx = (x2 - x1) / kArceerStappen;
    const long double dy = (y1 - y2) / kArceerStappen;
    long double cx = x1;
    long double cy = y1;
    // Each pass draws two lines, one cutting off the top left corner and one the bottom right. In
    // a 9 by 9 rectangle from (0, 9) to (9, 0) the first pass gives (0, 8)-(1, 9) and (1, 0)-(9,
    // 8).
    for (int i = 0; i < kArceerStappen; ++i) {
        cx += dx;
        cy -= dy;
        v.TekenLijnStuk(bmp, kleur, x1, cy, cx, y1);
        v.TekenLijnStuk(bmp, kleur, cx, y2, x2, cy);
    }
}

void TekenAfmetingA(TGedeeld& G, Bitmap& bmp, const QColor& lijnkleur)
{
    Vlak& v = G.vlak;
    const QColor blauw(0, 0, 255);
    // Both dimension lines span 46 units, -26 to 20 across and 35 to -11 down, like the square
    // below. The products figure starts from the same corner and size, so these numbers must
    // change together.
    v.TekenLijnStuk(bmp, lijnkleur, -26, 41.5L, 20, 41.5L);
    v.TekenLijnStuk(bmp, lijnkleur, -26, 42.5L, -26, 40.5L);
    v.TekenLijnStuk(bmp, lijnkleur, 20, 42.5L, 20, 40.5L);
    G.TekstOpVlak(bmp, QStringLiteral(" a "), blauw, -3, 44.5);
    v.TekenLijnStuk(bmp, lijnkleur, -36, 35, -36, -11);
    v.TekenLijnStuk(bmp, lijnkleur, -37.5L, 35, -34.5L, 35);
    v.TekenLijnStuk(bmp, lijnkleur, -37.5L, -11, -34.5L, -11);
    G.TekstOpVlak(bmp, QStringLiteral("a"), blauw, -37, 13);
    TekenRechthoek(G, bmp, lijnkleur, Omtrek, -26, 35, 20, -11);
}

} // namespace tessar
