#include "math/kernel/Getallen.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace tessar {

namespace {

int CijferWaarde(char c, int grondtal)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (grondtal == 16) {
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
    }
    return -1;
}

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

// Checks the decimal-comma grammar and writes the same number in the C syntax that
// the C library reads ("-12.5e3"); `nietNul` tells whether a digit other than 0 was read.
bool AlsCTekst(const std::string& tekst, std::string& c, bool& nietNul)
{
    const size_t len = tekst.size();
    size_t i = 0;
    while (i < len && tekst[i] == ' ')
        ++i;
    if (i < len && (tekst[i] == '+' || tekst[i] == '-')) {
        if (tekst[i] == '-')
            c += '-';
        ++i;
    }
    std::string geheel, breuk;
    while (i < len && IsCijfer(tekst[i]))
        geheel += tekst[i++];
    if (i < len && tekst[i] == ',') {
        ++i;
        while (i < len && IsCijfer(tekst[i]))
            breuk += tekst[i++];
    }
    if (geheel.empty() && breuk.empty())
        return false;
    nietNul = (geheel + breuk).find_first_not_of('0') != std::string::npos;
    c += geheel.empty() ? "0" : geheel;
    if (!breuk.empty())
        c += '.' + breuk;
    if (i < len && (tekst[i] == 'E' || tekst[i] == 'e')) {
        ++i;
        c += 'e';
        if (i < len && (tekst[i] == '+' || tekst[i] == '-')) {
            if (tekst[i] == '-')
                c += '-';
            ++i;
        }
        const size_t begin = i;
        while (i < len && IsCijfer(tekst[i]))
            c += tekst[i++];
        if (i == begin)
            return false;
    }
    while (i < len && tekst[i] == ' ')
        ++i;
    return i == len;
}

// The C library's conversions in the "C" locale, whatever the program's locale is.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

double Converteer(const char* c, char** eind, double) { return strtod_l(c, eind, CLocale()); }
long double Converteer(const char* c, char** eind, long double) { return strtold_l(c, eind, CLocale()); }

// The conversion rounds to the nearest value of the type, the subnormal ones included. Refused are
// values beyond the largest and values other than zero that round to zero.
template <typename Reeel> bool LeesDecimaalAls(const std::string& tekst, Reeel& x)
{
    std::string c;
    bool nietNul = false;
    if (!AlsCTekst(tekst, c, nietNul))
        return false;
    char* eind = nullptr;
    const Reeel waarde = Converteer(c.c_str(), &eind, Reeel {});
    if (eind != c.c_str() + c.size() || !std::isfinite(waarde) || (waarde == 0 && nietNul))
        return false;
    x = waarde;
    return true;
}

// Adds one to the last digit of a digit string; returns false when it carries past the first.
bool RondOp(std::string& cijfers)
{
    for (size_t i = cijfers.size(); i-- > 0;) {
        if (cijfers[i] != '9') {
            ++cijfers[i];
            return true;
        }
        cijfers[i] = '0';
    }
    return false;
}

} // namespace

bool LeesGeheel(const std::string& tekst, int32_t& n)
{
    const size_t len = tekst.size();
    size_t i = 0;
    while (i < len && tekst[i] == ' ')
        ++i;
    bool negatief = false;
    if (i < len && (tekst[i] == '+' || tekst[i] == '-')) {
        negatief = tekst[i] == '-';
        ++i;
    }
    int grondtal = 10;
    if (i < len && tekst[i] == '$') {
        grondtal = 16;
        ++i;
    }
    if (i == len)
        return false;
    const int64_t grens = negatief ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    int64_t waarde = 0;
    for (; i < len; ++i) {
        const int cijfer = CijferWaarde(tekst[i], grondtal);
        if (cijfer < 0)
            return false;
        waarde = waarde * grondtal + cijfer;
        if (waarde > grens)
            return false;
    }
    n = static_cast<int32_t>(negatief ? -waarde : waarde);
    return true;
}

bool LeesDecimaal(const std::string& tekst, long double& x) { return LeesDecimaalAls(tekst, x); }
bool LeesDecimaal(const std::string& tekst, double& x) { return LeesDecimaalAls(tekst, x); }

std::string AlgemeenFormaat(long double x, int cijfers)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";
    cijfers = std::clamp(cijfers, 1, 18);

    // Significant digits and decimal exponent of |x| at 15 digits (correctly rounded, halves to
    // even); more digits than that are not asked of the value.
    constexpr int tussen = 15;
    char buffer[64];
    const auto [eind, fout] = std::to_chars(
        buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific, tussen - 1);
    if (fout != std::errc())
        return "NAN";
    const std::string wetenschappelijk(buffer, eind);
    const size_t ePos = wetenschappelijk.find('e');
    std::string reeks;
    for (size_t i = 0; i < ePos; ++i)
        if (wetenschappelijk[i] != '.')
            reeks += wetenschappelijk[i];
    int exponent = std::stoi(wetenschappelijk.substr(ePos + 1));

    // Round to the requested digits, halves away from zero.
    std::string cijferReeks = reeks.substr(0, cijfers);
    if (cijfers < int(reeks.size()) && reeks[size_t(cijfers)] >= '5' && !RondOp(cijferReeks)) {
        cijferReeks = "1"; // 9,99.. carried into a new leading digit
        ++exponent;
    }
    while (cijferReeks.size() > 1 && cijferReeks.back() == '0')
        cijferReeks.pop_back();

    std::string tekst = x < 0 ? "-" : "";
    if (exponent >= -5 && exponent < cijfers) {
        if (exponent >= 0) {
            const size_t voor = size_t(exponent) + 1;
            if (cijferReeks.size() <= voor) {
                tekst += cijferReeks + std::string(voor - cijferReeks.size(), '0');
            } else {
                tekst += cijferReeks.substr(0, voor) + ',' + cijferReeks.substr(voor);
            }
        } else {
            tekst += "0," + std::string(size_t(-exponent - 1), '0') + cijferReeks;
        }
    } else {
        tekst += cijferReeks.substr(0, 1);
        if (cijferReeks.size() > 1)
            tekst += ',' + cijferReeks.substr(1);
        tekst += 'E' + std::to_string(exponent);
    }
    return tekst;
}

std::string KortsteDecimaal(long double x) { return AlgemeenFormaat(x, 15); }

double AlsReeel6(long double x)
{
    if (!std::isfinite(x) || x == 0)
        return static_cast<double>(x);
    constexpr int significantBits = 40;
    int exponent = 0;
    const long double mantisse = std::frexp(x, &exponent); // |mantisse| in [0.5, 1)
    const long double afgerond = std::nearbyint(std::ldexp(mantisse, significantBits));
    const long double waarde = std::ldexp(afgerond, exponent - significantBits);
    // The format holds 1.f x 2^e for e from -128 to 126.
    const long double kleinste = std::ldexp(1.0L, -128);
    const long double tegroot = std::ldexp(1.0L, 127);
    if (std::fabs(waarde) < kleinste)
        return 0.0;
    if (std::fabs(waarde) >= tegroot)
        return x < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return static_cast<double>(waarde);
}

std::string GeheelTekst(int32_t n) { return std::to_string(n); }

} // namespace tessar
