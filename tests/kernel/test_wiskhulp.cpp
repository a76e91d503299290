/*
 * Pins the results of the small integer, rounding, trimming and random helpers where they are
 * easiest to get wrong: zero operands, negative values, exact halves and input beyond the result
 * type. The plain helpers are called directly with literals. The random ones draw from a Toeval
 * object that each test seeds itself, so the counted outcomes repeat from run to run.
 */
#include "math/kernel/Wiskhulp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace tessar {
namespace {

TEST(GGD, Euclides)
{
    EXPECT_EQ(GGD(12, 18), 6);
    EXPECT_EQ(GGD(18, 12), 6);
    EXPECT_EQ(GGD(7, 0), 7);
    EXPECT_EQ(GGD(0, 7), 7);
    EXPECT_EQ(GGD(0, 0), 0);
    EXPECT_EQ(GGD(17, 5), 1);
    EXPECT_EQ(GGD(2147483647, 2147483647), 2147483647);
}

TEST(Entier, RondtNaarBenedenMetMinEen)
{
    EXPECT_EQ(Entier(2.7), 2.0);
    EXPECT_EQ(Entier(0), 0.0);
    EXPECT_EQ(Entier(-0.5), -1.0);
    // Fits cutting toward zero and then taking one off: -2.5 becomes -2, then -3.
    EXPECT_EQ(Entier(-2.5), -3.0);
    // A whole negative value also drops by one.
    EXPECT_EQ(Entier(-2), -3.0);
    EXPECT_EQ(Entier(-3), -4.0);
}

TEST(KnipSpaties, AlleenBuitensteSpaties)
{
    EXPECT_EQ(KnipSpaties("  a b  "), "a b");
    EXPECT_EQ(KnipSpaties("   "), "");
    EXPECT_EQ(KnipSpaties(""), "");
    EXPECT_EQ(KnipSpaties("x"), "x");
    // Only the space character is a blank.
    EXPECT_EQ(KnipSpaties("\tx "), "\tx");
}

TEST(Round, HelftNaarEven)
{
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(-3.5), -4);
    EXPECT_EQ(Round(2.6), 3);
    EXPECT_EQ(Round(-2.4), -2);
}

TEST(Round, BuitenBereikVerzadigt)
{
    EXPECT_EQ(Round(1e30L), std::numeric_limits<long long>::max());
    EXPECT_EQ(Round(-1e30L), std::numeric_limits<long long>::min());
    EXPECT_EQ(Round(std::numeric_limits<long double>::quiet_NaN()), 0);
    // This is -2^63, exactly the smallest long long, so it is still in range, unlike the two 1e30
    // values.
    EXPECT_EQ(Round(-0x1p63L), std::numeric_limits<long long>::min());
}

TEST(MaxMin, Kiezen)
{
    EXPECT_EQ(Max(-3, 2), 2);
    EXPECT_EQ(Min(-3, 2), -3);
    EXPECT_EQ(RMax(1.5, -2.0), 1.5);
    int32_t a = 1, b = 2;
    Verwissel(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(Toeval, VasteSeedHerhaalt)
{
    Toeval een, twee;
    een.Seed(42);
    twee.Seed(42);
    for (int i = 0; i < 100; ++i) {
        // Draw once from each generator per pass; an extra draw from one would put the sequences
        // out of step.
        const int32_t r = een.Random(10);
        EXPECT_EQ(r, twee.Random(10));
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 10);
    }
    EXPECT_EQ(een.Random(1), 0);
}

TEST(RandomNietNul, DrieEenAlleenPlusMinEen)
{
    Toeval toeval;
    toeval.Seed(7);
    constexpr int trekkingen = 20000;
    int plus = 0;
    for (int i = 0; i < trekkingen; ++i) {
        const int32_t r = RandomNietNul(toeval, 3, 1);
        ASSERT_TRUE(r == 1 || r == -1) << r;
        plus += r == 1;
    }
    // Each half: 10000 with a standard deviation of about 71.
    EXPECT_NEAR(plus, trekkingen / 2, 500);
}

TEST(RandomNietNul, BereikZonderNul)
{
    Toeval toeval;
    toeval.Seed(11);
    std::map<int32_t, int> gezien;
    for (int i = 0; i < 5000; ++i)
        ++gezien[RandomNietNul(toeval, 21, 10)];
    // The numbers -10 to 10 are 21 values, and 20 without zero. At about 250 draws per value, a
    // missing one is very unlikely.
    EXPECT_EQ(gezien.size(), 20u);
    EXPECT_EQ(gezien.count(0), 0u);
    EXPECT_EQ(gezien.begin()->first, -10);
    EXPECT_EQ(gezien.rbegin()->first, 10);
}

} // namespace
} // namespace tessar
