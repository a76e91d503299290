#include "math/kernel/BreukHlp.h"

#include "math/kernel/Getallen.h"
#include "math/kernel/Wiskhulp.h"

#include <cmath>
#include <limits>

namespace tessar {

namespace {

// Wide enough for every intermediate: a product of three 32-bit magnitudes. The compilers'
// 128-bit integer is an extension; __extension__ says so, so that -Wpedantic stays quiet.
__extension__ typedef __int128 Wijd;

constexpr Wijd grootste = std::numeric_limits<int32_t>::max();

Wijd Abs(Wijd a) { return a < 0 ? -a : a; }

Wijd GgdWijd(Wijd a, Wijd b)
{
    while (b != 0) {
        const Wijd rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

int32_t TekenVan(TBreuk b) { return b.Teken < 0 ? -1 : 1; }

// The improper numerator Teller + Geheel x Noemer.
Wijd Oneigenlijk(TBreuk b) { return Wijd(b.Teller) + Wijd(b.Geheel) * b.Noemer; }

struct WijdeBreuk {
    int32_t teken;
    Wijd geheel, teller, noemer;
};

// The normal form of teken x (g + t / n) for magnitudes g, t, n.
WijdeBreuk NormaalWijd(int32_t teken, Wijd g, Wijd t, Wijd n)
{
    if (n != 0) {
        g += t / n;
        t %= n;
        const Wijd d = GgdWijd(t, n);
        t /= d;
        n /= d;
        if (n == 1) {
            g += t;
            t = 0;
        }
        // Zero has no sign.
        if (g == 0 && t == 0)
            teken = 1;
    }
    return { teken, g, t, n };
}

TBreuk Pas(const WijdeBreuk& w, bool& overloop)
{
    if (w.geheel > grootste || w.teller > grootste || w.noemer > grootste) {
        overloop = true;
        return { w.teken, 0, 0, 0 };
    }
    return { w.teken, int32_t(w.geheel), int32_t(w.teller), int32_t(w.noemer) };
}

// teken x teller / noemer in normal form.
TBreuk Quotient(int32_t teken, Wijd teller, Wijd noemer, bool& overloop)
{
    return Pas(NormaalWijd(teken, 0, Abs(teller), Abs(noemer)), overloop);
}

int32_t ProductTeken(int32_t a, int32_t b) { return a == b ? 1 : -1; }

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

bool Weiger(TBreuk& b)
{
    b.Geheel = 0;
    b.Teller = 0;
    b.Noemer = 1;
    return false;
}

} // namespace

bool LeesBreuk(const std::string& tekst, TBreuk& b)
{
    b = TBreuk {};
    int32_t n = 0;
    // |INT32_MIN| does not fit Geheel; the fraction scan below refuses that text too.
    if (LeesGeheel(tekst, n) && n != std::numeric_limits<int32_t>::min()) {
        b = GetalAlsBreuk(n);
        return true;
    }

    std::string rest = KnipSpaties(tekst);
    if (rest.empty())
        return false;
    if (rest[0] == '-') {
        b.Teken = -1;
        rest = KnipSpaties(rest.substr(1));
    }

    // Fields 1..4: whole part, numerator, a spare field that is read but not used, denominator.
    int64_t veld[6] = {};
    bool gevuld[6] = {};
    int k = 1;
    for (const char c : rest) {
        if (k > 4)
            break;
        if (c == ' ') {
            if (gevuld[k])
                ++k;
        } else if (c == '/') {
            if (k == 1) {
                veld[2] = veld[1];
                gevuld[2] = gevuld[1];
                veld[1] = 0;
                gevuld[1] = false;
                k = 4;
            } else if (k == 2 || k == 3) {
                k = 4;
            } else {
                return Weiger(b);
            }
        } else if (IsCijfer(c)) {
            veld[k] = veld[k] * 10 + (c - '0');
            gevuld[k] = true;
            if (veld[k] > std::numeric_limits<int32_t>::max())
                return Weiger(b);
        } else {
            return Weiger(b);
        }
    }
    if (k > 4 || k == 2)
        return Weiger(b);

    int64_t geheel = veld[1];
    int64_t teller = veld[2];
    int64_t noemer = veld[4];
    if (k == 1) {
        // A lone whole number ('7 ', '- 5') has no fraction part; a lone '-' has no number.
        if (!gevuld[1])
            return Weiger(b);
        noemer = 1;
    } else if (teller == 0 && noemer == 0) {
        // '0/0', '/', '3 /': nothing to reduce by.
        return Weiger(b);
    }
    if (noemer != 0 && noemer < teller) {
        geheel += teller / noemer;
        teller %= noemer;
    }
    // The whole part of the value must fit, as for a whole number: '2147483647 1/1' is 2^31.
    const int64_t heel = noemer == 0 ? geheel : geheel + teller / noemer;
    if (heel > std::numeric_limits<int32_t>::max())
        return Weiger(b);
    const int32_t g = GGD(int32_t(teller), int32_t(noemer));
    if (g != 1) {
        teller /= g;
        noemer /= g;
    }
    b.Geheel = int32_t(geheel);
    b.Teller = int32_t(teller);
    b.Noemer = int32_t(noemer);
    return true;
}

TBreuk Normaliseer(TBreuk b, bool& overloop)
{
    return Pas(NormaalWijd(b.Teken, Abs(b.Geheel), Abs(b.Teller), Abs(b.Noemer)), overloop);
}

TBreuk BreukPlus(TBreuk p, TBreuk q, bool& overloop)
{
    const Wijd teller = TekenVan(p) * Oneigenlijk(p) * q.Noemer + TekenVan(q) * Oneigenlijk(q) * p.Noemer;
    return Quotient(teller < 0 ? -1 : 1, teller, Wijd(p.Noemer) * q.Noemer, overloop);
}

TBreuk BreukMin(TBreuk p, TBreuk q, bool& overloop)
{
    const Wijd teller = TekenVan(p) * Oneigenlijk(p) * q.Noemer - TekenVan(q) * Oneigenlijk(q) * p.Noemer;
    return Quotient(teller < 0 ? -1 : 1, teller, Wijd(p.Noemer) * q.Noemer, overloop);
}

TBreuk BreukMaal(TBreuk p, TBreuk q, bool& overloop)
{
    return Quotient(ProductTeken(TekenVan(p), TekenVan(q)), Oneigenlijk(p) * Oneigenlijk(q),
        Wijd(p.Noemer) * q.Noemer, overloop);
}

bool BreukDeel(TBreuk p, TBreuk q, TBreuk& uitkomst, bool& overloop)
{
    if (BreukTeken(q) == 0)
        return false;
    // p times the reciprocal {q.Teken, 0, q.Noemer, Q}.
    uitkomst = Quotient(ProductTeken(TekenVan(q), TekenVan(p)), Wijd(q.Noemer) * Oneigenlijk(p),
        Oneigenlijk(q) * p.Noemer, overloop);
    return true;
}

TBreuk GetalMaalBreuk(int32_t n, TBreuk b, bool& overloop)
{
    return Quotient(ProductTeken(n < 0 ? -1 : 1, TekenVan(b)), Wijd(n) * Oneigenlijk(b), b.Noemer, overloop);
}

TBreuk GetalAlsBreuk(int32_t n, bool& overloop) { return Pas({ n < 0 ? -1 : 1, Abs(n), 0, 1 }, overloop); }

TBreuk AbsBreuk(TBreuk b)
{
    b.Teken = 1;
    return b;
}

int32_t BreukTeken(TBreuk b) { return b.Geheel == 0 && b.Teller == 0 ? 0 : b.Teken; }

double BreukWaarde(TBreuk b)
{
    if (b.Noemer == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(
        (static_cast<long double>(b.Teller) / b.Noemer + b.Geheel) * static_cast<long double>(b.Teken));
}

TBreuk BreukVanReeel(int32_t n, long double x, bool& overloop)
{
    long double y = AlsReeel6(x);
    const int32_t teken = y < 0 ? -1 : 1;
    const long double geheelDeel = std::trunc(std::fabs(y));
    if (!std::isfinite(y) || geheelDeel > std::numeric_limits<int32_t>::max()) {
        overloop = true;
        return { teken, 0, 0, 0 };
    }
    y = AlsReeel6(std::fabs(y) - geheelDeel);
    // The denominator may pass 32 bits as long as the normalised fraction fits (0,5 with 10 decimals).
    constexpr Wijd grootsteNoemer = 1'000'000'000'000'000'000;
    Wijd noemer = 1;
    for (int32_t i = 0; i < n; ++i) {
        y = AlsReeel6(y * 10);
        noemer *= 10;
        if (noemer > grootsteNoemer) {
            overloop = true;
            return { teken, 0, 0, 0 };
        }
    }
    // y < noemer here, so Round stays within the range of long long.
    return Pas(NormaalWijd(teken, Round(geheelDeel), Round(y), noemer), overloop);
}

bool BreukGelijk(TBreuk p, TBreuk q)
{
    const WijdeBreuk a = NormaalWijd(p.Teken, Abs(p.Geheel), Abs(p.Teller), Abs(p.Noemer));
    const WijdeBreuk b = NormaalWijd(q.Teken, Abs(q.Geheel), Abs(q.Teller), Abs(q.Noemer));
    return a.teken == b.teken && a.geheel == b.geheel && a.teller == b.teller && a.noemer == b.noemer;
}

// The forms without a flag: an overflow shows only as Noemer 0.
TBreuk Normaliseer(TBreuk b)
{
    bool overloop = false;
    return Normaliseer(b, overloop);
}

TBreuk BreukPlus(TBreuk p, TBreuk q)
{
    bool overloop = false;
    return BreukPlus(p, q, overloop);
}

TBreuk BreukMin(TBreuk p, TBreuk q)
{
    bool overloop = false;
    return BreukMin(p, q, overloop);
}

TBreuk BreukMaal(TBreuk p, TBreuk q)
{
    bool overloop = false;
    return BreukMaal(p, q, overloop);
}

bool BreukDeel(TBreuk p, TBreuk q, TBreuk& uitkomst)
{
    bool overloop = false;
    return BreukDeel(p, q, uitkomst, overloop);
}

TBreuk GetalMaalBreuk(int32_t n, TBreuk b)
{
    bool overloop = false;
    return GetalMaalBreuk(n, b, overloop);
}

TBreuk GetalAlsBreuk(int32_t n)
{
    bool overloop = false;
    return GetalAlsBreuk(n, overloop);
}

TBreuk BreukVanReeel(int32_t n, long double x)
{
    bool overloop = false;
    return BreukVanReeel(n, x, overloop);
}

} // namespace tessar
