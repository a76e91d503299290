#pragma once

#include <QColor>

namespace tessar {

class Bitmap;
struct TGedeeld;

// How TekenRechthoek draws: only the outline, filled, or filled with the button face and hatched.
enum TRechthoekSoort : int { Omtrek = 0, Gevuld = 1, Gearceerd = 2 };

// The rectangle with corners (x1, y1) and (x2, y2) in world coordinates of the plane G.vlak.
// soort 0: a closed outline in kleur (pen width and brush untouched). Any other soort: a filled
// rectangle with a pen of Round(Schaal) in kleur, filled with kleur (soort 1) or the button face;
// soort 2 adds nine hatching passes, the last of which is the diagonal (x1, y2)-(x2, y1).
void TekenRechthoek(TGedeeld& G, Bitmap& bmp, const QColor& kleur, int soort, long double x1, long double y1,
    long double x2, long double y2);

// The square of side a with its two dimension lines, always at the same place of the -45..45
// (products practice) or -50..50 (demonstration) plane.
void TekenAfmetingA(TGedeeld& G, Bitmap& bmp, const QColor& lijnkleur);

} // namespace tessar
