#pragma once

#include "canvas/Bitmap.h"
#include "math/drawing/LynAddIn.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

namespace tessar {

// What the program measures and computes once at start, before any topic screen is made: the
// desktop's figures, the boards' font and line height, and the pictures that later screens
// show too. Screens made later are built from it, so they come out the same whichever screens
// ran before them.
struct TStartgegevens {
    // Where the desktop's space for windows begins and the frame it puts around each window.
    QPoint BureaubladHoek;
    QSize VensterRand { 8, 32 };
    double Schaal = 1.0;
    int32_t Marge = 5;

    // The boards as sized before the first topic screen: their font and line height, and the
    // plane.
    Font TekstFont;
    int32_t RegelHoogte = 16;
    Vlak vlak;
    // The font of the menu's topic buttons, which the board font is derived from.
    Font KnopFont;

    // The menu's help glyph and the help button's place on a fitted screen.
    QImage HelpGlyph;
    QRect HelpKnop;
    // The menu's program picture (the logo with the maker's name on the button face).
    Bitmap Logo;

    // The yellow "Kies een DEMONSTRATIE" sticker of the demonstration choosers, with the log
    // of its texts; drawn when a chooser first needs it.
    const Bitmap& KiesDemoSticker() const;

private:
    mutable std::optional<Bitmap> kiesDemoSticker_;
};

} // namespace tessar
