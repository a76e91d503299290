#pragma once

#include "math/kernel/BreukHlp.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessar {

// The parts a formula of the program is built from.
enum class FormuleSoort {
    Getal, // a whole number, fraction or mixed number (`getal`)
    Decimaal, // a decimal number as written, with its comma (`tekst`)
    Naam, // a letter or a name: x, a, rc, Delta y (`tekst`)
    Puntjes, // the dots of a fill-in place
    Som, // delen[0] + delen[1]
    Verschil, // delen[0] - delen[1]
    Maal, // delen[0] · delen[1], the product written with its dot
    Naast, // delen[0] delen[1], a product written without a sign (2 x, p (x - a))
    Deling, // delen[0] over delen[1]
    Macht, // delen[0] to the power delen[1]
    Tegengesteld, // - delen[0]
    Haakjes, // ( delen[0] )
    Wortel, // the root of delen[0]
    Absoluut, // | delen[0] |
    Functie, // the function `tekst` of delen[0] (Int)
    Relatie, // delen[0] `tekst` delen[1], with `tekst` one of = < > ≤ ≥ ≠
};

// A formula as a tree: what screen readers are told is made from it, not from its picture.
struct TFormule {
    FormuleSoort soort = FormuleSoort::Getal;
    TBreuk getal;
    std::string tekst;
    std::vector<TFormule> delen;

    friend bool operator==(const TFormule&, const TFormule&) = default;
};

// Builders, so that a formula reads in code as it reads on the board.
namespace formule {
TFormule Getal(int32_t n);
TFormule Getal(TBreuk b);
TFormule Decimaal(std::string tekst);
TFormule Naam(std::string naam);
TFormule Puntjes();
TFormule Som(TFormule a, TFormule b);
TFormule Verschil(TFormule a, TFormule b);
TFormule Maal(TFormule a, TFormule b);
TFormule Naast(TFormule a, TFormule b);
TFormule Deling(TFormule teller, TFormule noemer);
TFormule Macht(TFormule grondtal, TFormule exponent);
TFormule Kwadraat(TFormule a);
TFormule Tegengesteld(TFormule a);
TFormule Haakjes(TFormule a);
TFormule Wortel(TFormule a);
TFormule Absoluut(TFormule a);
TFormule Functie(std::string naam, TFormule a);
TFormule Relatie(TFormule a, std::string teken, TFormule b);
TFormule Gelijk(TFormule a, TFormule b);
// a + n when n >= 0, a - |n| otherwise: how the program writes a shift by a signed number.
TFormule PlusGetal(TFormule a, int32_t n);
} // namespace formule

// Reads a formula as the program writes it on its boards and controls (UTF-8): "(a + b) ²",
// "a ² + .... ·a + .....", "-1 3/4", "√(x - a)", "|x - a|", "y = p · Int (x - a) + b".
// Blanks only matter between the whole part and the fraction of a mixed number. Nothing
// when the text is not one formula.
std::optional<TFormule> LeesFormule(std::string_view tekst);

// The formula in Dutch words, as a teacher reads it aloud: "haakje openen a plus b haakje
// sluiten kwadraat", "min 1 en 3 vierde", "wortel uit (x min a)".
std::string FormuleWoorden(const TFormule& f);

// A number in words: "een half", "twee derde", "min 1 en 3 vierde", "4".
std::string BreukUitspraak(TBreuk b);

// A text as it is spoken: in words when it is a formula (with a digit, a letter that stands
// for a number, or a sign), unchanged otherwise.
std::string ZegFormule(std::string_view tekst);

} // namespace tessar
