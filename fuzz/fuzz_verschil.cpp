// Differential fuzz target: the kernel's number routines against a reference of their own on
// exact integers and rationals (GMP). The reference follows the rules of the number texts, the
// fraction arithmetic and the real formats step by step, without the kernel's shortcuts, and
// every result must agree exactly, with no tolerance.
//
// The input is read as a text (whole numbers, fractions, decimals, the number-entry rule, two
// fractions separated by '|' for the arithmetic) and as raw bytes (records, reals and integers).

#include "math/kernel/BreukHlp.h"
#include "math/kernel/Getallen.h"
#include "math/kernel/Invoer.h"
#include "math/kernel/Wiskhulp.h"

#include <gmpxx.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

using namespace tessar;

namespace {

std::string Zichtbaar(const std::string& s)
{
    std::string uit;
    for (const unsigned char c : s) {
        if (c >= 32 && c < 127 && c != '\\') {
            uit += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            uit += hex;
        }
    }
    return uit;
}

[[noreturn]] void Verschil(
    const char* wat, const std::string& invoer, const std::string& kernel, const std::string& referentie)
{
    std::fprintf(stderr, "difference in %s\n  input:     '%s'\n  kernel:    %s\n  reference: %s\n", wat,
        Zichtbaar(invoer).c_str(), kernel.c_str(), referentie.c_str());
    std::abort();
}

// The texts are only built when the results differ.
#define VERGELIJK(gelijk, wat, invoer, kernel, referentie)                                                   \
    do {                                                                                                     \
        if (!(gelijk))                                                                                       \
            Verschil(wat, invoer, kernel, referentie);                                                       \
    } while (0)

#define VERGELIJK_UITKOMST(wat, invoer, uitkomst, vlag, referentie)                                          \
    do {                                                                                                     \
        const TBreuk r_ = (uitkomst);                                                                        \
        const bool overloop_ = (vlag);                                                                       \
        const RefUitkomst ref_ = (referentie);                                                               \
        VERGELIJK(r_ == ref_.breuk && overloop_ == ref_.overloop, wat, invoer,                               \
            Tekst(r_) + " overflow " + Tekst(overloop_),                                                     \
            Tekst(ref_.breuk) + " overflow " + Tekst(ref_.overloop));                                        \
    } while (0)

std::string Tekst(const TBreuk& b)
{
    return "{" + std::to_string(b.Teken) + ", " + std::to_string(b.Geheel) + ", " + std::to_string(b.Teller)
        + ", " + std::to_string(b.Noemer) + "}";
}

std::string Tekst(long double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La (%.21Lg)", x, x);
    return buffer;
}

std::string Tekst(bool b) { return b ? "true" : "false"; }

bool ZelfdeReeel(long double a, long double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// ---- Memory for GMP ----

// GMP takes and returns many small blocks for every input. They are kept in free lists by size
// (powers of two) instead of going back to the sanitizer's allocator each time, which would
// take most of the run time. GMP is the reference here, not the code under test.
constexpr int aantalKlassen = 48;
void* vrijeBlokken[aantalKlassen];

int Klasse(size_t grootte)
{
    int k = 4;
    while ((size_t(1) << k) < grootte)
        ++k;
    return k;
}

void* NeemBlok(size_t grootte)
{
    const int k = Klasse(grootte);
    if (void* blok = vrijeBlokken[k]) {
        std::memcpy(&vrijeBlokken[k], blok, sizeof(void*));
        return blok;
    }
    void* blok = std::malloc(size_t(1) << k);
    if (!blok)
        std::abort();
    return blok;
}

void GeefBlok(void* blok, size_t grootte)
{
    const int k = Klasse(grootte);
    std::memcpy(blok, &vrijeBlokken[k], sizeof(void*));
    vrijeBlokken[k] = blok;
}

void* HerBlok(void* blok, size_t oud, size_t nieuw)
{
    if (Klasse(oud) == Klasse(nieuw))
        return blok;
    void* ander = NeemBlok(nieuw);
    std::memcpy(ander, blok, oud < nieuw ? oud : nieuw);
    GeefBlok(blok, oud);
    return ander;
}

// Set before the first GMP number of this file is made, so every block comes from the lists.
const bool geheugenGezet = (mp_set_memory_functions(NeemBlok, HerBlok, GeefBlok), true);

// ---- Exact values and rounding to binary formats ----

const mpz_class grootsteInt32 = std::numeric_limits<int32_t>::max();
const mpz_class kleinsteInt32 = std::numeric_limits<int32_t>::min();

mpz_class Macht2(unsigned long e)
{
    mpz_class z = 1;
    return z << e;
}

mpz_class Macht10(unsigned long e)
{
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, e);
    return z;
}

mpz_class UitU64(uint64_t u)
{
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, -1, sizeof u, 0, 0, &u);
    return z;
}

uint64_t AlsU64(const mpz_class& z)
{
    uint64_t u = 0;
    mpz_export(&u, nullptr, -1, sizeof u, 0, 0, z.get_mpz_t());
    return u;
}

// The exact value of a finite long double (a double converts exactly).
mpq_class Exact(long double x)
{
    if (x == 0)
        return 0;
    int e = 0;
    const long double f = std::frexp(std::fabs(x), &e);
    const mpz_class m = UitU64(static_cast<uint64_t>(std::ldexp(f, 64)));
    mpq_class q(m);
    e -= 64;
    if (e >= 0)
        q <<= static_cast<unsigned long>(e);
    else
        q >>= static_cast<unsigned long>(-e);
    return x < 0 ? mpq_class(-q) : q;
}

// A positive value m x 2^e.
struct Binair {
    mpz_class m;
    long e;
    // Exponent of the leading bit: 2^boven <= value < 2^(boven + 1) when m > 0.
    long Boven() const { return long(mpz_sizeinbase(m.get_mpz_t(), 2)) - 1 + e; }
};

constexpr long geenOndergrens = LONG_MIN;

// The nearest value with `bits` significant bits to v > 0, halves to the even neighbour; no step
// finer than 2^kwantum (the gradual underflow of the IEEE formats).
Binair RondBinair(const mpq_class& v, unsigned bits, long kwantum)
{
    const mpz_class& a = v.get_num();
    const mpz_class& b = v.get_den();
    long e = long(mpz_sizeinbase(a.get_mpz_t(), 2)) - long(mpz_sizeinbase(b.get_mpz_t(), 2));
    const bool kleiner
        = e >= 0 ? a < (b << static_cast<unsigned long>(e)) : (a << static_cast<unsigned long>(-e)) < b;
    if (kleiner)
        --e;
    long q = e - long(bits - 1);
    if (kwantum != geenOndergrens && q < kwantum)
        q = kwantum;
    mpz_class teller = a;
    mpz_class noemer = b;
    if (q >= 0)
        noemer <<= static_cast<unsigned long>(q);
    else
        teller <<= static_cast<unsigned long>(-q);
    mpz_class m, r;
    mpz_fdiv_qr(m.get_mpz_t(), r.get_mpz_t(), teller.get_mpz_t(), noemer.get_mpz_t());
    const int helft = cmp(mpz_class(r * 2), noemer);
    if (helft > 0 || (helft == 0 && mpz_odd_p(m.get_mpz_t())))
        ++m;
    if (mpz_sizeinbase(m.get_mpz_t(), 2) > bits) {
        m >>= 1;
        ++q;
    }
    return { m, q };
}

mpq_class AlsRationaal(const Binair& b)
{
    mpq_class q(b.m);
    if (b.e >= 0)
        q <<= static_cast<unsigned long>(b.e);
    else
        q >>= static_cast<unsigned long>(-b.e);
    return q;
}

struct Formaat {
    unsigned bits;
    long kwantum; // the smallest step (the least subnormal)
    long grens; // values from 2^grens on do not fit
    // Decimal exponents beyond which a value surely rounds to 0 (below 10^nul) or does not fit
    // (from 10^teGroot on), so that the reference need not compute such powers.
    long nul, teGroot;
};
constexpr Formaat dubbel { 53, -1074, 1024, -325, 309 };
constexpr Formaat uitgebreid { 64, -16445, 16384, -4952, 4933 };

// v rounded to the format, as an exact rational (no overflow occurs where this is used).
mpq_class Rond(const mpq_class& v, const Formaat& f)
{
    if (v == 0)
        return 0;
    const mpq_class r = AlsRationaal(RondBinair(abs(v), f.bits, f.kwantum));
    return v < 0 ? mpq_class(-r) : r;
}

template <typename Reeel> Reeel AlsReeel(const Binair& b, bool negatief)
{
    const Reeel v = std::ldexp(static_cast<Reeel>(AlsU64(b.m)), int(b.e));
    return negatief ? -v : v;
}

// A value that a double holds exactly.
double AlsDouble(const mpq_class& v)
{
    if (v == 0)
        return 0;
    return AlsReeel<double>(RondBinair(abs(v), 53, geenOndergrens), v < 0);
}

// ---- Whole numbers ----

bool IsCijferIn(char c, int grondtal)
{
    if (c >= '0' && c <= '9')
        return true;
    return grondtal == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Leading blanks, an optional sign, decimal digits or '$' and hexadecimal digits, nothing after;
// the value within the signed 32-bit range.
std::optional<int32_t> RefGeheel(const std::string& s)
{
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negatief = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negatief = s[i] == '-';
        ++i;
    }
    int grondtal = 10;
    if (i < s.size() && s[i] == '$') {
        grondtal = 16;
        ++i;
    }
    const std::string cijfers = s.substr(i);
    if (cijfers.empty())
        return std::nullopt;
    for (const char c : cijfers)
        if (!IsCijferIn(c, grondtal))
            return std::nullopt;
    mpz_class v(cijfers, grondtal);
    if (negatief)
        v = -v;
    if (v < kleinsteInt32 || v > grootsteInt32)
        return std::nullopt;
    return int32_t(v.get_si());
}

// ---- Fractions ----

struct RefBreuk {
    int32_t teken;
    mpz_class g, t, n;
};

// The normal form: improper to mixed, reduced, a fraction part of one folded, zero without a sign
// (Teken +1); n = 0 stays.
RefBreuk Normaal(RefBreuk b)
{
    if (b.n != 0) {
        b.g += b.t / b.n;
        b.t %= b.n;
        const mpz_class d = gcd(b.t, b.n);
        if (d != 1) {
            b.t /= d;
            b.n /= d;
        }
        if (b.n == 1) {
            b.g += b.t;
            b.t = 0;
        }
        if (b.g == 0 && b.t == 0)
            b.teken = 1;
    }
    return b;
}

struct RefUitkomst {
    TBreuk breuk;
    bool overloop;
};

// The record when every field fits 32 bits, otherwise the overflow record {teken, 0, 0, 0}.
RefUitkomst Pas(const RefBreuk& b)
{
    if (b.g > grootsteInt32 || b.t > grootsteInt32 || b.n > grootsteInt32)
        return { { b.teken, 0, 0, 0 }, true };
    return { { b.teken, int32_t(b.g.get_si()), int32_t(b.t.get_si()), int32_t(b.n.get_si()) }, false };
}

mpz_class Grootte(int32_t v) { return abs(mpz_class(v)); }

struct RefGelezen {
    bool gelezen;
    TBreuk breuk;
};

std::string Knip(const std::string& s)
{
    size_t begin = 0;
    size_t eind = s.size();
    while (begin < eind && s[begin] == ' ')
        ++begin;
    while (eind > begin && s[eind - 1] == ' ')
        --eind;
    return s.substr(begin, eind - begin);
}

// The fraction syntax with four digit fields: whole part, numerator, a spare field, denominator.
RefGelezen RefLeesBreuk(const std::string& tekst)
{
    if (const auto n = RefGeheel(tekst); n && *n != std::numeric_limits<int32_t>::min())
        return { true, { *n < 0 ? -1 : 1, int32_t(Grootte(*n).get_si()), 0, 1 } };

    std::string rest = Knip(tekst);
    int32_t teken = 1;
    const RefGelezen nee { false, { 1, 0, 0, 1 } };
    if (rest.empty())
        return nee;
    if (rest[0] == '-') {
        teken = -1;
        rest = Knip(rest.substr(1));
    }
    const RefGelezen weiger { false, { teken, 0, 0, 1 } };

    std::string veld[5];
    int k = 1;
    for (size_t i = 0; i < rest.size() && k <= 4; ++i) {
        const char c = rest[i];
        if (c == ' ') {
            if (!veld[k].empty())
                ++k;
        } else if (c == '/') {
            if (k == 1) {
                veld[2] = veld[1];
                veld[1].clear();
                k = 4;
            } else if (k == 2 || k == 3) {
                k = 4;
            } else {
                return weiger;
            }
        } else if (c >= '0' && c <= '9') {
            veld[k] += c;
        } else {
            return weiger;
        }
    }
    if (k > 4 || k == 2)
        return weiger;

    mpz_class waarde[5];
    for (int i = 1; i <= 4; ++i) {
        if (!veld[i].empty())
            waarde[i] = mpz_class(veld[i], 10);
        // A digit field beyond the 32-bit range is refused, the spare field too.
        if (waarde[i] > grootsteInt32)
            return weiger;
    }
    mpz_class geheel = waarde[1];
    mpz_class teller = waarde[2];
    mpz_class noemer = waarde[4];
    if (k == 1) {
        if (veld[1].empty())
            return weiger; // no digits at all ('-')
        noemer = 1;
    } else if (teller == 0 && noemer == 0) {
        return weiger; // nothing to reduce by ('0/0', '/')
    }
    if (noemer != 0 && noemer < teller) {
        geheel += teller / noemer;
        teller %= noemer;
    }
    // The value must have a whole part that a whole number in the fields can hold.
    const mpz_class heel = noemer == 0 ? geheel : mpz_class(geheel + teller / noemer);
    if (heel > grootsteInt32)
        return weiger;
    const mpz_class d = gcd(teller, noemer);
    if (d != 1) {
        teller /= d;
        noemer /= d;
    }
    return { true, { teken, int32_t(geheel.get_si()), int32_t(teller.get_si()), int32_t(noemer.get_si()) } };
}

int32_t LeesTeken(int32_t teken) { return teken < 0 ? -1 : 1; }

// Teller + Geheel x Noemer.
mpz_class Oneigenlijk(const TBreuk& b) { return mpz_class(b.Teller) + mpz_class(b.Geheel) * b.Noemer; }

RefUitkomst RefQuotient(int32_t teken, const mpz_class& teller, const mpz_class& noemer)
{
    return Pas(Normaal({ teken, 0, abs(teller), abs(noemer) }));
}

RefUitkomst RefPlus(const TBreuk& p, const TBreuk& q, int richting)
{
    const mpz_class n = LeesTeken(p.Teken) * Oneigenlijk(p) * q.Noemer
        + richting * LeesTeken(q.Teken) * Oneigenlijk(q) * p.Noemer;
    return RefQuotient(n < 0 ? -1 : 1, n, mpz_class(p.Noemer) * q.Noemer);
}

RefUitkomst RefMaal(const TBreuk& p, const TBreuk& q)
{
    return RefQuotient(LeesTeken(p.Teken) * LeesTeken(q.Teken), Oneigenlijk(p) * Oneigenlijk(q),
        mpz_class(p.Noemer) * q.Noemer);
}

// ---- Reals ----

// 40 significant bits, halves to even; below 2^-128 zero, from 2^127 on infinite.
double RefReeel6(long double x)
{
    if (!std::isfinite(x) || x == 0)
        return static_cast<double>(x);
    const Binair b = RondBinair(abs(Exact(x)), 40, geenOndergrens);
    if (b.Boven() < -128)
        return 0.0;
    if (b.Boven() >= 127)
        return x < 0 ? -HUGE_VAL : HUGE_VAL;
    return AlsReeel<double>(b, x < 0);
}

mpz_class RondEven(const mpq_class& v)
{
    mpz_class vloer;
    mpz_fdiv_q(vloer.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    const mpq_class rest = v - vloer;
    const int helft = cmp(rest, mpq_class(1, 2));
    if (helft > 0 || (helft == 0 && mpz_odd_p(vloer.get_mpz_t())))
        ++vloer;
    return vloer;
}

// The same for an exact value below 2^127.
mpq_class Reeel6(const mpq_class& v)
{
    if (v == 0)
        return 0;
    const Binair b = RondBinair(abs(v), 40, geenOndergrens);
    if (b.Boven() < -128)
        return 0;
    const mpq_class r = AlsRationaal(b);
    return v < 0 ? mpq_class(-r) : r;
}

long long RefRound(long double x)
{
    if (std::isnan(x))
        return 0;
    if (std::isinf(x))
        return x > 0 ? LLONG_MAX : LLONG_MIN;
    const mpz_class r = RondEven(Exact(x));
    if (r >= Macht2(63))
        return LLONG_MAX;
    if (r < -Macht2(63))
        return LLONG_MIN;
    return r.get_si();
}

RefUitkomst RefVanReeel(int32_t decimalen, long double x)
{
    const double y = RefReeel6(x);
    const int32_t teken = y < 0 ? -1 : 1;
    if (!std::isfinite(y))
        return { { teken, 0, 0, 0 }, true };
    const mpq_class grootte = abs(Exact(y));
    mpz_class geheel;
    mpz_fdiv_q(geheel.get_mpz_t(), grootte.get_num_mpz_t(), grootte.get_den_mpz_t());
    if (geheel > grootsteInt32)
        return { { teken, 0, 0, 0 }, true };
    mpq_class deel = Reeel6(grootte - geheel);
    mpz_class noemer = 1;
    for (int32_t i = 0; i < decimalen; ++i) {
        deel = Reeel6(deel * 10);
        noemer *= 10;
    }
    return Pas(Normaal({ teken, geheel, RondEven(deel), noemer }));
}

// The value of a record, step by step in extended precision, then as a double.
double RefWaarde(const TBreuk& b)
{
    if (b.Noemer == 0)
        return std::numeric_limits<double>::quiet_NaN();
    mpq_class quotient(mpz_class(b.Teller), mpz_class(b.Noemer));
    quotient.canonicalize();
    const mpq_class deel = Rond(quotient, uitgebreid);
    const mpq_class som = Rond(deel + b.Geheel, uitgebreid);
    const mpq_class product = Rond(som * b.Teken, uitgebreid);
    return AlsDouble(Rond(product, dubbel));
}

// ---- Decimal texts ----

struct DecimaalTekst {
    bool negatief = false;
    std::string cijfers; // the digits before and after the comma, leading zeros dropped
    long exponent = 0; // of the last digit
};

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

// Blanks, a sign, digits with at most one comma (one digit at least), an optional exponent with
// 'E' or 'e', its sign and one digit at least, blanks.
std::optional<DecimaalTekst> RefDecimaalTekst(const std::string& s)
{
    DecimaalTekst d;
    size_t i = 0;
    const size_t len = s.size();
    while (i < len && s[i] == ' ')
        ++i;
    if (i < len && (s[i] == '+' || s[i] == '-'))
        d.negatief = s[i++] == '-';
    size_t aantal = 0;
    long naKomma = 0;
    while (i < len && IsCijfer(s[i])) {
        d.cijfers += s[i++];
        ++aantal;
    }
    if (i < len && s[i] == ',') {
        ++i;
        while (i < len && IsCijfer(s[i])) {
            d.cijfers += s[i++];
            ++aantal;
            ++naKomma;
        }
    }
    if (aantal == 0)
        return std::nullopt;
    long exponent = 0;
    if (i < len && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool min = false;
        if (i < len && (s[i] == '+' || s[i] == '-'))
            min = s[i++] == '-';
        const size_t begin = i;
        while (i < len && IsCijfer(s[i])) {
            // Beyond a billion every value is out of range or zero anyway.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (i == begin)
            return std::nullopt;
        if (min)
            exponent = -exponent;
    }
    while (i < len && s[i] == ' ')
        ++i;
    if (i != len)
        return std::nullopt;
    const size_t eerste = d.cijfers.find_first_not_of('0');
    d.cijfers = eerste == std::string::npos ? "" : d.cijfers.substr(eerste);
    d.exponent = exponent - naKomma;
    return d;
}

// The nearest value of the format, halves to even. Refused: no such text, a value that rounds to
// infinity, and a value other than zero that rounds to zero.
std::optional<long double> RefLeesDecimaalAls(const std::string& s, const Formaat& f)
{
    const auto d = RefDecimaalTekst(s);
    if (!d)
        return std::nullopt;
    if (d->cijfers.empty())
        return d->negatief ? -0.0L : 0.0L;
    // 10^(lengte - 1 + exponent) <= value < 10^(lengte + exponent)
    const long lengte = long(d->cijfers.size());
    if (lengte + d->exponent <= f.nul || lengte - 1 + d->exponent >= f.teGroot)
        return std::nullopt;
    mpq_class v(mpz_class(d->cijfers, 10));
    if (d->exponent >= 0)
        v *= Macht10(static_cast<unsigned long>(d->exponent));
    else
        v /= Macht10(static_cast<unsigned long>(-d->exponent));
    const Binair b = RondBinair(v, f.bits, f.kwantum);
    if (b.m == 0 || b.Boven() >= f.grens)
        return std::nullopt;
    return AlsReeel<long double>(b, d->negatief);
}

// ---- The general format ----

// 15 significant digits (halves to even), then `cijfers` digits with halves away from zero.
std::string RefAlgemeenFormaat(long double x, int cijfers)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";
    cijfers = cijfers < 1 ? 1 : cijfers > 18 ? 18 : cijfers;

    // The 16 leading digits of |x| exactly: 10^15 <= n < 10^16 with n = floor(|x| x 10^(15 - exponent)),
    // and whether anything follows them.
    const mpq_class v = abs(Exact(x));
    long exponent = long(std::floor(std::log10(std::fabs(x))));
    mpz_class n, rest;
    for (;;) {
        const long schaal = 15 - exponent;
        mpz_class teller = v.get_num();
        mpz_class noemer = v.get_den();
        if (schaal >= 0)
            teller *= Macht10(static_cast<unsigned long>(schaal));
        else
            noemer *= Macht10(static_cast<unsigned long>(-schaal));
        mpz_fdiv_qr(n.get_mpz_t(), rest.get_mpz_t(), teller.get_mpz_t(), noemer.get_mpz_t());
        if (n < Macht10(15))
            --exponent;
        else if (n >= Macht10(16))
            ++exponent;
        else
            break;
    }

    // 15 digits, halves to even.
    mpz_class kop = n / 10;
    const unsigned long laatste = mpz_class(n % 10).get_ui();
    if (laatste > 5 || (laatste == 5 && (rest != 0 || mpz_odd_p(kop.get_mpz_t()))))
        ++kop;
    if (kop == Macht10(15)) {
        kop = Macht10(14);
        ++exponent;
    }
    std::string reeks = kop.get_str();

    if (cijfers < 15) {
        mpz_class kort(reeks.substr(0, size_t(cijfers)), 10);
        if (reeks[size_t(cijfers)] >= '5')
            ++kort;
        if (kort == Macht10(static_cast<unsigned long>(cijfers))) {
            kort = Macht10(static_cast<unsigned long>(cijfers - 1));
            ++exponent;
        }
        reeks = kort.get_str();
    }
    while (reeks.size() > 1 && reeks.back() == '0')
        reeks.pop_back();

    std::string uit = x < 0 ? "-" : "";
    if (exponent >= -5 && exponent < cijfers) {
        if (exponent < 0) {
            uit += "0," + std::string(size_t(-exponent - 1), '0') + reeks;
        } else if (long(reeks.size()) <= exponent + 1) {
            uit += reeks + std::string(size_t(exponent + 1) - reeks.size(), '0');
        } else {
            uit += reeks.substr(0, size_t(exponent + 1)) + "," + reeks.substr(size_t(exponent + 1));
        }
    } else {
        uit += reeks.substr(0, 1);
        if (reeks.size() > 1)
            uit += "," + reeks.substr(1);
        uit += "E" + std::to_string(exponent);
    }
    return uit;
}

// ---- The checks ----

void ControleerDecimaalTekst(const std::string& tekst);

void ControleerFormaat(long double x, int cijfers, const std::string& herkomst)
{
    const std::string kernel = AlgemeenFormaat(x, cijfers);
    const std::string ref = RefAlgemeenFormaat(x, cijfers);
    VERGELIJK(kernel == ref, "AlgemeenFormaat",
        herkomst + " / " + Tekst(x) + " with " + std::to_string(cijfers), kernel, ref);
    const std::string kort = KortsteDecimaal(x);
    const std::string kortRef = RefAlgemeenFormaat(x, 15);
    VERGELIJK(kort == kortRef, "KortsteDecimaal", herkomst + " / " + Tekst(x), kort, kortRef);
    // The texts read back as decimals.
    ControleerDecimaalTekst(kernel);
    ControleerDecimaalTekst(kort);
}

struct Decimalen {
    std::optional<double> dubbel;
    std::optional<long double> lang;
};

Decimalen RefLeesDecimaal(const std::string& tekst)
{
    Decimalen d;
    if (const auto v = RefLeesDecimaalAls(tekst, dubbel))
        d.dubbel = static_cast<double>(*v);
    d.lang = RefLeesDecimaalAls(tekst, uitgebreid);
    return d;
}

void ControleerDecimaalTekst(const std::string& tekst)
{
    const Decimalen ref = RefLeesDecimaal(tekst);
    double d = 12345;
    const bool dGelezen = LeesDecimaal(tekst, d);
    VERGELIJK(dGelezen == ref.dubbel.has_value() && (!dGelezen || d == *ref.dubbel), "LeesDecimaal (double)",
        tekst, dGelezen ? Tekst(static_cast<long double>(d)) : "refused",
        ref.dubbel ? Tekst(static_cast<long double>(*ref.dubbel)) : "refused");
    VERGELIJK(dGelezen || d == 12345, "LeesDecimaal (double) wrote a refused value", tekst,
        Tekst(static_cast<long double>(d)), "12345");
    long double l = 12345;
    const bool lGelezen = LeesDecimaal(tekst, l);
    VERGELIJK(lGelezen == ref.lang.has_value() && (!lGelezen || l == *ref.lang), "LeesDecimaal (long double)",
        tekst, lGelezen ? Tekst(l) : "refused", ref.lang ? Tekst(*ref.lang) : "refused");
    VERGELIJK(
        lGelezen || l == 12345, "LeesDecimaal (long double) wrote a refused value", tekst, Tekst(l), "12345");
}

// The arithmetic on two records with the invariants.
void ControleerRekenen(const TBreuk& p, const TBreuk& q, const std::string& invoer)
{
    const auto naam = [&] { return invoer + " = " + Tekst(p) + ", " + Tekst(q); };
    bool overloop = false;
    VERGELIJK_UITKOMST("BreukPlus", naam(), BreukPlus(p, q, overloop), overloop, RefPlus(p, q, 1));
    overloop = false;
    VERGELIJK_UITKOMST("BreukMin", naam(), BreukMin(p, q, overloop), overloop, RefPlus(p, q, -1));
    overloop = false;
    VERGELIJK_UITKOMST("BreukMaal", naam(), BreukMaal(p, q, overloop), overloop, RefMaal(p, q));

    const TBreuk vooraf { 9, 9, 9, 9 };
    TBreuk r = vooraf;
    overloop = false;
    const bool geschreven = BreukDeel(p, q, r, overloop);
    const bool nul = q.Geheel == 0 && q.Teller == 0;
    VERGELIJK(geschreven == !nul, "BreukDeel written", naam(), Tekst(geschreven), Tekst(!nul));
    if (nul) {
        VERGELIJK(r == vooraf && !overloop, "BreukDeel by zero", naam(), Tekst(r), Tekst(vooraf));
    } else {
        // p times the reciprocal {q.Teken, 0, q.Noemer, Q}.
        const RefUitkomst ref = RefQuotient(LeesTeken(q.Teken) * LeesTeken(p.Teken),
            mpz_class(q.Noemer) * Oneigenlijk(p), Oneigenlijk(q) * p.Noemer);
        VERGELIJK_UITKOMST("BreukDeel", naam(), r, overloop, ref);
    }

    overloop = false;
    const int32_t n = q.Teken < 0 ? -q.Geheel : q.Geheel;
    VERGELIJK_UITKOMST("GetalMaalBreuk", naam() + " n " + std::to_string(n), GetalMaalBreuk(n, p, overloop),
        overloop,
        RefQuotient((n < 0 ? -1 : 1) * LeesTeken(p.Teken), Grootte(n) * Oneigenlijk(p), mpz_class(p.Noemer)));
}

void ControleerGelijk(const TBreuk& p, const TBreuk& q)
{
    const RefBreuk a = Normaal({ p.Teken, Grootte(p.Geheel), Grootte(p.Teller), Grootte(p.Noemer) });
    const RefBreuk b = Normaal({ q.Teken, Grootte(q.Geheel), Grootte(q.Teller), Grootte(q.Noemer) });
    const bool gelijk = a.teken == b.teken && a.g == b.g && a.t == b.t && a.n == b.n;
    VERGELIJK(BreukGelijk(p, q) == gelijk, "BreukGelijk", Tekst(p) + ", " + Tekst(q), Tekst(!gelijk),
        Tekst(gelijk));
}

// A raw record: Normaliseer takes the magnitudes and keeps Teken as it is.
void ControleerRecord(const TBreuk& b)
{
    bool overloop = false;
    const TBreuk n = Normaliseer(b, overloop);
    VERGELIJK_UITKOMST("Normaliseer", Tekst(b), n, overloop,
        Pas(Normaal({ b.Teken, Grootte(b.Geheel), Grootte(b.Teller), Grootte(b.Noemer) })));
    const int32_t teken = b.Geheel == 0 && b.Teller == 0 ? 0 : b.Teken;
    VERGELIJK(
        BreukTeken(b) == teken, "BreukTeken", Tekst(b), std::to_string(BreukTeken(b)), std::to_string(teken));
    const double w = BreukWaarde(b);
    const double wRef = RefWaarde(b);
    VERGELIJK(ZelfdeReeel(w, wRef), "BreukWaarde", Tekst(b), Tekst(static_cast<long double>(w)),
        Tekst(static_cast<long double>(wRef)));
    ControleerGelijk(b, n);
}

TBreuk ControleerLeesBreuk(const std::string& tekst, bool& gelezen)
{
    TBreuk b { 5, 5, 5, 5 };
    gelezen = LeesBreuk(tekst, b);
    const RefGelezen ref = RefLeesBreuk(tekst);
    VERGELIJK(gelezen == ref.gelezen && b == ref.breuk, "LeesBreuk", tekst, Tekst(gelezen) + " " + Tekst(b),
        Tekst(ref.gelezen) + " " + Tekst(ref.breuk));
    if (gelezen) {
        // The record written as 'g t/n' reads back as itself.
        const std::string terugTekst = std::string(b.Teken < 0 ? "-" : "") + mpz_class(b.Geheel).get_str()
            + " " + mpz_class(b.Teller).get_str() + "/" + mpz_class(b.Noemer).get_str();
        TBreuk terug;
        const bool terugGelezen = LeesBreuk(terugTekst, terug);
        VERGELIJK(terugGelezen && terug == b, "LeesBreuk round trip", terugTekst, Tekst(terug), Tekst(b));
        ControleerRecord(b);
    }
    return b;
}

void ControleerGeheel(const std::string& tekst)
{
    int32_t n = 12345;
    const bool gelezen = LeesGeheel(tekst, n);
    const auto ref = RefGeheel(tekst);
    VERGELIJK(gelezen == ref.has_value() && (gelezen ? n == *ref : n == 12345), "LeesGeheel", tekst,
        gelezen ? std::to_string(n) : "refused", ref ? std::to_string(*ref) : "refused");
}

void ControleerGeheelGetal(int32_t n)
{
    const std::string tekst = GeheelTekst(n);
    const std::string ref = mpz_class(n).get_str();
    VERGELIJK(tekst == ref, "GeheelTekst", ref, tekst, ref);
    int32_t terug = 0;
    VERGELIJK(
        LeesGeheel(tekst, terug) && terug == n, "LeesGeheel round trip", tekst, std::to_string(terug), ref);
    const RefUitkomst alsBreuk = Pas({ n < 0 ? -1 : 1, Grootte(n), 0, 1 });
    bool overloop = false;
    VERGELIJK_UITKOMST("GetalAlsBreuk", std::to_string(n), GetalAlsBreuk(n, overloop), overloop, alsBreuk);
    const int32_t a = n & 0x7fffffff;
    const int32_t b = int32_t((uint32_t(n) * 2654435761u) & 0x7fffffffu);
    const mpz_class g = gcd(mpz_class(a), mpz_class(b));
    VERGELIJK(GGD(a, b) == g, "GGD", std::to_string(a) + ", " + std::to_string(b), std::to_string(GGD(a, b)),
        g.get_str());
}

void ControleerInvoer(const std::string& tekst)
{
    for (const InvoerVariant variant : { InvoerVariant::Standaard, InvoerVariant::AllesDecimaal }) {
        const auto invoer = LeesGetalInvoer(tekst, variant);
        const bool streep = tekst.find('/') != std::string::npos;
        const bool komma = tekst.find(',') != std::string::npos;
        const char* wat = variant == InvoerVariant::Standaard ? "LeesGetalInvoer (standard)"
                                                              : "LeesGetalInvoer (all decimal)";
        std::optional<Invoer> ref;
        if (!streep && (komma || variant == InvoerVariant::AllesDecimaal)) {
            if (const auto x = RefLeesDecimaalAls(tekst, dubbel)) {
                Invoer i;
                i.soort = Invoer::Soort::Decimaal;
                i.waarde = static_cast<double>(*x);
                const RefUitkomst b = RefVanReeel(5, i.waarde);
                i.breuk = b.overloop ? TBreuk { i.waarde < 0 ? -1 : 1, 0, 0, 0 } : b.breuk;
                ref = i;
            }
        } else if (const RefGelezen b = RefLeesBreuk(tekst); b.gelezen) {
            Invoer i;
            i.soort = Invoer::Soort::Breuk;
            i.breuk = b.breuk;
            i.waarde = RefWaarde(b.breuk);
            ref = i;
        }
        const auto beschrijf = [](const std::optional<Invoer>& i) {
            if (!i)
                return std::string("refused");
            return std::string(i->soort == Invoer::Soort::Breuk ? "fraction " : "decimal ") + Tekst(i->breuk)
                + " " + Tekst(static_cast<long double>(i->waarde));
        };
        const bool gelijk = invoer.has_value() == ref.has_value()
            && (!invoer
                || (invoer->soort == ref->soort && invoer->breuk == ref->breuk
                    && ZelfdeReeel(invoer->waarde, ref->waarde)));
        VERGELIJK(gelijk, wat, tekst, beschrijf(invoer), beschrijf(ref));
    }
}

void ControleerReeel(long double x, int cijfers, int32_t decimalen, const std::string& herkomst)
{
    const long long r = Round(x);
    const long long rRef = RefRound(x);
    VERGELIJK(r == rRef, "Round", herkomst + " / " + Tekst(x), std::to_string(r), std::to_string(rRef));

    const double zes = AlsReeel6(x);
    const double zesRef = RefReeel6(x);
    VERGELIJK(ZelfdeReeel(zes, zesRef), "AlsReeel6", herkomst + " / " + Tekst(x),
        Tekst(static_cast<long double>(zes)), Tekst(static_cast<long double>(zesRef)));

    bool overloop = false;
    const TBreuk b = BreukVanReeel(decimalen, x, overloop);
    VERGELIJK_UITKOMST("BreukVanReeel",
        herkomst + " / " + Tekst(x) + " with " + std::to_string(decimalen) + " decimals", b, overloop,
        RefVanReeel(decimalen, x));

    ControleerFormaat(x, cijfers, herkomst);
}

// A long double from ten bytes, with the integer bit that its exponent asks for.
long double LangReeel(const uint8_t* data)
{
    uint64_t mantisse = 0;
    uint16_t exponent = 0;
    std::memcpy(&mantisse, data, 8);
    std::memcpy(&exponent, data + 8, 2);
    if ((exponent & 0x7fff) != 0)
        mantisse |= uint64_t(1) << 63;
    else
        mantisse &= ~(uint64_t(1) << 63);
    long double x = 0;
    static_assert(sizeof(long double) >= 10);
    std::memcpy(&x, &mantisse, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &exponent, 2);
    return x;
}

// A record from sixteen bytes; `geldig` gives it the record's invariants (Teken +1 or -1, fields
// not negative), as the arithmetic expects of its operands.
TBreuk Record(const uint8_t* data, bool geldig)
{
    int32_t v[4];
    std::memcpy(v, data, sizeof v);
    if (geldig) {
        v[0] = v[0] < 0 ? -1 : 1;
        for (int i = 1; i < 4; ++i)
            v[i] &= 0x7fffffff;
    }
    return { v[0], v[1], v[2], v[3] };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    // The digits of the general format: by the length for a decimal text (leading blanks choose
    // them), by the first byte for the raw reals; -1 and 0 try the clamping.
    const int tekstCijfers = int(size % 20) - 1;
    const int cijfers = size > 0 ? data[0] % 20 - 1 : 15;
    const int32_t decimalen = size > 1 ? data[1] % 21 - 2 : 5;

    // The input as a text.
    ControleerGeheel(tekst);
    bool gelezen = false;
    ControleerLeesBreuk(tekst, gelezen);
    ControleerDecimaalTekst(tekst);
    ControleerInvoer(tekst);
    if (const auto x = RefLeesDecimaalAls(tekst, uitgebreid)) {
        ControleerReeel(*x, tekstCijfers, decimalen, tekst);
        ControleerReeel(static_cast<double>(*x), tekstCijfers, decimalen, tekst);
    }
    if (const size_t streep = tekst.find('|'); streep != std::string::npos) {
        bool links = false;
        bool rechts = false;
        const TBreuk p = ControleerLeesBreuk(tekst.substr(0, streep), links);
        const TBreuk q = ControleerLeesBreuk(tekst.substr(streep + 1), rechts);
        if (links && rechts) {
            ControleerRekenen(p, q, tekst);
            ControleerGelijk(p, q);
        }
    }

    // The input as raw bytes.
    if (size >= 4) {
        int32_t n = 0;
        std::memcpy(&n, data, 4);
        ControleerGeheelGetal(n);
    }
    if (size >= 8) {
        double x = 0;
        std::memcpy(&x, data, 8);
        ControleerReeel(x, cijfers, decimalen, "bytes (double)");
    }
    if (size >= 10)
        ControleerReeel(LangReeel(data), cijfers, decimalen, "bytes (long double)");
    if (size >= 16)
        ControleerRecord(Record(data, false));
    if (size >= 32) {
        const TBreuk p = Record(data, true);
        const TBreuk q = Record(data + 16, true);
        ControleerRecord(p);
        ControleerRekenen(p, q, "bytes");
        ControleerGelijk(p, q);
        ControleerGelijk(Record(data, false), Record(data + 16, false));
    }
    return 0;
}
