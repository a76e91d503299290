/*
 * Checks the conversions between text and numbers, and the rounding of reals to 40 significant
 * bits. The readers return a bool and write their output argument only on success, which the tests
 * prove by starting from 12345. Decimals use a comma in both directions, whatever the C locale
 * says, so the text that AlgemeenFormaat and KortsteDecimaal write for finite values follows the
 * notation LeesDecimaal reads. Most cases are table rows run through parameterised suites, with
 * separate suites for accepted and refused texts.
 */
#include "math/kernel/Getallen.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace tessar {
namespace {

template <typename T> struct Geval {
    const char* naam;
    const char* tekst;
    // The suites for refused texts fill in 0 and do not compare with it; they check that the
    // output kept its old value.
    T verwacht;
};

// Works for any row type with a naam member, so it serves Geval as well as Formaat further down.
template <typename T> std::string Naam(const testing::TestParamInfo<T>& info) { return info.param.naam; }

// ---- LeesGeheel ----

class LeesGeheelGoed : public testing::TestWithParam<Geval<int32_t>> { };

TEST_P(LeesGeheelGoed, Leest)
{
    // No row expects 12345, so a reader that returns true without writing is caught.
    int32_t n = 12345;
    EXPECT_TRUE(LeesGeheel(GetParam().tekst, n)) << '\'' << GetParam().tekst << '\'';
    EXPECT_EQ(n, GetParam().verwacht);
}

// The sign comes before the dollar, so '-$10' is -16. Unlike LeesBreuk, this reader takes
// -2147483648, because it keeps no separate magnitude.
INSTANTIATE_TEST_SUITE_P(Teksten, LeesGeheelGoed,
    testing::Values(Geval<int32_t> { "Cijfers", "7", 7 }, Geval<int32_t> { "VoorloopSpaties", "  7", 7 },
        Geval<int32_t> { "Min", "-7", -7 }, Geval<int32_t> { "Plus", "+7", 7 },
        Geval<int32_t> { "VoorloopNullen", "007", 7 }, Geval<int32_t> { "MinNul", "-0", 0 },
        Geval<int32_t> { "Hex", "$1F", 31 }, Geval<int32_t> { "HexKlein", "$ff", 255 },
        Geval<int32_t> { "HexMin", "-$10", -16 },
        Geval<int32_t> { "HexGrootste", "$7FFFFFFF", std::numeric_limits<int32_t>::max() },
        Geval<int32_t> { "Grootste", "2147483647", std::numeric_limits<int32_t>::max() },
        Geval<int32_t> { "Kleinste", "-2147483648", std::numeric_limits<int32_t>::min() }),
    Naam<Geval<int32_t>>);

class LeesGeheelFout : public testing::TestWithParam<Geval<int>> { };

TEST_P(LeesGeheelFout, Weigert)
{
    int32_t n = 12345;
    EXPECT_FALSE(LeesGeheel(GetParam().tekst, n)) << '\'' << GetParam().tekst << '\'';
    EXPECT_EQ(n, 12345);
}

// Leading spaces are allowed but trailing ones are not. Hexadecimal digits give a magnitude and do
// not wrap to a negative number: '$FFFFFFFF' is 4294967295, hence too large, and not -1.
INSTANTIATE_TEST_SUITE_P(Teksten, LeesGeheelFout,
    testing::Values(Geval<int> { "Leeg", "", 0 }, Geval<int> { "Spatie", " ", 0 },
        Geval<int> { "NaloopSpatie", "7 ", 0 }, Geval<int> { "MinSpatie", "- 7", 0 },
        Geval<int> { "AlleenTeken", "-", 0 }, Geval<int> { "DubbelTeken", "+-7", 0 },
        Geval<int> { "AlleenDollar", "$", 0 }, Geval<int> { "HexFout", "$G", 0 },
        Geval<int> { "HexZonderDollar", "1F", 0 }, Geval<int> { "NulX", "0x1F", 0 },
        Geval<int> { "TeGroot", "2147483648", 0 }, Geval<int> { "TeKlein", "-2147483649", 0 },
        Geval<int> { "HexTeGroot", "$80000000", 0 }, Geval<int> { "HexNietGewikkeld", "$FFFFFFFF", 0 },
        Geval<int> { "VeelCijfers", "99999999999999999999999", 0 }, Geval<int> { "Komma", "1,5", 0 },
        Geval<int> { "Exponent", "1E3", 0 }, Geval<int> { "Tab", "\t7", 0 }),
    Naam<Geval<int>>);

// ---- LeesDecimaal ----

class LeesDecimaalGoed : public testing::TestWithParam<Geval<double>> { };

TEST_P(LeesDecimaalGoed, Leest)
{
    double x = 12345;
    EXPECT_TRUE(LeesDecimaal(GetParam().tekst, x)) << '\'' << GetParam().tekst << '\'';
    // Compared exactly, without tolerance: the reader has to give the same double as the compiler
    // does for the literal.
    EXPECT_EQ(x, GetParam().verwacht);
    long double lang = 12345;
    EXPECT_TRUE(LeesDecimaal(GetParam().tekst, lang));
    // The same text goes through the long double overload, and narrowing its result must give the
    // same double.
    EXPECT_EQ(static_cast<double>(lang), GetParam().verwacht);
}

// Digits may be missing on one side of the comma, as in ',75' and '1,'. '0,0E-9999' is a true zero
// and is accepted, whereas a nonzero number that rounds to 0 is refused.
INSTANTIATE_TEST_SUITE_P(Teksten, LeesDecimaalGoed,
    testing::Values(Geval<double> { "Komma", "0,75", 0.75 }, Geval<double> { "KommaVooraan", ",75", 0.75 },
        Geval<double> { "KommaAchteraan", "1,", 1.0 }, Geval<double> { "Min", "-1,75", -1.75 },
        Geval<double> { "Plus", "+2,5", 2.5 }, Geval<double> { "Geheel", "45", 45.0 },
        Geval<double> { "NulKomma", "45,0", 45.0 }, Geval<double> { "VoorloopNullen", "007,50", 7.5 },
        Geval<double> { "Exponent", "1,5E3", 1500.0 }, Geval<double> { "ExponentKlein", "1,5e-3", 0.0015 },
        Geval<double> { "ExponentPlus", "2E+2", 200.0 }, Geval<double> { "KommaExponent", ",5E1", 5.0 },
        Geval<double> { "VoorloopSpaties", "  3,5", 3.5 }, Geval<double> { "NaloopSpaties", "3,5  ", 3.5 },
        Geval<double> { "Tiende", "0,1", 0.1 }, Geval<double> { "SubnormaalDouble", "1E-310", 1E-310 },
        Geval<double> { "NulDiepeExponent", "0,0E-9999", 0.0 }),
    Naam<Geval<double>>);

class LeesDecimaalFout : public testing::TestWithParam<Geval<int>> { };

TEST_P(LeesDecimaalFout, Weigert)
{
    double x = 12345;
    EXPECT_FALSE(LeesDecimaal(GetParam().tekst, x)) << '\'' << GetParam().tekst << '\'';
    EXPECT_EQ(x, 12345);
}

// Includes forms that the C function strtod would accept, such as 'inf', 'nan' and '0x1p3'. Spaces
// may surround a number but not split it, so '1,5 E3' fails, and a tab does not count as a space.
INSTANTIATE_TEST_SUITE_P(Teksten, LeesDecimaalFout,
    testing::Values(Geval<int> { "Leeg", "", 0 }, Geval<int> { "Spatie", " ", 0 },
        Geval<int> { "AlleenKomma", ",", 0 }, Geval<int> { "AlleenMin", "-", 0 },
        Geval<int> { "TweeKommas", "1,2,3", 0 }, Geval<int> { "Punt", "1.5", 0 },
        Geval<int> { "ExponentZonderCijfers", "1,5E", 0 }, Geval<int> { "ExponentZonderGetal", "E5", 0 },
        Geval<int> { "KommaExponentZonderCijfers", ",E5", 0 }, Geval<int> { "SpatieVoorE", "1,5 E3", 0 },
        Geval<int> { "MinSpatie", "- 1,5", 0 }, Geval<int> { "DubbelMin", "--1", 0 },
        Geval<int> { "BinnenSpatie", "1 5", 0 }, Geval<int> { "Letters", "abc", 0 },
        Geval<int> { "Achtervoegsel", "1,5x", 0 }, Geval<int> { "Inf", "inf", 0 },
        Geval<int> { "Nan", "nan", 0 }, Geval<int> { "Hex", "0x1p3", 0 }, Geval<int> { "Dollar", "$1F", 0 },
        Geval<int> { "Breuk", "1/2", 0 }, Geval<int> { "TeGroot", "1E5000", 0 },
        Geval<int> { "Tab", "1,5\t", 0 }),
    Naam<Geval<int>>);

// The long double reader follows the same rule: subnormal values are read, only values that
// round to 0 or beyond the largest are refused.
class LeesDecimaalLang : public testing::TestWithParam<Geval<long double>> { };

TEST_P(LeesDecimaalLang, Leest)
{
    long double x = 12345;
    EXPECT_TRUE(LeesDecimaal(GetParam().tekst, x)) << '\'' << GetParam().tekst << '\'';
    EXPECT_EQ(x, GetParam().verwacht);
}

// The limits are those of the 80-bit extended format. Its smallest subnormal is about 3.645E-4951,
// so '3,6E-4951' rounds to exactly that value. On a platform where long double is no wider than
// double these rows do not hold.
INSTANTIATE_TEST_SUITE_P(Teksten, LeesDecimaalLang,
    testing::Values(Geval<long double> { "SubnormaalLang", "1E-4940", 1E-4940L },
        Geval<long double> {
            "KleinsteSubnormaalLang", "3,6E-4951", std::numeric_limits<long double>::denorm_min() },
        Geval<long double> { "BuitenDoubleBereik", "1E-400", 1E-400L },
        Geval<long double> {
            "GrootsteLang", "1,18973149535723176502E4932", std::numeric_limits<long double>::max() }),
    Naam<Geval<long double>>);

class LeesDecimaalLangFout : public testing::TestWithParam<Geval<int>> { };

TEST_P(LeesDecimaalLangFout, Weigert)
{
    long double x = 12345;
    EXPECT_FALSE(LeesDecimaal(GetParam().tekst, x)) << '\'' << GetParam().tekst << '\'';
    EXPECT_EQ(x, 12345);
}

// 1.8E-4951 lies just below half the smallest subnormal, about 1.823E-4951, and so rounds to 0.
// 1.2E4932 lies above the largest value, about 1.1897E4932.
INSTANTIATE_TEST_SUITE_P(Teksten, LeesDecimaalLangFout,
    testing::Values(Geval<int> { "RondtNaarNul", "1,8E-4951", 0 }, Geval<int> { "TeGroot", "1,2E4932", 0 },
        Geval<int> { "Letters", "abc", 0 }),
    Naam<Geval<int>>);

TEST(LeesDecimaal, HangtNietAfVanLocale)
{
    // The C library's own separator here is the point; the comma still is the only one.
    const char* oud = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string that oud points to.
    const std::string bewaard = oud ? oud : "C";
    std::setlocale(LC_NUMERIC, "C");
    double x = 0;
    EXPECT_TRUE(LeesDecimaal("2,5", x));
    EXPECT_EQ(x, 2.5);
    EXPECT_FALSE(LeesDecimaal("2.5", x));
    EXPECT_EQ(AlgemeenFormaat(2.5, 5), "2,5");
    // Puts the locale back for later tests in the same process. The checks above use EXPECT and
    // not ASSERT, so a failing one still reaches this line.
    std::setlocale(LC_NUMERIC, bewaard.c_str());
}

// ---- AlgemeenFormaat and KortsteDecimaal ----

struct Formaat {
    const char* naam;
    long double x;
    // The number of significant digits, not decimals: 57.5288 with 4 gives '57,53'. A 0 works as
    // 1, and a third asked for with 18 digits still shows 15.
    int cijfers;
    const char* tekst;
};

class AlgemeenFormaatTabel : public testing::TestWithParam<Formaat> { };

TEST_P(AlgemeenFormaatTabel, Schrijft)
{
    EXPECT_EQ(AlgemeenFormaat(GetParam().x, GetParam().cijfers), GetParam().tekst);
}

// Halves go away from zero, so -2.5 gives '-3'. 0.15 gives '0,2' although the stored double is
// slightly below 0.15. At 15 digits a half goes to even instead: 100000000000000.5 ends in 0 and
// 100000000000001.5 in 2. The exponent form starts when the rounded number needs more whole digits
// than allowed: 9999.96 becomes '10000' with 5 digits, but 99999.7 becomes 100000 and is written
// '1E5'. Small values switch too, between 0.00001 and 0.0000015.
INSTANTIATE_TEST_SUITE_P(Waarden, AlgemeenFormaatTabel,
    testing::Values(Formaat { "Breuk", 1.0L + 4.0L / 7.0L, 4, "1,571" },
        Formaat { "Hoek", 57.528807709L, 4, "57,53" }, Formaat { "Geheel", 45, 4, "45" },
        Formaat { "Negatief", -5.5, 5, "-5,5" }, Formaat { "MinNegen", -9, 5, "-9" },
        Formaat { "Nul", 0, 5, "0" }, Formaat { "MinNul", -0.0L, 5, "0" },
        Formaat { "Tweederde", 2.0L / 3.0L, 4, "0,6667" }, Formaat { "HelftOmhoog", 0.125, 2, "0,13" },
        Formaat { "HelftOmlaagNegatief", -2.5, 1, "-3" }, Formaat { "DoubleHelft", 0.15, 1, "0,2" },
        Formaat { "Overdracht", 9999.96, 5, "10000" }, Formaat { "OverdrachtExponent", 99999.7, 5, "1E5" },
        Formaat { "TeveelCijfers", 123456, 5, "1,2346E5" },
        Formaat { "PrecieszoveelCijfers", 12345, 5, "12345" }, Formaat { "Klein", 0.00001, 4, "0,00001" },
        Formaat { "TeKlein", 0.0000015, 4, "1,5E-6" }, Formaat { "Groot", 1e20, 15, "1E20" },
        Formaat { "Ruis", 0.1 + 0.2, 15, "0,3" }, Formaat { "Derde", 1.0 / 3.0, 15, "0,333333333333333" },
        Formaat { "MinderDanEen", 0.5, 0, "0,5" }, Formaat { "ZeventienCijfers", 0.15, 17, "0,15" },
        Formaat { "AchttienCijfersDerde", 1.0L / 3.0L, 18, "0,333333333333333" },
        Formaat { "AchttienCijfersGeheel", 1e17, 18, "100000000000000000" },
        Formaat { "VijftienHelftEven", 100000000000000.5L, 15, "100000000000000" },
        Formaat { "VijftienHelftEvenOmhoog", 100000000000001.5L, 15, "100000000000002" },
        Formaat { "Nan", std::numeric_limits<long double>::quiet_NaN(), 4, "NAN" },
        Formaat { "Oneindig", -std::numeric_limits<long double>::infinity(), 4, "-INF" }),
    Naam<Formaat>);

TEST(KortsteDecimaal, Voorbeelden)
{
    EXPECT_EQ(KortsteDecimaal(0.1), "0,1");
    EXPECT_EQ(KortsteDecimaal(2), "2");
    EXPECT_EQ(KortsteDecimaal(-0.25), "-0,25");
    EXPECT_EQ(KortsteDecimaal(1e-7), "1E-7");
    // Shortest still means at most 15 significant digits, so the tail 345678 is rounded to 346 and
    // this text does not read back to the same double.
    EXPECT_EQ(KortsteDecimaal(123456789012345678.0), "1,23456789012346E17");
    EXPECT_EQ(KortsteDecimaal(-1.75), "-1,75");
}

TEST(GeheelTekst, Schrijft)
{
    EXPECT_EQ(GeheelTekst(-5), "-5");
    // The minimum has no positive counterpart in int32_t, so negating it first in that type would
    // overflow.
    EXPECT_EQ(GeheelTekst(std::numeric_limits<int32_t>::min()), "-2147483648");
}

// ---- AlsReeel6 ----

TEST(AlsReeel6, HoudtWaardenVanVeertigBits)
{
    // 1 + 2^-39 needs exactly 40 bits, from 2^0 down to 2^-39, and 2^-128 is the smallest power of
    // two that is kept.
    for (const double x : { 1.75, 0.5, -100000.0, 1.0 + std::ldexp(1.0, -39), std::ldexp(1.0, -128) })
        EXPECT_EQ(AlsReeel6(x), x) << x;
}

TEST(AlsReeel6, RondtAfOpVeertigBits)
{
    const double r = AlsReeel6(0.1);
    EXPECT_NE(r, 0.1);
    // Values from 2^-4 up to 2^-3 have a step of 2^-43 at 40 bits, so rounding to nearest is off
    // by at most half of that, 2^-44.
    EXPECT_LE(std::fabs(r - 0.1), std::ldexp(1.0, -44));
    // 0.1 = 0.8 x 2^-3: 40 significant bits make it a whole multiple of 2^-43.
    const double schaal = std::ldexp(r, 43);
    EXPECT_EQ(schaal, std::trunc(schaal));
    // A rounded value must be a fixed point, so applying the function again changes nothing.
    EXPECT_EQ(AlsReeel6(r), r);
}

TEST(AlsReeel6, HelftNaarEven)
{
    EXPECT_EQ(AlsReeel6(1.0 + std::ldexp(1.0, -40)), 1.0);
    // This is the middle between 1 + 2^-39, whose last bit is odd, and 1 + 2^-38, whose last bit
    // is even, so it goes up where the previous case went down.
    EXPECT_EQ(AlsReeel6(1.0 + 3 * std::ldexp(1.0, -40)), 1.0 + std::ldexp(1.0, -38));
    EXPECT_EQ(AlsReeel6(-(1.0 + 3 * std::ldexp(1.0, -40))), -(1.0 + std::ldexp(1.0, -38)));
}

TEST(AlsReeel6, Bereik)
{
    // Half the smallest value kept becomes 0 and is not rounded up to 2^-128.
    EXPECT_EQ(AlsReeel6(std::ldexp(1.0L, -129)), 0.0);
    EXPECT_EQ(AlsReeel6(1e-40L), 0.0);
    EXPECT_TRUE(std::isfinite(AlsReeel6(1e38L)));
    // The range ends below 2^127, about 1.7E38, so the 1E38 above is still finite.
    EXPECT_EQ(AlsReeel6(std::ldexp(1.0L, 127)), std::numeric_limits<double>::infinity());
    EXPECT_EQ(AlsReeel6(-1e39L), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(AlsReeel6(std::numeric_limits<long double>::quiet_NaN())));
    // Extended values round once, straight to 40 bits.
    EXPECT_EQ(AlsReeel6(1.0L + std::ldexp(1.0L, -40) + std::ldexp(1.0L, -60)), 1.0 + std::ldexp(1.0, -39));
}

} // namespace
} // namespace tessar
