// The line generators' rejection rules, over many seeded draws, and the texts of lines.
#include "lines/LijnOpgave.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tessar;

namespace {

constexpr int kTrekkingen = 1500;

TBreuk B(int n, int d = 1) { return Breuk(n, d); }

long double W(const TBreuk& b) { return BreukWaarde(b); }

// Tests a closed range that leaves out 0 unless nulMag is set. In(0, -3, 3) is false and In(0, -3,
// 3, true) is true, so many of the checks below also require a value to be nonzero.
bool In(int v, int u, int w, bool nulMag = false) { return v >= u && v <= w && (nulMag || v != 0); }

bool Gelijk(const TBreuk& p, const TBreuk& q) { return BreukGelijk(p, q); }

// y of the line through (x0, y0) with slope rc at x.
TBreuk OpLijn(const TBreuk& rc, int x0, int y0, const TBreuk& x)
{
    // Computes rc * (x - x0) + y0 in fractions, so the comparison is exact. Slope 1/2 through (2,
    // 1) at x = 5 gives 1/2 * 3 + 1 = 5/2.
    return BreukPlus(BreukMaal(rc, BreukMin(x, Geheel(x0))), Geheel(y0));
}

struct Regel {
    const char* naam;
    int thema;
    int niveau;
    std::function<void(const TLijnOpgave&)> controle;
};

void PuntRegels(const TLijnOpgave& o, int thema, int niveau)
{
    // On a horizontal line a given y belongs to no x or to all of them, so the themes that ask for
    // x would have no single answer.
    ASSERT_NE(BreukTeken(o.RC), 0);
    if (thema <= 2) {
        EXPECT_LT(o.XA, o.XB) << "A is the left point";
        EXPECT_LE(std::abs(W(o.RC)), 4.5L);
        EXPECT_TRUE(Gelijk(o.RC, B(o.YB - o.YA, o.XB - o.XA)));
        EXPECT_TRUE(In(o.YA, -7, 7, true) && In(o.YB, -7, 7, true));
        // With B one step to the right of A the slope is simply YB - YA, a whole number: A(2, -1)
        // and B(3, 3) give 4. The general limit of 4.5 then comes down to 4.
        if (niveau == 1) {
            EXPECT_EQ(o.XB, o.XA + 1);
            EXPECT_EQ(o.RC.Noemer, 1);
            EXPECT_LE(o.RC.Geheel, 4);
        }
    } else {
        // Themes 3 and 4 give the slope directly as P / Q. At level 1 Q is fixed at 2, so slopes
        // are halves or whole numbers, such as 3/2 or 2/2 = 1.
        EXPECT_TRUE(Gelijk(o.RC, B(o.P, o.Q)));
        EXPECT_TRUE(niveau == 1 ? (In(o.P, -3, 3) && o.Q == 2) : (In(o.P, -5, 5) && In(o.Q, 2, 8)));
        EXPECT_TRUE(In(o.XA, -7, 7) && In(o.YA, -5, 5));
    }
    // The asked point lies on m, its asked coordinate is never 0, the given one never that of A or B.
    EXPECT_TRUE(Gelijk(o.AntwY, OpLijn(o.RC, o.XA, o.YA, o.AntwX)));
    EXPECT_NE(BreukTeken(o.Verwacht), 0);
    EXPECT_TRUE(In(o.GegevenCoord, -7, 7, true));
    // Themes 1 and 4 give y and ask for x; 2 and 3 do the reverse. Verwacht must be the asked
    // coordinate, not the given one.
    const bool yGegeven = thema == 1 || thema == 4;
    EXPECT_TRUE(Gelijk(o.Verwacht, yGegeven ? o.AntwX : o.AntwY));
    // If the given coordinate were that of a known point, the answer could be copied from the
    // item. Themes 3 and 4 show only A, so B is compared in themes 1 and 2 alone.
    if (yGegeven) {
        EXPECT_NE(o.GegevenCoord, o.YA);
        if (thema == 1)
            EXPECT_NE(o.GegevenCoord, o.YB);
    } else {
        EXPECT_NE(o.GegevenCoord, o.XA);
        if (thema == 2)
            EXPECT_NE(o.GegevenCoord, o.XB);
    }
}

void FormuleRegels(const TLijnOpgave& o, int thema, int niveau)
{
    // b follows from A as YA - XA * rc. For A(4, 1) with slope 1/2 that is 1 - 2 = -1.
    EXPECT_TRUE(Gelijk(o.BGetal, BreukMin(Geheel(o.YA), GetalMaalBreuk(o.XA, o.RC)))) << "A lies on m";
    switch (thema) {
    case 5:
        EXPECT_LT(o.XA, o.XB);
        EXPECT_NE(o.YA, o.YB);
        EXPECT_LE(std::abs(W(o.RC)), 5.5L);
        EXPECT_TRUE(Gelijk(OpLijn(o.RC, o.XA, o.YA, Geheel(o.XB)), Geheel(o.YB)));
        if (niveau == 1) {
            // Two steps between the points mean that the slope is the height difference over 2, so
            // it is whole or ends in a half: a difference of 3 gives 1 1/2.
            EXPECT_EQ(o.XB - o.XA, 2);
            EXPECT_TRUE(o.RC.Noemer == 1 || o.RC.Noemer == 2);
        }
        break;
    case 6:
        EXPECT_TRUE(In(o.P, -5, 6) && In(o.Q, 2, 8) && In(o.XA, -8, 7) && In(o.YA, -9, 8));
        // P and Q are kept as in P x + Q y = C, whose slope is -P / Q. P = 3 with Q = 4 therefore
        // stands for -3/4.
        EXPECT_TRUE(Gelijk(o.RC, B(-o.P, o.Q)));
        // Theme 6 asks only for b, so the first answer, the slope, has to be filled in already
        // when the item is drawn.
        EXPECT_TRUE(Gelijk(o.EersteBreuk, o.RC)) << "the slope counts as entered";
        break;
    case 7:
        // If A lay on the given line, the parallel through A would be that line itself.
        EXPECT_NE(o.P * o.XA + o.Q * o.YA, o.C) << "A is not on the given line";
        EXPECT_TRUE(Gelijk(o.RC, B(-o.P, o.Q)));
        EXPECT_TRUE(niveau == 1 ? (In(o.P, -3, 3) && o.Q == 1) : (In(o.P, -5, 5) && In(o.Q, 2, 8)));
        EXPECT_TRUE(In(o.C, -10, 10) && In(o.YA, -9, 9) && In(o.XA, -8, 7));
        break;
    default:
        // Perpendicular slopes multiply to -1, so with a given slope of -P / Q the asked slope is
        // Q / P. At level 1 P is 1 or -1, which makes it whole: P = -1 and Q = 4 give a slope of
        // 1/4 and an answer of -4.
        EXPECT_TRUE(Gelijk(BreukMaal(o.RC, B(-o.P, o.Q)), Geheel(-1))) << "perpendicular";
        EXPECT_TRUE(niveau == 1 ? (std::abs(o.P) == 1 && In(o.Q, 2, 5)) : (In(o.P, -5, 6) && In(o.Q, 2, 6)));
        if (niveau == 1)
            EXPECT_EQ(o.RC.Noemer, 1);
        break;
    }
}

// A1, B1 and A2, B2 are slope and constant of the blue and red lines, whatever form the item shows
// them in. The point is put into both lines, and the angle is checked for the intersection themes
// too.
void SnijRegels(const TLijnOpgave& o, int thema, int niveau)
{
    EXPECT_FALSE(Gelijk(o.A1, o.A2));
    EXPECT_TRUE(Gelijk(o.SnijY, BreukPlus(BreukMaal(o.A1, o.SnijX), o.B1)));
    EXPECT_TRUE(Gelijk(o.SnijY, BreukPlus(BreukMaal(o.A2, o.SnijX), o.B2))) << "on the red line too";
    EXPECT_TRUE(In(o.Hoek, 0, 90, true));
    EXPECT_EQ(o.Hoek, HoekTussen(o.A1, o.A2));
    if (thema == 9 || thema == 12) {
        // Slopes that are less than 0.2 apart are refused, which keeps the lines from being almost
        // parallel. At level 1 Q2 = 1 gives the red line a whole slope.
        EXPECT_GE(std::abs(W(o.A2) - o.P1), 0.2L);
        EXPECT_TRUE(niveau == 1 ? o.Q2 == 1 : In(o.Q2, 2, 3));
        EXPECT_TRUE(In(o.R2, -10, 10) && In(o.P1, -5, 4) && In(o.Q1, -8, 7));
    } else if (thema == 10 || thema == 13) {
        // Different slopes ensure one intersection, and different constants keep it off the
        // y-axis, where x = 0 could be read straight from the formulas.
        EXPECT_NE(o.P1, o.P2);
        EXPECT_NE(o.Q1, o.Q2);
        EXPECT_TRUE(In(o.P1, -5, 4) && In(o.P2, -3, 2) && In(o.Q1, -8, 7));
        // The range of the second constant leans to the side opposite the first: -10 to 5 after a
        // positive Q1, -6 to 9 after a negative one. A zero constant is accepted for theme 10 but
        // not for theme 13.
        EXPECT_TRUE(o.Q1 > 0 ? In(o.Q2, -10, 5, thema == 10) : In(o.Q2, -6, 9, thema == 10));
    } else {
        EXPECT_EQ(o.Q1, 1);
        if (niveau == 1)
            EXPECT_EQ(o.Q2, 1);
        // P1 * Q2 - Q1 * P2 is zero exactly when the two equations have the same direction, so
        // this tests for parallel lines without dividing.
        EXPECT_NE(o.P1 * o.Q2 - o.Q1 * o.P2, 0) << "not parallel";
        // Exactly one of the two right-hand sides is 5. If R1 has it, R2 must differ, and R2 may
        // be 0 in theme 11 only; otherwise R2 must be 5.
        if (o.R1 == 5)
            EXPECT_TRUE(o.R2 != 5 && In(o.R2, -10, 10, thema == 11));
        else
            EXPECT_EQ(o.R2, 5);
    }
}

} // namespace

class LijnGenerator : public ::testing::TestWithParam<std::tuple<int, int>> { };

TEST_P(LijnGenerator, RejectionRulesHoldOverManyDraws)
{
    const auto [thema, niveau] = GetParam();
    Toeval t;
    // Each combination gets a sequence of its own, for instance 5002 for theme 5 at level 2, so a
    // failure can be repeated by running that one combination.
    t.ZetVasteSeed(uint32_t(1000 * thema + niveau));
    // Stops after the first draw that breaks a rule, which prevents the same failure from being
    // reported up to 1500 times.
    for (int i = 0; i < kTrekkingen && !::testing::Test::HasFailure(); ++i) {
        TLijnOpgave o;
        if (thema <= 4) {
            TrekPuntOpgave(o, thema, niveau, t);
            PuntRegels(o, thema, niveau);
        } else if (thema <= 8) {
            TrekFormuleOpgave(o, thema, niveau, t);
            FormuleRegels(o, thema, niveau);
        } else {
            TrekSnijOpgave(o, thema, niveau, t);
            SnijRegels(o, thema, niveau);
        }
    }
}

// Range leaves out its end value, so this covers themes 1 to 14 at levels 1 to 3, which is 42
// combinations.
INSTANTIATE_TEST_SUITE_P(ThemaNiveau, LijnGenerator,
    ::testing::Combine(::testing::Range(1, 15), ::testing::Range(1, 4)), [](const auto& info) {
        return "thema" + std::to_string(std::get<0>(info.param)) + "_niveau"
            + std::to_string(std::get<1>(info.param));
    });

TEST(VlakGenerator, RulesAndSignsOverManyDraws)
{
    Toeval t;
    t.ZetVasteSeed(15);
    for (int i = 0; i < kTrekkingen && !::testing::Test::HasFailure(); ++i) {
        TVlakOpgave o;
        TrekVlakOpgave(o, t);
        EXPECT_NE(o.SchuinA1, o.SchuinA2);
        EXPECT_TRUE(In(o.SchuinA1, -3, 2) && In(o.SchuinA2, -3, 2) && In(o.SchuinB1, -5, 4));
        EXPECT_NE(o.SchuinB1, o.SchuinB2);
        EXPECT_TRUE(o.SchuinB1 > 0 ? In(o.SchuinB2, -6, 3) : In(o.SchuinB2, -4, 5));
        // The lines meet at x = (b2 - b1) / (a1 - a2); the slopes were just required to differ.
        // For y = 2 x + 1 and y = -x - 5 that is -6 / 3 = -2, with y = -3, inside the limit of 8
        // on both axes.
        const long double x = (long double)(o.SchuinB2 - o.SchuinB1) / (o.SchuinA1 - o.SchuinA2);
        EXPECT_LE(std::abs(x), 8);
        EXPECT_LE(std::abs(o.SchuinA1 * x + o.SchuinB1), 8);
        EXPECT_TRUE(In(o.GrensX, -5, 4) && In(o.GrensY, -5, 4));
        EXPECT_TRUE(In(o.PuntX, -3, 2, true) && In(o.PuntY, -3, 2, true));
        // The sign of "left-hand side minus constant" at the point is the right sign of every relation.
        const int links[5] = { 0, o.PuntX, o.PuntY,
            o.SchuinA1 > 0 ? o.SchuinA1 * o.PuntX - o.PuntY : -o.SchuinA1 * o.PuntX + o.PuntY,
            o.SchuinA2 > 0 ? o.SchuinA2 * o.PuntX - o.PuntY : -o.SchuinA2 * o.PuntX + o.PuntY };
        for (int r = 1; r <= 4; ++r) {
            const int verschil = links[r] - o.Constante[size_t(r)];
            // On the line itself neither "<" nor ">" would be right, so a difference of 0 may not
            // occur.
            ASSERT_NE(verschil, 0) << "the point lies on no line";
            EXPECT_EQ(o.JuistTeken[size_t(r)], verschil > 0 ? 1 : -1) << "relation " << r;
            EXPECT_EQ(
                o.Relatie[size_t(r)], o.Links[size_t(r)] + "? " + QString::number(o.Constante[size_t(r)]));
        }
    }
}

TEST(VlakGenerator, ObliqueLinesAreWrittenWithWholeCoefficients)
{
    // y = a x + b as the relation text of the first oblique line.
    const std::map<std::pair<int, int>, QString> gevallen {
        { { -2, 3 }, "2 x + y ? 3" },
        { { 1, -4 }, "x - y ? 4" },
        { { 1, 2 }, "x - y ? -2" },
        { { -1, -5 }, "x + y ? -5" },
        { { 2, 1 }, "2 x - y ? -1" },
    };
    // Holds the distinct lines already seen. A line that is drawn again is compared again but not
    // counted twice, so the size tells when all cases have turned up.
    std::map<std::pair<int, int>, bool> gevonden;
    Toeval t;
    t.ZetVasteSeed(99);
    // The generator cannot be asked for a particular line, so it draws until all cases have come
    // by. The limit ends the loop if one does not, and the count after the loop then fails.
    for (int i = 0; i < 200000 && gevonden.size() < gevallen.size(); ++i) {
        TVlakOpgave o;
        TrekVlakOpgave(o, t);
        const auto sleutel = std::make_pair(o.SchuinA1, o.SchuinB1);
        if (auto it = gevallen.find(sleutel); it != gevallen.end()) {
            EXPECT_EQ(o.Relatie[3], it->second);
            gevonden[sleutel] = true;
        }
    }
    EXPECT_EQ(gevonden.size(), gevallen.size());
}

// The text is produced while the table is built, because the rows call the text functions
// themselves; the test body only has to compare two strings.
struct TekstGeval {
    const char* naam;
    QString tekst;
    QString verwacht;
};

class LijnTekst : public ::testing::TestWithParam<TekstGeval> { };

TEST_P(LijnTekst, AsTheBoardWritesIt) { EXPECT_EQ(GetParam().tekst, GetParam().verwacht); }

// Spaces are part of the expectation. A coefficient of 1 is left out but its space stays, giving
// "y =  x + 4" with two spaces; -1 leaves only the minus; and a zero constant disappears but
// leaves the space after x. Trimming any of these would break the comparison.
INSTANTIATE_TEST_SUITE_P(Teksten, LijnTekst,
    ::testing::Values(TekstGeval { "formula", FormuleTekst(2, 3), "y = 2 x + 3" },
        TekstGeval { "formula_minus_one", FormuleTekst(-1, -5), "y = - x - 5" },
        TekstGeval { "formula_one", FormuleTekst(1, 4), "y =  x + 4" },
        TekstGeval { "formula_no_constant", FormuleTekst(-3, 0), "y = -3 x " },
        TekstGeval { "equation", VergelijkingTekst(2, 3, 5), "2 x + 3 y = 5" },
        TekstGeval { "equation_unit", VergelijkingTekst(-1, 1, -7), "- x +  y = -7" },
        TekstGeval { "equation_negative_q", VergelijkingTekst(3, -2, 4), "3 x - 2 y = 4" },
        TekstGeval { "given_line", GegevenLijnTekst(7, 2, 3, -4), "2 x + 3 y = -4" },
        TekstGeval { "given_line_unit", GegevenLijnTekst(7, -1, 1, 5), "- x +  y = 5" },
        TekstGeval { "given_line_theme8", GegevenLijnTekst(8, 1, 4, -2), " x + 4 y = -2" }),
    [](const auto& info) { return std::string(info.param.naam); });

// Slopes 1 and -1 are perpendicular, the case where the tangent formula would divide by 1 + 1 * -1
// = 0. Slopes 2 and 3 stand at 63.435 and 71.565 degrees, which differ by 8.13 and round to 8. An
// angle above 90 is replaced by its supplement.
TEST(LijnHoek, AcuteAngleInWholeDegrees)
{
    EXPECT_EQ(HoekTussen(B(1), B(-1)), 90);
    EXPECT_EQ(HoekTussen(B(2), B(3)), 8);
    EXPECT_EQ(HoekTussen(B(-5), B(2)), 38); // 142.13 folds to 38
    EXPECT_EQ(HoekTussen(B(1), B(0)), 45);
}
