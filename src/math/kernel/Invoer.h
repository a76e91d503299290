#pragma once

#include "math/kernel/BreukHlp.h"

#include <optional>
#include <string>

namespace tessar {

// Which conversion a text without '/' gets.
enum class InvoerVariant {
    Standaard, // a comma and no '/' is a decimal number; everything else goes to LeesBreuk
    AllesDecimaal, // every text without '/' is a decimal number (whole numbers included)
};

// A number as the pupil typed it. The screens turn a typed '.' into ',' while typing; this is
// not done here.
struct Invoer {
    enum class Soort { Breuk, Decimaal };

    Soort soort = Soort::Breuk;
    // Breuk: the record LeesBreuk read, whose Noemer may be 0 ('5/0', '3/').
    // Decimaal: DecimaalAlsBreuk(waarde), or {sign, 0, 0, 0} when that does not fit 32 bits.
    TBreuk breuk;
    // Breuk: BreukWaarde(breuk), NaN when Noemer = 0. Decimaal: the number read, nearest double.
    // (A screen that keeps it in a 6-byte real variable applies AlsReeel6.)
    double waarde = 0;

    // False for a fraction with Noemer 0: a screen that needs the value refuses such a text
    // with "Foutieve invoer!".
    bool HeeftWaarde() const { return soort == Soort::Decimaal || breuk.Noemer > 0; }
    // False for a fraction with Noemer 0 and for a decimal beyond the 32-bit fraction fields
    // ('99999999999,5'): a screen that needs the fraction refuses the text.
    bool HeeftBreuk() const { return breuk.Noemer > 0; }
};

// The number-entry rule every input field applies. nullopt: the text is no number (the screen
// shows "Foutieve invoer!" and puts the focus back on the field).
std::optional<Invoer> LeesGetalInvoer(const std::string& tekst, InvoerVariant variant);

// A decimal as a fraction with 5 decimals (BreukVanReeel(5, x): -1,75 gives -1 3/4); nullopt when
// the whole part or the scaled fraction does not fit the 32-bit fields.
std::optional<TBreuk> DecimaalAlsBreuk(long double x);

} // namespace tessar
