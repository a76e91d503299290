// Fuzzes the number texts: LeesBreuk, LeesGeheel, LeesDecimaal, the number-entry rule in both
// variants, the fraction arithmetic (two texts separated by '|') against an exact model, and
// Normaliseer and BreukVanReeel on raw records and reals taken from the bytes.

#include "math/kernel/BreukHlp.h"
#include "math/kernel/Getallen.h"
#include "math/kernel/Invoer.h"
#include "math/kernel/Wiskhulp.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

using namespace tessar;

// Checked in every build type, unlike assert().
#define EIS(voorwaarde)                                                                                      \
    do {                                                                                                     \
        if (!(voorwaarde)) {                                                                                 \
            std::fprintf(stderr, "invariant violated: %s (%s:%d)\n", #voorwaarde, __FILE__, __LINE__);       \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

namespace {

using Wijd = __int128;
// Kept in the wide type so that Model and ControleerRecord compare magnitudes before anything is
// narrowed to 32 bits.
constexpr Wijd grootste = std::numeric_limits<int32_t>::max();

// Euclid's algorithm in 128 bits, for a and b not negative. Ggd(0, n) is n, which is what turns a
// zero numerator into 0/1 in Model.
Wijd Ggd(Wijd a, Wijd b)
{
    while (b != 0) {
        const Wijd r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The normal form: a sign of +1 or -1, a proper fraction in lowest terms, and denominator 1 when
// there is no fraction part. So 2 1/2 and 3 0/1 pass, while 2 2/4 and 3 0/5 do not.
bool IsNormaal(const TBreuk& b)
{
    if (b.Teken != 1 && b.Teken != -1)
        return false;
    if (b.Geheel < 0 || b.Teller < 0 || b.Noemer <= 0 || b.Teller >= b.Noemer)
        return false;
    return b.Teller == 0 ? b.Noemer == 1 : GGD(b.Teller, b.Noemer) == 1;
}

// The exact normal form of teken x teller / noemer (teller >= 0, noemer > 0), zero with Teken +1,
// or nullopt when a field does not fit 32 bits.
std::optional<TBreuk> Model(int32_t teken, Wijd teller, Wijd noemer)
{
    // For 22/8 this gives geheel 2 and t 6; d is then 2 and the result is 2 3/4.
    const Wijd geheel = teller / noemer;
    Wijd t = teller % noemer;
    const Wijd d = Ggd(t, noemer);
    t /= d;
    const Wijd n = noemer / d;
    // t needs no test of its own: it is smaller than n, so it fits whenever n does.
    if (geheel > grootste || n > grootste)
        return std::nullopt;
    return TBreuk { teller == 0 ? 1 : teken, int32_t(geheel), int32_t(t), int32_t(n) };
}

// The checked result agrees with the model: equal when it fits, the overflow record otherwise.
void VergelijkMetModel(const TBreuk& r, bool overloop, const std::optional<TBreuk>& verwacht)
{
    if (verwacht) {
        EIS(!overloop);
        EIS(r == *verwacht);
        EIS(IsNormaal(r));
    } else {
        EIS(overloop);
        EIS(r.Noemer == 0 && r.Geheel == 0 && r.Teller == 0);
    }
}

// The numerator of the improper fraction, without the sign: 2 3/4 gives 11. Geheel is widened
// before the product, which can need about 62 bits; callers that need the sign multiply by Teken
// themselves.
Wijd Oneigenlijk(const TBreuk& b) { return Wijd(b.Geheel) * b.Noemer + b.Teller; }

// Writes all three parts even when they are zero, so that the sign of a value below one has a
// place: -1/2 becomes "-0 1/2".
std::string AlsTekst(const TBreuk& b)
{
    return std::string(b.Teken < 0 ? "-" : "") + GeheelTekst(b.Geheel) + " " + GeheelTekst(b.Teller) + "/"
        + GeheelTekst(b.Noemer);
}

TBreuk ControleerLeesBreuk(const std::string& tekst, bool& gelezen)
{
    // Start values that break the checks below, so a LeesBreuk that returns without filling the
    // record is noticed.
    TBreuk b { 5, 5, 5, 5 };
    gelezen = LeesBreuk(tekst, b);
    EIS(b.Teken == 1 || b.Teken == -1);
    if (!gelezen) {
        // A refused text must still leave a usable zero, 0 0/1, and not the start values.
        EIS(b.Geheel == 0 && b.Teller == 0 && b.Noemer == 1);
        return b;
    }
    EIS(b.Geheel >= 0 && b.Teller >= 0 && b.Noemer >= 0);
    if (b.Noemer == 0) {
        // Reduced by GGD(t, 0) = t; '0/0' is refused.
        EIS(b.Teller == 1);
        EIS(std::isnan(BreukWaarde(b)));
        return b;
    }
    // Reduced, but a fraction part of one is not folded.
    EIS(GGD(b.Teller, b.Noemer) == 1);
    // "3/3" reduces to 1/1 and stays that way, so numerator and denominator can be equal only as
    // 1/1.
    EIS(b.Teller < b.Noemer || (b.Teller == 1 && b.Noemer == 1));
    EIS(std::isfinite(BreukWaarde(b)));

    bool overloop = false;
    // Folding that 1/1 can overflow: 2147483647 1/1 would become 2147483648, for which Model gives
    // nullopt.
    const TBreuk n = Normaliseer(b, overloop);
    VergelijkMetModel(n, overloop, Model(b.Teken, Oneigenlijk(b), b.Noemer));
    if (!overloop) {
        EIS(BreukGelijk(b, n));
        EIS(Normaliseer(n) == n);
    }

    TBreuk terug;
    EIS(LeesBreuk(AlsTekst(b), terug));
    EIS(terug == b);
    return b;
}

void ControleerLeesGeheel(const std::string& tekst, bool breukGelezen, const TBreuk& breuk)
{
    // An arbitrary mark: unlike LeesBreuk, a refusing LeesGeheel must leave its output as it was.
    int32_t n = 12345;
    if (!LeesGeheel(tekst, n)) {
        EIS(n == 12345);
        return;
    }
    int32_t terug = 0;
    EIS(LeesGeheel(GeheelTekst(n), terug) && terug == n);
    // The smallest 32-bit integer has no counterpart as a fraction, because its magnitude
    // 2147483648 does not fit in Geheel. LeesGeheel may accept that text, but LeesBreuk must then
    // have refused it.
    if (n != std::numeric_limits<int32_t>::min()) {
        EIS(breukGelezen);
        EIS(breuk == GetalAlsBreuk(n));
    } else {
        EIS(!breukGelezen);
    }
}

void ControleerLeesDecimaal(const std::string& tekst, uint8_t keuze)
{
    double x = 12345;
    if (!LeesDecimaal(tekst, x)) {
        EIS(x == 12345);
        return;
    }
    EIS(std::isfinite(x));
    long double lang = 0;
    EIS(LeesDecimaal(tekst, lang));
    // Absolute slack for values close to zero, where neighbouring doubles lie further apart than
    // the relative bounds allow.
    const long double marge = 1e-320L;
    EIS(std::fabs(static_cast<double>(lang) - x) <= std::fabs(x) * 1e-15 + marge);

    // Read back as long double: 15 digits of a value near the largest double may lie beyond it.
    long double terug = 0;
    const std::string kortst = KortsteDecimaal(x);
    EIS(kortst.find('.') == std::string::npos);
    EIS(LeesDecimaal(kortst, terug));
    EIS(std::fabs(terug - x) <= std::fabs(static_cast<long double>(x)) * 1e-14L + marge);

    // Between 1 and 18 digits, chosen by the input: a byte of 40 gives 1 + 4 = 5.
    const int cijfers = 1 + keuze % 18;
    const std::string formaat = AlgemeenFormaat(x, cijfers);
    EIS(LeesDecimaal(formaat, terug));
    // Without an exponent find gives npos and substr then takes the whole text.
    const size_t e = formaat.find('E');
    const std::string mantisse = formaat.substr(0, e);
    if (mantisse.find(',') != std::string::npos)
        EIS(mantisse.back() != '0');
    // Rounding to n significant digits is off by at most half a unit of the last one. That is
    // relatively largest for a mantissa near 1: with 3 digits 0.5 x 10^-2 = 0.005.
    const long double relatief = 0.5L * std::pow(10.0L, 1 - cijfers) + 1e-14L;
    EIS(std::fabs(terug - x) <= std::fabs(static_cast<long double>(x)) * relatief * 1.0001L + marge);

    const double r = AlsReeel6(x);
    // The smallest magnitude the 40-bit real can hold apart from zero; anything below it must
    // become 0, and nothing else may.
    const long double kleinste = std::ldexp(1.0L, -128);
    if (r == 0) {
        EIS(std::fabs(static_cast<long double>(x)) < kleinste);
    } else if (std::isinf(r)) {
        // The largest 40-bit real is 2^127 x (1 - 2^-40). Infinity is right only from halfway
        // between that and 2^127 onwards, hence the 41.
        EIS(std::fabs(static_cast<long double>(x)) >= std::ldexp(1.0L, 127) * (1 - std::ldexp(1.0L, -41)));
    } else {
        EIS(std::fabs(static_cast<long double>(r)) >= kleinste);
        EIS(std::fabs(static_cast<long double>(r) - x)
            <= std::fabs(static_cast<long double>(x)) * std::ldexp(1.0L, -40));
        // A value already rounded to 40 bits must not move when it is rounded again.
        EIS(AlsReeel6(r) == r);
    }
}

void ControleerInvoer(const std::string& tekst, bool breukGelezen, const TBreuk& breuk)
{
    const bool streep = tekst.find('/') != std::string::npos;
    const bool komma = tekst.find(',') != std::string::npos;
    double decimaal = 0;
    const bool decimaalGelezen = LeesDecimaal(tekst, decimaal);

    for (const InvoerVariant variant : { InvoerVariant::Standaard, InvoerVariant::AllesDecimaal }) {
        const auto invoer = LeesGetalInvoer(tekst, variant);
        // A slash always means a fraction, even next to a comma. Without a slash, a comma means a
        // decimal; plain "12" is a fraction in Standaard and a decimal in AllesDecimaal.
        const bool alsDecimaal = !streep && (komma || variant == InvoerVariant::AllesDecimaal);
        if (!alsDecimaal) {
            EIS(invoer.has_value() == breukGelezen);
            if (!invoer)
                continue;
            EIS(invoer->soort == Invoer::Soort::Breuk);
            EIS(invoer->breuk == breuk);
            // A text such as "1/0" is accepted as input but carries no value, so callers must ask
            // HeeftWaarde and not rely on the optional alone.
            EIS(invoer->HeeftWaarde() == (breuk.Noemer > 0));
            if (breuk.Noemer > 0)
                EIS(invoer->waarde == BreukWaarde(breuk));
            else
                EIS(std::isnan(invoer->waarde));
            continue;
        }
        EIS(invoer.has_value() == decimaalGelezen);
        if (!invoer)
            continue;
        EIS(invoer->soort == Invoer::Soort::Decimaal);
        EIS(invoer->waarde == decimaal);
        EIS(invoer->HeeftWaarde());
        const double w = invoer->waarde;
        if (invoer->HeeftBreuk()) {
            EIS(IsNormaal(invoer->breuk));
            // Five decimals, on top of the 40-bit real the fraction was taken from.
            EIS(std::fabs(BreukWaarde(invoer->breuk) - w) <= 0.6e-5 + std::fabs(w) * std::ldexp(1.0, -38));
        } else {
            // The fraction may be absent only when the whole part would reach the limit of 32
            // bits.
            EIS(invoer->breuk.Noemer == 0);
            EIS(std::fabs(w) >= 2147483647.0);
        }
    }
}

void ControleerRekenen(const std::string& links, const std::string& rechts)
{
    TBreuk p, q;
    if (!LeesBreuk(links, p) || !LeesBreuk(rechts, q))
        return;
    bool overloop = false;
    // A zero denominator in either operand must carry through to the result; the overflow flag is
    // left unchecked here.
    if (p.Noemer == 0 || q.Noemer == 0) {
        EIS(BreukPlus(p, q, overloop).Noemer == 0);
        EIS(BreukMin(p, q, overloop).Noemer == 0);
        EIS(BreukMaal(p, q, overloop).Noemer == 0);
        return;
    }
    // Signed numerators over an and bn. The cross products below stay around 2^93, well within 128
    // bits. For 1/2 + 1/3 the sum is 1 x 3 + 1 x 2 = 5 over 6.
    const Wijd a = Oneigenlijk(p) * p.Teken;
    const Wijd b = Oneigenlijk(q) * q.Teken;
    const Wijd an = p.Noemer;
    const Wijd bn = q.Noemer;

    const Wijd som = a * bn + b * an;
    // Cleared before each operation so that a flag from an earlier one cannot count for this one.
    overloop = false;
    TBreuk r = BreukPlus(p, q, overloop);
    VergelijkMetModel(r, overloop, Model(som < 0 ? -1 : 1, som < 0 ? -som : som, an * bn));

    const Wijd verschil = a * bn - b * an;
    overloop = false;
    r = BreukMin(p, q, overloop);
    VergelijkMetModel(
        r, overloop, Model(verschil < 0 ? -1 : 1, verschil < 0 ? -verschil : verschil, an * bn));

    // Product: cancel crosswise first so that the model stays within 128 bits.
    const int32_t productTeken = p.Teken * q.Teken;
    const Wijd pa = Oneigenlijk(p);
    const Wijd qa = Oneigenlijk(q);
    // For 3/4 x 2/9, g1 = Ggd(3, 9) = 3 and g2 = Ggd(2, 4) = 2, leaving 1 x 1 over 2 x 3 = 1/6.
    // With a zero factor these values are not used: the result must be exactly +0 0/1.
    const Wijd g1 = pa == 0 ? an : Ggd(pa, bn);
    const Wijd g2 = qa == 0 ? bn : Ggd(qa, an);
    overloop = false;
    r = BreukMaal(p, q, overloop);
    if (pa == 0 || qa == 0)
        VergelijkMetModel(r, overloop, TBreuk { 1, 0, 0, 1 });
    else
        VergelijkMetModel(r, overloop, Model(productTeken, (pa / g1) * (qa / g2), (an / g2) * (bn / g1)));

    const TBreuk vooraf { 9, 9, 9, 9 };
    r = vooraf;
    overloop = false;
    // Division is refused for a zero divisor and for nothing else, and must then leave r and the
    // flag alone. An overflowing quotient still returns true and is reported through overloop.
    const bool geschreven = BreukDeel(p, q, r, overloop);
    EIS(geschreven == (BreukTeken(q) != 0));
    if (!geschreven)
        EIS(r == vooraf && !overloop);
    else
        VergelijkMetModel(r, overloop, Model(productTeken, pa * bn, an * qa));

    overloop = false;
    // Only the signed whole part of q serves as the integer factor: -2 1/2 gives -2, and -0 1/2
    // gives 0.
    const int32_t n = q.Geheel * q.Teken;
    r = GetalMaalBreuk(n, p, overloop);
    const Wijd np = Wijd(n < 0 ? -Wijd(n) : Wijd(n)) * pa;
    VergelijkMetModel(r, overloop, Model((n < 0 ? -1 : 1) * p.Teken, np, an));

    // Signs do not count when p is zero, since the cross products then match only if q is zero
    // too: -0 equals +0.
    const bool gelijk = (p.Teken == q.Teken || pa == 0) && pa * bn == qa * an;
    EIS(BreukGelijk(p, q) == gelijk);
}

// A raw record from the bytes: Normaliseer takes magnitudes and never runs into overflow.
void ControleerRecord(const uint8_t* data)
{
    // Copied byte by byte because data need not be aligned. Fields can hold any bit pattern,
    // including negative denominators and signs other than +1 and -1.
    TBreuk b;
    std::memcpy(&b.Teken, data, 4);
    std::memcpy(&b.Geheel, data + 4, 4);
    std::memcpy(&b.Teller, data + 8, 4);
    std::memcpy(&b.Noemer, data + 12, 4);
    // Widens before negating, as the smallest 32-bit integer has no positive counterpart in 32
    // bits.
    const auto magnitude = [](int32_t v) { return v < 0 ? -Wijd(v) : Wijd(v); };
    bool overloop = false;
    const TBreuk n = Normaliseer(b, overloop);
    const bool nul = b.Noemer != 0 && b.Geheel == 0 && b.Teller == 0;
    // Normaliseer passes the sign field on unchanged, even an odd value, except that zero gets +1.
    EIS(n.Teken == (nul ? 1 : b.Teken));
    (void)BreukWaarde(b);
    (void)BreukTeken(b);
    if (b.Noemer == 0) {
        // With denominator 0 nothing is reduced, so overflow can come only from a field holding
        // the smallest 32-bit integer.
        const bool past = magnitude(b.Geheel) <= grootste && magnitude(b.Teller) <= grootste;
        EIS(overloop == !past);
        if (past)
            EIS(n.Noemer == 0 && n.Geheel == magnitude(b.Geheel) && n.Teller == magnitude(b.Teller));
        return;
    }
    // A denominator magnitude of 2^31 does not fit by itself but may after reduction: 2 over 2^31
    // becomes 1/1073741824, and Model then expects no overflow.
    const Wijd noemer = magnitude(b.Noemer);
    const auto verwacht = Model(b.Teken, magnitude(b.Geheel) * noemer + magnitude(b.Teller), noemer);
    if (verwacht) {
        EIS(!overloop && n == *verwacht);
        EIS(n.Teller < n.Noemer && (n.Teller != 0 || n.Noemer == 1));
        EIS(BreukGelijk(b, n));
    } else {
        EIS(overloop && n.Noemer == 0);
    }
}

void ControleerVanReeel(const uint8_t* data)
{
    // Any eight bytes are a valid input here, NaN and the infinities included.
    double x = 0;
    std::memcpy(&x, data, 8);
    const int32_t decimalen = data[8] % 12;
    bool overloop = false;
    const TBreuk b = BreukVanReeel(decimalen, x, overloop);
    if (overloop) {
        EIS(b.Noemer == 0);
        return;
    }
    EIS(IsNormaal(b));
    const double y = AlsReeel6(x);
    // Reals that have no finite 40-bit form must already have been reported as overflow above.
    EIS(std::isfinite(y));
    // Half a unit of the last decimal, plus the 40-bit steps and the double result.
    EIS(std::fabs(BreukWaarde(b) - y)
        <= 0.5000001 * std::pow(10.0, -decimalen) + 1e-10 + std::fabs(y) * 1e-11);
}

} // namespace

// The fraction is read first because ControleerLeesGeheel and ControleerInvoer compare their own
// readings with it. A broken rule aborts the process, which is how the fuzzer learns of it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    bool breukGelezen = false;
    const TBreuk breuk = ControleerLeesBreuk(tekst, breukGelezen);
    ControleerLeesGeheel(tekst, breukGelezen, breuk);
    ControleerLeesDecimaal(tekst, size > 0 ? data[0] : 0);
    ControleerInvoer(tekst, breukGelezen, breuk);
    // Splits at the first '|'; any later one stays in the right-hand text.
    const size_t streep = tekst.find('|');
    if (streep != std::string::npos)
        ControleerRekenen(tekst.substr(0, streep), tekst.substr(streep + 1));
    // Four 32-bit fields; the next check needs eight bytes for the real and one for the number of
    // decimals.
    if (size >= 16)
        ControleerRecord(data);
    if (size >= 9)
        ControleerVanReeel(data);
    return 0;
}
