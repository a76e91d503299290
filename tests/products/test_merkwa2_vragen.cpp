// The question store of the products practice: the shared draw with its marks, the rules of the
// six generators over many seeded draws, and that every draw ends in any mix of themes.

#include "ProdRegels.h"

#include "math/kernel/Wiskhulp.h"
#include "products/ProdVragen.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace tessar;
using namespace tessar::test;

TEST(ProdVragen, TablesHoldSumsAndProducts)
{
    TProdVragen v;
    for (int p = -12; p <= 12; ++p)
        for (int q = -12; q <= 12; ++q) {
            v.GetalP = p;
            v.GetalQ = q;
            ASSERT_EQ(v.Som(), p + q);
            ASSERT_EQ(v.Product(), p * q);
        }
    EXPECT_EQ(v.TrekTeller, 0);
    EXPECT_FALSE(v.Gebruikt(3, 4));
}

struct Verloop {
    int drawsSeen = 0;
    std::set<std::pair<int, int>> pairs;
    bool oneZeroSide = false; // theme 2
    bool equalRoots = false; // theme 4
    bool nonPositiveAnswer = false; // theme 3 level 2
    bool asymptote = false; // theme 6 level 2
};

class GeneratorRegels : public ::testing::TestWithParam<std::pair<int, int>> { };

// Many seeded draws of one theme at one level keep every rule, and a pair is not asked again
// (in either order where both are marked) until the table is cleared.
TEST_P(GeneratorRegels, HoldOverManyDraws)
{
    const auto [thema, niveau] = GetParam();
    Toeval toeval;
    toeval.ZetVasteSeed(uint32_t(1000 * thema + niveau));
    TProdVragen v;
    Verloop verloop;
    std::set<std::pair<int, int>> sindsWissen;
    for (int i = 0; i < 3000; ++i) {
        const int tellerVoor = v.TrekTeller;
        v.Trek(thema, niveau, toeval);
        if (v.TrekTeller <= tellerVoor)
            sindsWissen.clear(); // the table was cleared during this draw
        const int p = v.GetalP;
        const int q = v.GetalQ;
        ControleerRegels(v, thema, niveau);
        EXPECT_TRUE(v.Gebruikt(p, q));
        const bool beideKanten = thema != 3 && thema != 6;
        EXPECT_EQ(v.Gebruikt(q, p), beideKanten || p == q || v.Gebruikt(q, p));
        EXPECT_EQ(sindsWissen.count({ p, q }), 0u) << "pair asked twice: " << p << ", " << q;
        sindsWissen.insert({ p, q });
        if (beideKanten)
            sindsWissen.insert({ q, p });
        EXPECT_LT(v.TrekTeller, thema == 5 ? TProdVragen::kDrempelCirkel : TProdVragen::kDrempel);
        verloop.pairs.insert({ p, q });
        verloop.oneZeroSide |= (p == 0) != (q == 0);
        verloop.equalRoots |= p == q;
        verloop.nonPositiveAnswer |= -q - v.PlusR <= 0;
        verloop.asymptote |= v.VerschuivingH != 0;
    }
    if (thema == 2)
        EXPECT_TRUE(verloop.oneZeroSide);
    if (thema == 4)
        EXPECT_TRUE(verloop.equalRoots) << "p = q is allowed";
    if (thema == 3)
        EXPECT_EQ(verloop.nonPositiveAnswer, niveau == 2);
    if (thema == 6)
        EXPECT_EQ(verloop.asymptote, niveau == 2);
    if (thema == 5 && niveau == 1)
        EXPECT_EQ(verloop.pairs.size(), 36u);
    if (thema == 1) // both signs on both sides, and +12 as the first side only
        EXPECT_TRUE(verloop.pairs.count({ 12, -3 }) + verloop.pairs.count({ -12, 11 }) > 0);
}

INSTANTIATE_TEST_SUITE_P(AlleThemas, GeneratorRegels,
    ::testing::Values(std::pair { 1, 1 }, std::pair { 2, 1 }, std::pair { 3, 1 }, std::pair { 3, 2 },
        std::pair { 4, 1 }, std::pair { 4, 2 }, std::pair { 5, 1 }, std::pair { 5, 2 }, std::pair { 6, 1 },
        std::pair { 6, 2 }),
    [](const auto& info) {
        return "thema" + std::to_string(info.param.first) + "_niveau" + std::to_string(info.param.second);
    });

// The draw counter is shared: theme 5 clears at 40, the others at 100. Whatever one theme leaves
// in it, the next theme's search ends, and the counter stays below the drawing theme's threshold.
TEST(ProdVragen, EveryDrawEndsInAnyMixOfThemes)
{
    for (int niveau = 1; niveau <= 2; ++niveau) {
        Toeval toeval;
        toeval.ZetVasteSeed(uint32_t(77 + niveau));
        TProdVragen v;
        auto trek = [&](int thema) {
            v.Trek(thema, niveau, toeval);
            ControleerRegels(v, thema, niveau);
            ASSERT_LT(v.TrekTeller, thema == 5 ? TProdVragen::kDrempelCirkel : TProdVragen::kDrempel);
        };
        // Theme 5 carries the counter past 40 and then only theme 5 draws: at level 1 it has
        // only 36 pairs, so without a clear its search could not end.
        for (int i = 0; i < 60; ++i)
            trek(1);
        for (int i = 0; i < 3000; ++i)
            trek(5);
        // Theme 5 next to the others, in turn and at random.
        for (int i = 0; i < 6000; ++i)
            trek(1 + i % 6);
        for (int i = 0; i < 6000; ++i)
            trek(1 + toeval.Random(6));
        for (int i = 0; i < 3000; ++i)
            trek(i % 3 == 0 ? 5 : 3);
    }
}

TEST(ProdVragen, WisGebruiktClearsMarksAndCounter)
{
    Toeval toeval;
    toeval.ZetVasteSeed(5);
    TProdVragen v;
    v.Trek(1, 1, toeval);
    ASSERT_GT(v.TrekTeller, 0);
    v.WisGebruikt();
    EXPECT_EQ(v.TrekTeller, 0);
    for (int p = -12; p <= 12; ++p)
        for (int q = -12; q <= 12; ++q)
            ASSERT_FALSE(v.Gebruikt(p, q));
}
