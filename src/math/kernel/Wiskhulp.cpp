/*
 * Small numeric and text helpers, plus a random source whose seeding can be pinned. The free
 * functions keep no state of their own; in Toeval a fixed seed, once set, also governs every later
 * SeedVanKlok, which then restarts the same sequence.
 */
#include "math/kernel/Wiskhulp.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tessar {

long long Round(long double x)
{
    // rint follows the default rounding mode, which rounds halves to even.
    const long double r = std::rint(x);
    // Beyond the range of long long (and for NaN) the conversion would be undefined: saturate.
    if (std::isnan(r))
        return 0;
    // 2^63 is exact in floating point, whereas the largest long long, 2^63 - 1, need not be. -2^63
    // itself still fits, hence the strict comparison below.
    if (r >= 0x1p63L)
        return std::numeric_limits<long long>::max();
    if (r < -0x1p63L)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

void Verwissel(int32_t& a, int32_t& b)
{
    const int32_t t = a;
    a = b;
    b = t;
}

double RMax(double a, double b) { return a > b ? a : b; }
int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }

std::string KnipSpaties(const std::string& tekst)
{
    const auto begin = tekst.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    const auto end = tekst.find_last_not_of(' ');
    return tekst.substr(begin, end - begin + 1);
}

int32_t GGD(int32_t a, int32_t b)
{
    // The argument with the larger magnitude starts as r (a when equal).
    int64_t r = a;
    // In 64 bits INT32_MIN % -1 is defined; in 32 bits its quotient would overflow.
    int64_t c = b;
    if (std::llabs(b) > std::llabs(a)) {
        r = b;
        c = a;
    }
    while (c != 0) {
        const int64_t rest = r % c;
        r = c;
        c = rest;
    }
    return static_cast<int32_t>(r);
}

double Entier(double x)
{
    if (x >= 0)
        return std::trunc(x);
    return std::trunc(x - 1);
}

Toeval::Toeval() { SeedVanKlok(); }

void Toeval::SeedVanKlok()
{
    if (vast_) {
        gen_.seed(vasteSeed_);
        return;
    }
    gen_.seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void Toeval::Seed(uint32_t seed) { gen_.seed(seed); }

void Toeval::ZetVasteSeed(uint32_t seed)
{
    vast_ = true;
    vasteSeed_ = seed;
    gen_.seed(seed);
}

int32_t Toeval::Random(int32_t n)
{
    // The distribution needs a lower bound no greater than n - 1.
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(gen_);
}

int32_t RandomNietNul(Toeval& toeval, int32_t n, int32_t m)
{
    int32_t r;
    // Drawing again keeps the remaining values equally likely. Some outcome must differ from 0:
    // with n = 1 and m = 0 the loop would never end.
    do {
        r = toeval.Random(n) - m;
    } while (r == 0);
    return r;
}

} // namespace tessar
