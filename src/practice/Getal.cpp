/*
 * Converts between typed text and numbers: a reader that answers with a value or one fixed
 * refusal, and a writer for mixed fractions.
 */
#include "practice/Getal.h"

#include "math/kernel/Getallen.h"

namespace tessar {

namespace {

TGelezenGetal geweigerd() { return { true, kFoutieveInvoer, kUitlegGetalTekst, 0 }; }

} // namespace

TGelezenGetal LeesBreukOfDecimaal(const std::string& tekst)
{
    if (tekst.find('/') != std::string::npos || tekst.find(',') == std::string::npos) {
        TBreuk b;
        if (!LeesBreuk(tekst, b) || b.Noemer == 0)
            return geweigerd();
        return { false, {}, {}, BreukWaarde(b) };
    }
    double x = 0;
    if (!LeesDecimaal(tekst, x))
        return geweigerd();
    return { false, {}, {}, x };
}

std::string GemengdeBreukTekst(TBreuk b)
{
    if (b.Noemer <= 0)
        return "?";
    b = Normaliseer(b);
    std::string s = BreukTeken(b) < 0 ? "-" : "";
    // A zero whole part is left out only when a numerator follows, so zero gives "0" and 2/5 gives
    // "2/5" rather than "0 2/5".
    if (b.Geheel != 0 || b.Teller == 0)
        s += std::to_string(b.Geheel);
    if (b.Teller != 0) {
        if (b.Geheel != 0)
            s += ' ';
        s += std::to_string(b.Teller) + '/' + std::to_string(b.Noemer);
    }
    return s;
}

} // namespace tessar
