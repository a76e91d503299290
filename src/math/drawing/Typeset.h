#pragma once

#include "canvas/Bitmap.h"
#include "math/kernel/BreukHlp.h"

#include <QColor>
#include <QString>

namespace tessar {

// Formula typesetting with lines and texts on a canvas. x is the running pixel position, y the top
// of the text line; sizes come from the canvas's current font and every line uses its current
// pen width. Texts are written in the canvas's font colour.

// A Delta triangle in `kleur`; x moves past it.
void TekenDelta(int& x, int y, Bitmap& canvas, const QColor& kleur);

// A root sign in `kleur` whose bar covers `tekst`, then the text; x moves past the bar.
void TekenWortel(int& x, int y, const QString& tekst, const QColor& kleur, Bitmap& canvas);

// `tekst` between two vertical bars in `kleur`; x moves past the right bar.
void TekenAbsoluut(int& x, int y, const QString& tekst, const QColor& kleur, Bitmap& canvas);

// Sign, whole part and stacked fraction, all in `kleur` (which becomes the font colour).
// Returns the x after the drawing; a record with Noemer 0 shows "Error /0" and returns x.
int TekenBreuk(const TBreuk& b, Bitmap& canvas, int x, int y, const QColor& kleur);

// `teller` over a bar over `noemer`, in `kleur`. Returns x + the bar width.
int TekenBreukTekst(
    const QString& teller, const QString& noemer, Bitmap& canvas, int x, int y, const QColor& kleur);

// How readers say what these routines draw, in Dutch words: "min 2 en 1 half" for a mixed
// number, "drie vierde" for a fraction of two numbers, "p gedeeld door (x min a)" for a
// fraction of two terms.
QString BreukWoorden(const TBreuk& b);
QString DeelWoorden(const QString& teller, const QString& noemer);

} // namespace tessar
