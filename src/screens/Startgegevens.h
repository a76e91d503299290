#pragma once

#include "canvas/Bitmap.h"
#include "math/drawing/LynAddIn.h"

#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace tessar {

// What the program measures and draws once at start, before any topic screen runs: the
// display's figures, the two boards as the lines practice screen set them up, and the pictures
// that later screens show too. Screens made later are built from it, so they come out the same
// whichever screens ran before them.
struct TStartgegevens {
    // Where the desktop's space for windows begins and the frame it puts around each window.
    QPoint BureaubladHoek;
    QSize VensterRand { 8, 32 };
    int32_t SchermBreedte = 640;
    int32_t SchermHoogte = 480;
    double Schaal = 1.0;
    int32_t Marge = 5;

    // The boards: sizes, fonts, pens, brushes, the place of the plane and the line height.
    QSize GrafiekBordMaat;
    QSize TekstBordMaat;
    Font TekstFont;
    Font GrafiekFont;
    Pen TekstPen;
    Pen GrafiekPen;
    Brush TekstBrush;
    Brush GrafiekBrush;
    int32_t RegelHoogte = 16;
    int32_t GrafiekLinks = 0;
    int32_t GrafiekBoven = 0;
    Vlak vlak;
    // The font of the menu's topic buttons, which the board font is derived from.
    Font KnopFont;

    // The menu's help glyph and the help button's place on a fitted screen.
    QImage HelpGlyph;
    QRect HelpKnop;
    // The START and back glyphs of the practice screens and their info picture.
    QIcon StartGlyph;
    QSize StartGlyphMaat;
    QImage TerugGlyph;
    QSize TerugGlyphMaat;
    QImage InfoPlaatje;
    // The menu's program picture (the logo with the maker's name on the button face).
    Bitmap Logo;
    // The yellow "Kies een DEMONSTRATIE" sticker of the demonstration choosers, with the log
    // of its texts.
    Bitmap KiesDemoSticker;
};

// Draws the chooser sticker for the scale, margin and line height of `start`.
Bitmap MaakKiesDemoSticker(const TStartgegevens& start);

} // namespace tessar
