#pragma once

#include <QRect>

namespace tessar {

struct TGedeeld;
struct TStartgegevens;

// Where the practice screens' text and plane boxes are designed (at 640 x 480).
inline constexpr QRect kTekstBoxOntwerp { 5, 5, 220, 349 };
inline constexpr QRect kGrafiekBoxOntwerp { 230, 5, 401, 401 };

// Sizes the two shared boards for the practice screens' text and plane boxes at the display's
// fit (from `G`'s screen size and margin and the desktop's frame in `start`), gives them their
// font, pens and line height, clears them, and writes the boards' font, line height and the
// plane into the start-up record. Run once, after the menu has measured the display and before
// the first topic screen is made.
void MaakBorden(TGedeeld& G, TStartgegevens& start);

} // namespace tessar
