/*
 * Exercises the TBreuk functions by feeding them texts, records or reals and comparing the
 * resulting record with a literal. A record lists sign, whole part, numerator and denominator in
 * that order. LeesBreuk turns text into such a record, Normaliseer brings it to normal form, and
 * the arithmetic, comparison and conversion tests work on the result. A denominator of 0 marks a
 * value that cannot be expressed, whether it came from a text such as 5/0 or from overflow. The
 * overflow flag is shared between calls and only gets raised, so tests clear it themselves.
 */
#include "math/kernel/BreukHlp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace tessar {

// Stays outside the unnamed namespace below, because GoogleTest finds PrintTo through
// argument-dependent lookup in the namespace of TBreuk.
void PrintTo(const TBreuk& b, std::ostream* os)
{
    *os << "{" << b.Teken << ", " << b.Geheel << ", " << b.Teller << ", " << b.Noemer << "}";
}

namespace {

constexpr int32_t maxInt = std::numeric_limits<int32_t>::max();
// Its magnitude, 2147483648, is one more than maxInt, so it cannot be stored as a positive whole
// part next to a separate sign.
constexpr int32_t minInt = std::numeric_limits<int32_t>::min();

struct Tekst {
    // Becomes the suffix of the test name, so it must be unique within the suite and hold only
    // letters and digits.
    const char* naam;
    const char* tekst;
    TBreuk verwacht;
};

std::string Naam(const testing::TestParamInfo<Tekst>& info) { return info.param.naam; }

// ---- LeesBreuk: accepted texts ----

class LeesBreukGoed : public testing::TestWithParam<Tekst> { };

TEST_P(LeesBreukGoed, GeeftRecord)
{
    // A 7 is no valid sign and occurs in no expected Teller or Noemer, so a field that LeesBreuk
    // leaves unwritten there makes the comparison fail.
    TBreuk b { 7, 7, 7, 7 };
    EXPECT_TRUE(LeesBreuk(GetParam().tekst, b)) << '\'' << GetParam().tekst << '\'';
    EXPECT_EQ(b, GetParam().verwacht) << '\'' << GetParam().tekst << '\'';
}

// The fraction is reduced and its excess moves to the whole part: '1 5/3' is 8/3, so 2 2/3. An
// exact one stays a fraction, so '4/4' gives 1/1 with whole part 0. An empty numerator counts as
// 0, which makes '3 /4' plain 3. With three numbers before the stroke the third is dropped: '1 2
// 3/4' reads as 1 2/4, so 1 1/2. A missing denominator is stored as 0, and reduction then turns
// 5/0 into 1/0. The minus of '-0' disappears, but that of '-0 1/2' is kept.
INSTANTIATE_TEST_SUITE_P(Teksten, LeesBreukGoed,
    testing::Values(Tekst { "Geheel", "7", { 1, 7, 0, 1 } }, Tekst { "Negatief", "-7", { -1, 7, 0, 1 } },
        Tekst { "VoorloopSpatie", " 7", { 1, 7, 0, 1 } }, Tekst { "NaloopSpatie", "7 ", { 1, 7, 0, 1 } },
        Tekst { "PlusGeheel", "+5", { 1, 5, 0, 1 } }, Tekst { "MinNulIsNul", "-0", { 1, 0, 0, 1 } },
        Tekst { "Hex", "$1F", { 1, 31, 0, 1 } }, Tekst { "HexNegatief", "-$1f", { -1, 31, 0, 1 } },
        Tekst { "GrootsteGeheel", "2147483647", { 1, maxInt, 0, 1 } },
        Tekst { "KleinsteGeheel", "-2147483647", { -1, maxInt, 0, 1 } },
        Tekst { "GemengdNegatief", "-1 3/4", { -1, 1, 3, 4 } },
        Tekst { "OneigenlijkNegatief", "-7/4", { -1, 1, 3, 4 } },
        Tekst { "GemengdOneigenlijk", "1 5/3", { 1, 2, 2, 3 } },
        Tekst { "Vereenvoudigd", "6/4", { 1, 1, 1, 2 } },
        Tekst { "MinNulGemengd", "-0 1/2", { -1, 0, 1, 2 } },
        Tekst { "VierVierdeNietOpgevouwen", "4/4", { 1, 0, 1, 1 } },
        Tekst { "AlleenNoemer", "/5", { 1, 0, 0, 1 } }, Tekst { "SpatieVoorStreep", "3 /4", { 1, 3, 0, 1 } },
        Tekst { "TellerSpatieStreep", "1 2 /4", { 1, 1, 1, 2 } },
        Tekst { "ReserveveldVervalt", "1 2 3/4", { 1, 1, 1, 2 } },
        Tekst { "VierVelden", "1 2 3 4", { 1, 1, 1, 2 } }, Tekst { "SpatieNaStreep", "1/ 2", { 1, 0, 1, 2 } },
        Tekst { "MinSpatie", "- 5", { -1, 5, 0, 1 } },
        Tekst { "VeelSpaties", "  -  2   1/2  ", { -1, 2, 1, 2 } },
        Tekst { "NulTeller", "0 0/7", { 1, 0, 0, 1 } }, Tekst { "NoemerNul", "5/0", { 1, 0, 1, 0 } },
        Tekst { "NoemerOntbreekt", "3/", { 1, 0, 1, 0 } },
        Tekst { "DrieVeldenZonderStreep", "1 2 3", { 1, 1, 1, 0 } },
        Tekst { "GeheelRandMetBreuk", "2147483646 3/2", { 1, maxInt, 1, 2 } },
        Tekst { "GrootsteGeheelMetHelft", "2147483647 1/2", { 1, maxInt, 1, 2 } },
        Tekst { "GrootsteGeheelNoemerNul", "2147483647 5/0", { 1, maxInt, 1, 0 } }),
    Naam);

// ---- LeesBreuk: refused texts; the record holds zero with the sign found so far ----

struct Fout {
    const char* naam;
    const char* tekst;
    // It is -1 for the texts that open with a minus, even if nothing valid follows; the inner
    // minus of '5-3' leaves it at 1.
    int32_t teken;
};

class LeesBreukFout : public testing::TestWithParam<Fout> { };

TEST_P(LeesBreukFout, WeigertMetNulRecord)
{
    // A refusal must overwrite this record too, so callers cannot count on their old value
    // surviving a failed read.
    TBreuk b { 7, 7, 7, 7 };
    EXPECT_FALSE(LeesBreuk(GetParam().tekst, b)) << '\'' << GetParam().tekst << '\'';
    EXPECT_EQ(b, (TBreuk { GetParam().teken, 0, 0, 1 })) << '\'' << GetParam().tekst << '\'';
}

// The limits apply to the fields as well as to the total. '1 2 99999999999/4' fails on the third
// number although that one would be dropped, and '2147483647 1/1' fails because it adds up to
// 2147483648. '-2147483648' fails for the same magnitude, although int32_t could hold it with its
// sign. A denominator of 0 is refused only together with a numerator of 0. A trailing space is
// accepted after decimal digits but not after hexadecimal ones.
INSTANTIATE_TEST_SUITE_P(Teksten, LeesBreukFout,
    testing::Values(Fout { "Leeg", "", 1 }, Fout { "AlleenSpaties", "   ", 1 },
        Fout { "TweeGetallen", "1 2", 1 }, Fout { "TweeStrepen", "3/4/5", 1 }, Fout { "Komma", "1,5", 1 },
        Fout { "Punt", "1.5", 1 }, Fout { "PlusSpatie", "+ 5", 1 }, Fout { "DubbelMin", "--5", -1 },
        Fout { "BinnenMin", "5-3", 1 }, Fout { "Letters", "abc", 1 }, Fout { "MinLetters", "-abc", -1 },
        Fout { "Tab", "1\t2", 1 }, Fout { "NaNoemer", "1/2 3", 1 }, Fout { "AlleenMin", "-", -1 },
        Fout { "NulNul", "0/0", 1 }, Fout { "NulNulGemengd", "-3 0/0", -1 }, Fout { "AlleenStreep", "/", 1 },
        Fout { "GeheelSpatieStreep", "3 /", 1 }, Fout { "HexZonderCijfers", "$", 1 },
        Fout { "HexMetSpatie", "$1F ", 1 }, Fout { "VeldTeGroot", "99999999999", 1 },
        Fout { "NetTeGroot", "2147483648", 1 }, Fout { "KleinsteInt", "-2147483648", -1 },
        Fout { "TellerTeGroot", "1 99999999999/2", 1 }, Fout { "ReserveveldTeGroot", "1 2 99999999999/4", 1 },
        Fout { "GeheelLooptOver", "2147483647 3/2", 1 }, Fout { "GemengdEenEenTeGroot", "2147483647 1/1", 1 },
        Fout { "GemengdTweeTweedeTeGroot", "2147483647 2/2", 1 },
        Fout { "NegatiefGemengdTeGroot", "-2147483647 1/1", -1 }),
    [](const testing::TestParamInfo<Fout>& info) { return std::string(info.param.naam); });

// ---- Normaliseer ----

TEST(Normaliseer, NormaleVorm)
{
    EXPECT_EQ(Normaliseer({ 1, 0, 7, 4 }), (TBreuk { 1, 1, 3, 4 }));
    EXPECT_EQ(Normaliseer({ 1, 2, 6, 6 }), (TBreuk { 1, 3, 0, 1 }));
    // Here 1/1 does fold into the whole part, unlike the '4/4' that LeesBreuk returns.
    EXPECT_EQ(Normaliseer({ 1, 0, 1, 1 }), (TBreuk { 1, 1, 0, 1 }));
    EXPECT_EQ(Normaliseer({ 1, 1, 10, 4 }), (TBreuk { 1, 3, 1, 2 }));
    // Magnitudes are taken, the sign is kept.
    EXPECT_EQ(Normaliseer({ -1, -2, -1, 2 }), (TBreuk { -1, 2, 1, 2 }));
}

TEST(Normaliseer, NoemerNulBlijftStaan)
{
    // Without a denominator the record comes back as it went in: 10/0 is not reduced to 1/0, and
    // the next case keeps its minus on a zero numerator.
    EXPECT_EQ(Normaliseer({ 1, 3, 10, 0 }), (TBreuk { 1, 3, 10, 0 }));
    EXPECT_EQ(Normaliseer({ -1, 0, 0, 0 }), (TBreuk { -1, 0, 0, 0 }));
}

// ---- Arithmetic ----

TEST(Rekenen, Voorbeelden)
{
    EXPECT_EQ(BreukPlus({ 1, 0, 1, 2 }, { 1, 0, 1, 3 }), (TBreuk { 1, 0, 5, 6 }));
    // Works on improper fractions: -7/4 + 1/4 = -6/4, which normalises to -1 1/2.
    EXPECT_EQ(BreukPlus({ -1, 1, 3, 4 }, { 1, 0, 1, 4 }), (TBreuk { -1, 1, 1, 2 }));
    EXPECT_EQ(BreukPlus({ -1, 1, 3, 4 }, { 1, 1, 3, 4 }), (TBreuk { 1, 0, 0, 1 }));
    EXPECT_EQ(BreukMin({ 1, 0, 1, 2 }, { 1, 0, 1, 2 }), (TBreuk { 1, 0, 0, 1 }));
    EXPECT_EQ(BreukMin({ -1, 0, 1, 2 }, { -1, 0, 1, 2 }), (TBreuk { 1, 0, 0, 1 }));
    EXPECT_EQ(BreukMin({ 1, 0, 1, 3 }, { 1, 0, 1, 2 }), (TBreuk { -1, 0, 1, 6 }));
    EXPECT_EQ(BreukMaal({ -1, 1, 1, 2 }, { 1, 0, 2, 3 }), (TBreuk { -1, 1, 0, 1 }));
    // The signs multiply separately from the magnitudes: 3/4 x 8/3 = 24/12 = 2, and two minuses
    // give +1.
    EXPECT_EQ(BreukMaal({ -1, 0, 3, 4 }, { -1, 2, 2, 3 }), (TBreuk { 1, 2, 0, 1 }));
    EXPECT_EQ(GetalMaalBreuk(-3, { 1, 0, 1, 6 }), (TBreuk { -1, 0, 1, 2 }));
    EXPECT_EQ(GetalAlsBreuk(-5), (TBreuk { -1, 5, 0, 1 }));
    EXPECT_EQ(GetalAlsBreuk(0), (TBreuk { 1, 0, 0, 1 }));
    EXPECT_EQ(AbsBreuk({ -1, 1, 3, 4 }), (TBreuk { 1, 1, 3, 4 }));
}

// Zero has no sign: every routine that brings a zero to normal form writes it with Teken +1, so
// it is shown as "0" and equals a typed 0.
TEST(NulZonderTeken, NormaleVormEnUitkomsten)
{
    const TBreuk nul { 1, 0, 0, 1 };
    const TBreuk minHalf { -1, 0, 1, 2 };
    TBreuk deling { 9, 9, 9, 9 };
    struct Geval {
        const char* naam;
        TBreuk uitkomst;
    };
    // Must run before the table below is built, since the table copies deling; ASSERT stops the
    // test if there is no quotient to copy.
    ASSERT_TRUE(BreukDeel(nul, minHalf, deling));
    // The negative zeros arise in different ways: from the input record, from a product or
    // quotient with one negative operand, from cancelling terms, and from rounding, where
    // -0.000001 x 100000 = -0.1 becomes 0.
    const Geval gevallen[] = {
        { "Normaliseer -0/5", Normaliseer({ -1, 0, 0, 5 }) },
        { "Normaliseer -0 0/1", Normaliseer({ -1, 0, 0, 1 }) },
        { "BreukMaal -1/2 x 0", BreukMaal(minHalf, nul) },
        { "BreukMaal 0 x -1/2", BreukMaal({ -1, 0, 0, 3 }, { 1, 0, 1, 2 }) },
        { "GetalMaalBreuk 0 x -1/2", GetalMaalBreuk(0, minHalf) },
        { "GetalMaalBreuk -3 x 0", GetalMaalBreuk(-3, nul) },
        { "BreukDeel 0 / -1/2", deling },
        { "BreukPlus -1/2 + 1/2", BreukPlus(minHalf, { 1, 0, 1, 2 }) },
        { "BreukMin -0 - 0", BreukMin({ -1, 0, 0, 1 }, nul) },
        { "BreukVanReeel -0,000001", BreukVanReeel(5, -0.000001L) },
        { "BreukVanReeel -0,0", BreukVanReeel(5, -0.0L) },
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(g.uitkomst, nul) << g.naam;
}

TEST(Rekenen, NoemerNulGaatDoor)
{
    // Cross-multiplying gives (1 x 2 + 1 x 0) / (0 x 2) = 2/0, so a zero denominator travels
    // through a sum without a separate check by the caller.
    EXPECT_EQ(BreukPlus({ 1, 0, 1, 0 }, { 1, 0, 1, 2 }), (TBreuk { 1, 0, 2, 0 }));
    EXPECT_EQ(BreukMaal({ 1, 0, 1, 2 }, { 1, 0, 3, 0 }), (TBreuk { 1, 0, 3, 0 }));
}

TEST(Rekenen, Delen)
{
    TBreuk r { 9, 9, 9, 9 };
    EXPECT_TRUE(BreukDeel({ 1, 0, 1, 2 }, { 1, 0, 1, 4 }, r));
    EXPECT_EQ(r, (TBreuk { 1, 2, 0, 1 }));
    // Multiplies by the inverse: 3/4 x 2/3 = 6/12, so -1/2.
    EXPECT_TRUE(BreukDeel({ -1, 0, 3, 4 }, { 1, 1, 1, 2 }, r));
    EXPECT_EQ(r, (TBreuk { -1, 0, 1, 2 }));
    EXPECT_TRUE(BreukDeel({ 1, 0, 0, 1 }, { -1, 0, 1, 2 }, r));
    EXPECT_EQ(r, (TBreuk { 1, 0, 0, 1 }));
}

TEST(Rekenen, DelenDoorNulLaatUitkomstStaan)
{
    const TBreuk vooraf { 9, 9, 9, 9 };
    // A divisor counts as zero by its numerator and whole part, whatever its sign or denominator.
    for (const TBreuk nul : { TBreuk { 1, 0, 0, 1 }, TBreuk { -1, 0, 0, 1 }, TBreuk { 1, 0, 0, 0 } }) {
        TBreuk r = vooraf;
        bool overloop = false;
        EXPECT_FALSE(BreukDeel({ 1, 1, 0, 1 }, nul, r, overloop));
        EXPECT_EQ(r, vooraf);
        // Division by zero is reported by the return value alone; the flag is kept for results out
        // of range.
        EXPECT_FALSE(overloop);
    }
}

// ---- Overflow ----

TEST(Overloop, UitkomstBuitenBereik)
{
    bool overloop = false;
    // The sum is 2147483648, one too many. The overflow record keeps the sign and has zeros in its
    // other fields.
    EXPECT_EQ(BreukPlus(GetalAlsBreuk(maxInt), { 1, 1, 0, 1 }, overloop), (TBreuk { 1, 0, 0, 0 }));
    EXPECT_TRUE(overloop);

    overloop = false;
    // The denominator would be 65536 x 65536 = 2^32 and 1/2^32 cannot be reduced.
    EXPECT_EQ(BreukMaal({ -1, 0, 1, 65536 }, { 1, 0, 1, 65536 }, overloop).Noemer, 0);
    EXPECT_TRUE(overloop);

    overloop = false;
    TBreuk r;
    // Returns true although the quotient 10^10 does not fit: the result only tells whether the
    // divisor was nonzero, so callers must look at the flag or at Noemer as well.
    EXPECT_TRUE(BreukDeel(GetalAlsBreuk(100000), { 1, 0, 1, 100000 }, r, overloop));
    EXPECT_TRUE(overloop);
    EXPECT_EQ(r.Noemer, 0);

    overloop = false;
    EXPECT_EQ(Normaliseer({ 1, maxInt, 3, 2 }, overloop).Noemer, 0);
    EXPECT_TRUE(overloop);

    overloop = false;
    EXPECT_EQ(GetalAlsBreuk(minInt, overloop), (TBreuk { -1, 0, 0, 0 }));
    EXPECT_TRUE(overloop);
}

TEST(Overloop, ZonderVlagAlleenNoemerNul)
{
    // The limit is symmetric: -2147483648 fits int32_t, but its magnitude does not fit Geheel.
    EXPECT_EQ(BreukMin(GetalAlsBreuk(-maxInt), { 1, 1, 0, 1 }), (TBreuk { -1, 0, 0, 0 }));
    EXPECT_EQ(GetalMaalBreuk(maxInt, { 1, 2, 0, 1 }).Noemer, 0);
}

TEST(Overloop, BredeTussenstappenZijnExact)
{
    bool overloop = false;
    // 46341^2 passes 32 bits, the sum 2/46341 does not.
    EXPECT_EQ(BreukPlus({ 1, 0, 1, 46341 }, { 1, 0, 1, 46341 }, overloop), (TBreuk { 1, 0, 2, 46341 }));
    // The improper numerator of q is about 2.5e9.
    const TBreuk q { 1, 50000, 1, 50000 };
    TBreuk r;
    EXPECT_TRUE(BreukDeel(q, q, r, overloop));
    EXPECT_EQ(r, (TBreuk { 1, 1, 0, 1 }));
    // The product 2^31 x 1/2 = 2^30 fits, so minInt is accepted as a factor although GetalAlsBreuk
    // cannot represent it.
    EXPECT_EQ(GetalMaalBreuk(minInt, { 1, 0, 1, 2 }, overloop), (TBreuk { -1, 1073741824, 0, 1 }));
    EXPECT_EQ(BreukMin(GetalAlsBreuk(maxInt), GetalAlsBreuk(maxInt), overloop), (TBreuk { 1, 0, 0, 1 }));
    // One check at the end covers the calls above that take the flag, because a raised flag is not
    // cleared by a later call.
    EXPECT_FALSE(overloop);
}

TEST(Overloop, VlagBlijftStaan)
{
    bool overloop = false;
    const TBreuk te = BreukPlus(GetalAlsBreuk(maxInt), GetalAlsBreuk(maxInt), overloop);
    const TBreuk daarna = BreukPlus({ 1, 0, 1, 2 }, { 1, 0, 1, 2 }, overloop);
    EXPECT_EQ(te.Noemer, 0);
    EXPECT_EQ(daarna, (TBreuk { 1, 1, 0, 1 }));
    // The second sum was fine, yet the flag still reports the first, so a whole calculation can be
    // checked once at its end.
    EXPECT_TRUE(overloop);
}

// ---- Sign, equality, value ----

TEST(MinNul, TekenEnGelijkheid)
{
    const TBreuk minNul { -1, 0, 0, 1 };
    const TBreuk nul { 1, 0, 0, 1 };
    EXPECT_EQ(BreukTeken(minNul), 0);
    EXPECT_EQ(BreukTeken(nul), 0);
    // A minus zero as LeesBreuk reads '-0/5' equals zero, in any denominator.
    EXPECT_TRUE(BreukGelijk(minNul, nul));
    EXPECT_TRUE(BreukGelijk(minNul, { -1, 0, 0, 7 }));
    EXPECT_TRUE(BreukGelijk(nul, { 1, 0, 0, 5 }));
    EXPECT_EQ(BreukTeken({ -1, 0, 1, 2 }), -1);
    EXPECT_EQ(BreukTeken({ 1, 3, 0, 1 }), 1);
}

TEST(BreukGelijk, VergelijktNormaleVormen)
{
    EXPECT_TRUE(BreukGelijk({ 1, 0, 2, 4 }, { 1, 0, 1, 2 }));
    EXPECT_TRUE(BreukGelijk({ 1, 0, 7, 4 }, { 1, 1, 3, 4 }));
    EXPECT_TRUE(BreukGelijk({ 1, 0, 4, 4 }, { 1, 1, 0, 1 }));
    EXPECT_FALSE(BreukGelijk({ 1, 0, 1, 2 }, { -1, 0, 1, 2 }));
    EXPECT_FALSE(BreukGelijk({ 1, 0, 1, 2 }, { 1, 0, 1, 3 }));
    // Without a denominator nothing is reduced.
    EXPECT_TRUE(BreukGelijk({ 1, 0, 2, 0 }, { 1, 0, 2, 0 }));
    EXPECT_FALSE(BreukGelijk({ 1, 0, 2, 0 }, { 1, 0, 1, 0 }));
    // Records whose normal form passes 32 bits still compare exactly.
    EXPECT_TRUE(BreukGelijk({ 1, maxInt, 3, 2 }, { 1, maxInt, 6, 4 }));
    EXPECT_FALSE(BreukGelijk({ 1, maxInt, 3, 2 }, { 1, maxInt, 5, 4 }));
}

TEST(BreukWaarde, Waarden)
{
    EXPECT_DOUBLE_EQ(BreukWaarde({ -1, 1, 3, 4 }), -1.75);
    EXPECT_DOUBLE_EQ(BreukWaarde({ 1, 0, 1, 3 }), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(BreukWaarde({ 1, 0, 1, 1 }), 1.0);
    // The whole part 5 does not rescue the value; isnan is needed because NaN compares unequal to
    // itself.
    EXPECT_TRUE(std::isnan(BreukWaarde({ 1, 5, 1, 0 })));
}

// ---- BreukVanReeel ----

TEST(BreukVanReeel, Voorbeelden)
{
    // The first argument is the number of decimals: 0.75 becomes 75000/100000, which reduces to
    // 3/4.
    EXPECT_EQ(BreukVanReeel(5, -1.75), (TBreuk { -1, 1, 3, 4 }));
    // 12.5 rounds to the even 12.
    EXPECT_EQ(BreukVanReeel(2, 0.125), (TBreuk { 1, 0, 3, 25 }));
    EXPECT_EQ(BreukVanReeel(2, 0.375), (TBreuk { 1, 0, 19, 50 }));
    EXPECT_EQ(BreukVanReeel(5, 1.0 / 3.0), (TBreuk { 1, 0, 33333, 100000 }));
    // The fraction scales to 99999.9 and rounds to 100000/100000, which carries into the whole
    // part.
    EXPECT_EQ(BreukVanReeel(5, 0.999999), (TBreuk { 1, 1, 0, 1 }));
    EXPECT_EQ(BreukVanReeel(5, 0.0), (TBreuk { 1, 0, 0, 1 }));
    // The whole part is the integer part; only the scaled fraction is rounded.
    EXPECT_EQ(BreukVanReeel(0, 2.5), (TBreuk { 1, 2, 0, 1 }));
    EXPECT_EQ(BreukVanReeel(5, 2147483647.5), (TBreuk { 1, maxInt, 1, 2 }));
}

TEST(BreukVanReeel, BuitenBereik)
{
    // 2147483647.999999 has a whole part that fits, but its fraction rounds up to 1 and the carry
    // takes it to 2147483648.
    for (const long double x : { 99999999999.5L, 2147483648.0L, -1e30L, 2147483647.999999L,
             static_cast<long double>(std::numeric_limits<double>::infinity()),
             static_cast<long double>(std::numeric_limits<double>::quiet_NaN()) }) {
        bool overloop = false;
        EXPECT_EQ(BreukVanReeel(5, x, overloop).Noemer, 0) << static_cast<double>(x);
        EXPECT_TRUE(overloop) << static_cast<double>(x);
    }
    bool overloop = false;
    // The denominator 10^10 passes 32 bits, the normalised 1/2 does not.
    EXPECT_EQ(BreukVanReeel(10, 0.5, overloop), (TBreuk { 1, 0, 1, 2 }));
    EXPECT_FALSE(overloop);
    // The scale 10^19 passes the signed 64-bit range, and the call reports overflow even though
    // 1/2 itself would fit.
    BreukVanReeel(19, 0.5, overloop);
    EXPECT_TRUE(overloop);
}

} // namespace
} // namespace tessar
