#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tessar {

struct TGedeeld;
class TProdVragen;

// The answer side of an item: the last number read, the first of a two-number item and, for
// the intersection themes, where the echo of the second x-coordinate continues.
struct TProdAntwoord {
    int32_t Antwoord = 0;
    int32_t EersteAntwoord = 0;
    int32_t EchoX = 0;
};

// The whole number in the field (the platform's whole-number syntax), or nothing.
std::optional<int32_t> LeesGeheelVeld(const QString& tekst);

// The prompts that ask the first number of a two-number item.
bool IsEersteInvoer(const QString& prompt);

// After a first number: keeps it, echoes it on TekstBord (and rewrites the question row of
// themes 1 and 2), moves the writing position to where the second number is asked and returns
// the prompt for it.
QString EchoEersteInvoer(TGedeeld& G, TProdAntwoord& a, int32_t thema, const QString& veldTekst);

// After the final number: echoes the answer on line 12 and moves the writing position to the
// verdict's row.
void EchoSlotInvoer(TGedeeld& G, const TProdAntwoord& a, int32_t thema, const QString& veldTekst);

// Whether the item's answer is right: theme 1 coefficient then constant, themes 2 and 4 to 6
// the two numbers in either order, theme 3 only the root -q - r.
bool IsGoed(const TProdVragen& v, const TProdAntwoord& a, int32_t thema);

// The worked answer, in black at the writing position.
void SchrijfUitwerking(TGedeeld& G, const TProdVragen& v, int32_t thema);

} // namespace tessar
