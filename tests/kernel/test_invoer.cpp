/*
 * Checks how one typed text becomes a fraction or a decimal, and which of the two representations
 * the result offers. LeesGetalInvoer returns an empty optional for a refused text. An accepted one
 * may still lack a value, as with 5/0, or have a value but no fraction, as with a decimal too
 * large for TBreuk. Callers therefore test the optional first, and HeeftWaarde and HeeftBreuk
 * after that. DecimaalAlsBreuk is tested separately for the step from decimal to fraction.
 */
#include "math/kernel/Invoer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace tessar {

// Lets GoogleTest show the four fields when a comparison fails; it has to be in the namespace of
// TBreuk to be found.
void PrintTo(const TBreuk& b, std::ostream* os)
{
    *os << "{" << b.Teken << ", " << b.Geheel << ", " << b.Teller << ", " << b.Noemer << "}";
}

namespace {

using Soort = Invoer::Soort;

struct Goed {
    const char* naam;
    const char* tekst;
    InvoerVariant variant;
    // Tells which notation was recognised, not whether the number is whole: '7' is a Breuk in one
    // variant and a Decimaal in the other.
    Soort soort;
    TBreuk breuk;
    double waarde;
};

class GetalInvoerGoed : public testing::TestWithParam<Goed> { };

TEST_P(GetalInvoerGoed, Leest)
{
    const Goed& g = GetParam();
    const auto invoer = LeesGetalInvoer(g.tekst, g.variant);
    // ASSERT and not EXPECT, since the lines below dereference the optional.
    ASSERT_TRUE(invoer.has_value()) << '\'' << g.tekst << '\'';
    EXPECT_EQ(invoer->soort, g.soort);
    EXPECT_EQ(invoer->breuk, g.breuk);
    EXPECT_DOUBLE_EQ(invoer->waarde, g.waarde);
    EXPECT_TRUE(invoer->HeeftWaarde());
    EXPECT_TRUE(invoer->HeeftBreuk());
}

constexpr auto standaard = InvoerVariant::Standaard;
constexpr auto decimaal = InvoerVariant::AllesDecimaal;

// The fraction of a decimal is rounded to five decimals while waarde keeps what was typed:
// '0,33333333' gives 33333/100000 next to 0.33333333. In the standard variant a comma selects the
// decimal reading; with AllesDecimaal a plain '7' is decimal as well, yet '1/2' remains a
// fraction.
INSTANTIATE_TEST_SUITE_P(Teksten, GetalInvoerGoed,
    testing::Values(Goed { "Gemengd", "-1 3/4", standaard, Soort::Breuk, { -1, 1, 3, 4 }, -1.75 },
        Goed { "Geheel", "7", standaard, Soort::Breuk, { 1, 7, 0, 1 }, 7 },
        Goed { "Hex", "$1F", standaard, Soort::Breuk, { 1, 31, 0, 1 }, 31 },
        Goed { "Komma", "-1,75", standaard, Soort::Decimaal, { -1, 1, 3, 4 }, -1.75 },
        Goed { "KommaVooraan", ",75", standaard, Soort::Decimaal, { 1, 0, 3, 4 }, 0.75 },
        Goed { "KommaExponent", "1,5E3", standaard, Soort::Decimaal, { 1, 1500, 0, 1 }, 1500 },
        Goed {
            "DerdeAfgerond", "0,33333333", standaard, Soort::Decimaal, { 1, 0, 33333, 100000 }, 0.33333333 },
        Goed { "DecimaalGeheel", "7", decimaal, Soort::Decimaal, { 1, 7, 0, 1 }, 7 },
        Goed { "DecimaalNaloopSpatie", "7 ", decimaal, Soort::Decimaal, { 1, 7, 0, 1 }, 7 },
        Goed { "DecimaalKomma", "1,5", decimaal, Soort::Decimaal, { 1, 1, 1, 2 }, 1.5 },
        Goed { "DecimaalExponent", "2E1", decimaal, Soort::Decimaal, { 1, 20, 0, 1 }, 20 },
        Goed { "DecimaalBreuk", "1/2", decimaal, Soort::Breuk, { 1, 0, 1, 2 }, 0.5 }),
    [](const testing::TestParamInfo<Goed>& info) { return std::string(info.param.naam); });

struct Fout {
    const char* naam;
    const char* tekst;
    InvoerVariant variant;
};

class GetalInvoerFout : public testing::TestWithParam<Fout> { };

TEST_P(GetalInvoerFout, Weigert)
{
    EXPECT_FALSE(LeesGetalInvoer(GetParam().tekst, GetParam().variant).has_value())
        << '\'' << GetParam().tekst << '\'';
}

// The variant matters for some texts: '1E3' has no comma and fails in the standard rule, while
// AllesDecimaal reads '2E1'. The reverse holds for '$1F', which only the standard rule takes.
// Mixing a comma with a stroke fails in both.
INSTANTIATE_TEST_SUITE_P(Teksten, GetalInvoerFout,
    testing::Values(Fout { "Leeg", "", standaard }, Fout { "DecimaalLeeg", "", decimaal },
        Fout { "Letters", "abc", standaard }, Fout { "DecimaalLetters", "abc", decimaal },
        Fout { "TweeKommas", "1,2,3", standaard }, Fout { "KommaEnStreep", "1,5/2", standaard },
        Fout { "DecimaalKommaEnStreep", "1,5/2", decimaal }, Fout { "ExponentZonderKomma", "1E3", standaard },
        Fout { "TweeGetallen", "1 2", standaard }, Fout { "DecimaalTweeGetallen", "1 2", decimaal },
        Fout { "NulNul", "0/0", standaard }, Fout { "DecimaalNulNul", "0/0", decimaal },
        Fout { "DecimaalHex", "$1F", decimaal }, Fout { "DecimaalGemengd", "1 1", decimaal },
        Fout { "Punt", "1.5", standaard }),
    [](const testing::TestParamInfo<Fout>& info) { return std::string(info.param.naam); });

TEST(GetalInvoer, NoemerNulHeeftGeenWaarde)
{
    for (const auto variant : { standaard, decimaal }) {
        // These are accepted as texts, so the optional is filled, but the zero denominator leaves
        // neither a value nor a usable fraction.
        for (const char* tekst : { "5/0", "3/", "-1 2/0" }) {
            const auto invoer = LeesGetalInvoer(tekst, variant);
            ASSERT_TRUE(invoer.has_value()) << tekst;
            EXPECT_EQ(invoer->soort, Soort::Breuk);
            EXPECT_EQ(invoer->breuk.Noemer, 0);
            EXPECT_FALSE(invoer->HeeftWaarde()) << tekst;
            EXPECT_FALSE(invoer->HeeftBreuk()) << tekst;
            EXPECT_TRUE(std::isnan(invoer->waarde));
        }
    }
    // '1 2 3' reaches LeesBreuk only in the standard rule.
    const auto invoer = LeesGetalInvoer("1 2 3", standaard);
    ASSERT_TRUE(invoer.has_value());
    EXPECT_FALSE(invoer->HeeftWaarde());
}

TEST(GetalInvoer, GroteDecimaalHeeftGeenBreuk)
{
    // The middle text is a whole number that int32_t could hold, but its magnitude 2147483648 does
    // not fit the whole part of a fraction.
    for (const char* tekst : { "99999999999,5", "-2147483648,0", "1,5E20" }) {
        const auto invoer = LeesGetalInvoer(tekst, standaard);
        ASSERT_TRUE(invoer.has_value()) << tekst;
        EXPECT_EQ(invoer->soort, Soort::Decimaal);
        EXPECT_TRUE(invoer->HeeftWaarde());
        EXPECT_FALSE(invoer->HeeftBreuk()) << tekst;
        EXPECT_EQ(invoer->breuk.Noemer, 0);
    }
    const auto invoer = LeesGetalInvoer("-99999999999,5", standaard);
    ASSERT_TRUE(invoer.has_value());
    EXPECT_EQ(invoer->waarde, -99999999999.5);
    // The sign is still set in a fraction that did not fit, next to the denominator 0.
    EXPECT_EQ(invoer->breuk.Teken, -1);
}

TEST(DecimaalAlsBreuk, VijfDecimalen)
{
    EXPECT_EQ(DecimaalAlsBreuk(-1.75), (TBreuk { -1, 1, 3, 4 }));
    // Scaled by 100000 this is 0.4 and rounds to 0; the 0.000006 below is 0.6 and rounds to
    // 1/100000.
    EXPECT_EQ(DecimaalAlsBreuk(0.000004), (TBreuk { 1, 0, 0, 1 }));
    EXPECT_EQ(DecimaalAlsBreuk(0.000006), (TBreuk { 1, 0, 1, 100000 }));
    // Out of range gives no record at all here, whereas BreukVanReeel returns one with denominator
    // 0.
    EXPECT_EQ(DecimaalAlsBreuk(99999999999.5), std::nullopt);
    EXPECT_EQ(DecimaalAlsBreuk(1e300), std::nullopt);
    EXPECT_EQ(DecimaalAlsBreuk(std::nan("")), std::nullopt);
}

} // namespace
} // namespace tessar
