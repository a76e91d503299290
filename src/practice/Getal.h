#pragma once

#include "math/kernel/BreukHlp.h"

#include <string>

namespace tessar {

inline constexpr const char* kFoutieveInvoer = "Foutieve invoer!";
// What a number field takes, shown below a refusal.
inline constexpr const char* kUitlegGetalTekst = "Typ een geheel getal, een breuk zoals -1 3/4 of -7/4, of "
                                                 "een decimaal getal met een komma, zoals 0,75.";

// A typed number judged readable or not: the value, or the refusal's message and informative line.
struct TGelezenGetal {
    bool Geweigerd = false;
    std::string Melding;
    std::string Uitleg;
    double Waarde = 0;
};

// A fraction ('3', '-1 3/4', '-7/4') or, for a text with a comma and no '/', a decimal ('0,75').
// A zero denominator has no value and is refused like any unreadable text.
TGelezenGetal LeesBreukOfDecimaal(const std::string& tekst);

// A fraction as a pupil writes it: "3", "-1 3/4", "2/5"; an invalid record gives "?".
std::string GemengdeBreukTekst(TBreuk b);

} // namespace tessar
