#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace tessar {

// Rounds to the nearest whole number with halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Values beyond the range of long long saturate; NaN gives 0.
long long Round(long double x);

void Verwissel(int32_t& a, int32_t& b);
double RMax(double a, double b);
int32_t Max(int32_t a, int32_t b);
int32_t Min(int32_t a, int32_t b);

// The text without leading and trailing blanks (the space character only).
std::string KnipSpaties(const std::string& tekst);

// Greatest common divisor by Euclid; GGD(0, b) = b, GGD(0, 0) = 0. Callers pass non-negative values.
int32_t GGD(int32_t a, int32_t b);

// Integer part of x for x >= 0, integer part of x - 1 for x < 0 (so Entier(-2) = -3).
double Entier(double x);

// The uniform random source: Random(n) draws from 0 .. n - 1. Seeded from the clock by the
// screens, or with a fixed seed by tests.
class Toeval {
public:
    Toeval();
    // Seeds from the clock, or with the fixed seed when one is set (tests make runs repeatable so).
    void SeedVanKlok();
    void Seed(uint32_t seed);
    void ZetVasteSeed(uint32_t seed);
    int32_t Random(int32_t n);

private:
    std::mt19937 gen_;
    bool vast_ = false;
    uint32_t vasteSeed_ = 0;
};

// A uniformly drawn whole number from -m to n - 1 - m, never 0.
int32_t RandomNietNul(Toeval& toeval, int32_t n, int32_t m);

} // namespace tessar
