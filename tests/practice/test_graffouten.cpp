// The named mistakes of the graphs items: which rule a wrong answer gets, that right answers get
// none, and how well each rule recognises its own mistake over many generated items.

#include "practice/GrafFouten.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace tessar {
namespace {

TGrafOpgave opgave(int32_t soort, double p, int32_t a, int32_t b)
{
    TGrafiek g;
    g.GrafA = a;
    g.GrafB = b;
    g.ZetP(p);
    return MaakGrafOpgave(soort, 2, g);
}

TEST(GrafFouten, EachRuleNamesItsMistake)
{
    struct Geval {
        const char* regel;
        int32_t soort;
        double p;
        int32_t a, b;
        std::vector<double> gegeven;
    };
    for (const Geval& g : {
             Geval { "teken van a", kParabool, 2, 3, -1, { -3, -1, 2 } },
             Geval { "teken van a", kHyperbool, -1, -4, 2, { 4, 2, -1 } },
             Geval { "teken van b", kWortel, 1.5, 2, 5, { 2, -5, 1.5 } },
             Geval { "a en b verwisseld", kAbsoluut, 1, 4, -2, { -2, 4, 1 } },
             Geval { "a en b verwisseld", kRechteLijn, 2, 1, 3, { 3, 1, 2 } },
             Geval { "teken van p", kRechteLijn, 2, 1, 3, { 1, 3, -2 } },
             Geval { "teken van p", kParaboolUit, -0.5, 2, 1, { 0.5, 2, -1 } },
             Geval { "p en 1/p", kParabool, 2, 0, 0, { 0, 0, 0.5 } },
             Geval { "p en 1/p", kRechteLijnUit, -2.5, 1, 1, { -0.4, 3.5 } },
             Geval { "teken van q", kRechteLijnUit, 2, 1, 3, { 2, -1 } },
             Geval { "teken van q", kParaboolUit, -1, 2, 3, { -1, -4, -1 } },
             Geval { "r als top", kParaboolUit, -1, 2, 3, { -1, 4, 3 } },
             // A wrong point of the straight line with p given as 1/p: the point's choice is
             // judged apart, the mistake in p is still named.
             Geval { "p en 1/p", kRechteLijn, 2, 1, 3, { 2, 5, 0.5 } },
         }) {
        const TGrafOpgave o = opgave(g.soort, g.p, g.a, g.b);
        const TFoutDiagnose d = DiagnoseerGraf(o, g.gegeven);
        ASSERT_EQ(d.Vondsten.size(), 1u) << g.regel << " " << g.soort;
        EXPECT_EQ(d.Namen(), g.regel) << g.soort;
        EXPECT_FALSE(d.Vondsten[0].Hint.empty());
        EXPECT_FALSE(d.Vondsten[0].Uitleg.empty());
    }
}

TEST(GrafFouten, TwinsTwoMistakesAndNone)
{
    // b = -a: the swapped pair is also both signs flipped; one hint fits both readings.
    const TGrafOpgave par = opgave(kParabool, 1, 3, -3);
    const TFoutDiagnose twee = DiagnoseerGraf(par, { -3, 3, 1 });
    ASSERT_EQ(twee.Vondsten.size(), 1u);
    EXPECT_EQ(twee.Namen(), "a en b verwisseld of hun tekens");
    EXPECT_TRUE(twee.Noemt("a en b verwisseld"));
    EXPECT_TRUE(twee.Noemt("teken van a"));
    EXPECT_TRUE(twee.Noemt("teken van b"));

    // Two mistakes at once are both named, in the order of the catalogue.
    EXPECT_EQ(DiagnoseerGraf(opgave(kParabool, 2, 3, -1), { -3, -1, 0.5 }).Namen(), "teken van a; p en 1/p");

    const TGrafOpgave lijn = opgave(kRechteLijn, 2, 1, 3);
    struct Geval {
        const char* naam;
        TGrafOpgave o;
        std::vector<double> gegeven;
    };
    for (const Geval& g : {
             Geval { "right", par, { 3, -3, 1 } },
             Geval { "another point on the drawn line", lijn, { 0, 1, 2 } },
             Geval { "a wrong value no rule predicts", par, { 3, -3, 9999 } },
             Geval { "p = 1 has no 1/p mistake", opgave(kAbsoluut, 1, 2, 2), { 2, 2, 1.5 } },
             // The swapped point lies on the line when p = -1: the answer is right.
             Geval { "swapped point on the line", opgave(kRechteLijn, -1, 1, 3), { 3, 1, -1 } },
             Geval { "too few values", par, { 3, -3 } },
         })
        EXPECT_TRUE(DiagnoseerGraf(g.o, g.gegeven).Leeg()) << g.naam;
}

// Over 10,000 generated items per kind: a right answer never gets a rule, each rule's own
// mistake is recognised as that rule (or a twin group holding it) wherever it changes the
// answer, and wrong values no rule predicts get a rule in at most 1 % of the items.
TEST(GrafFouten, RecognitionOverGeneratedItems)
{
    constexpr int kAantal = 10000;
    Toeval toeval;
    toeval.Seed(20);
    const TFoutCatalogus<TGrafOpgave>& c = GrafFouten();
    for (int32_t soort = 1; soort <= kAantalSoorten; ++soort) {
        std::map<std::string, std::pair<int, int>> herkend; // rule -> (recognised, applicable)
        double vorigeP = 0;
        int willekeurigMetRegel = 0, willekeurig = 0;
        for (int n = 0; n < kAantal; ++n) {
            const TGrafOpgave o = KiesGrafOpgave(toeval, soort, 1 + n % 2, vorigeP);
            const std::vector<double> goed = c.Antwoord(o);
            ASSERT_TRUE(DiagnoseerGraf(o, goed).Leeg()) << GrafAntwoordTekst(o);
            if (soort == kRechteLijn || soort == kInteger) {
                // Another point of the drawn graph, a whole step along.
                const std::vector<double> ander { goed[0] + 1, goed[1] + goed[2], goed[2] };
                ASSERT_TRUE(DiagnoseerGraf(o, ander).Leeg()) << GrafAntwoordTekst(o);
            }
            for (const TFoutRegel<TGrafOpgave>& r : c.Regels) {
                if (RegelInvoer(c, r, o).empty())
                    continue;
                auto& [ja, van] = herkend[r.Naam];
                ++van;
                ja += DiagnoseerGraf(o, *r.Voorspel(o)).Noemt(r.Naam);
            }
            // One input wrong by a value no rule predicts: 9999, or the right value plus an
            // offset in thousandths.
            std::vector<double> fout = goed;
            const size_t i = size_t(toeval.Random(int32_t(goed.size())));
            const double verschil = (toeval.Random(20000) - 10000) / 1000.0;
            fout[i] = n % 2 ? 9999 : goed[i] + (verschil == 0 ? 0.001 : verschil);
            ++willekeurig;
            willekeurigMetRegel += !DiagnoseerGraf(o, fout).Leeg();
        }
        std::printf(
            "kind %d: random wrong values with a rule: %d of %d\n", soort, willekeurigMetRegel, willekeurig);
        EXPECT_LE(willekeurigMetRegel * 100, willekeurig) << soort;
        for (const auto& [naam, telling] : herkend) {
            const auto [ja, van] = telling;
            std::printf("kind %d, %s: recognised %d of %d (%.2f %%)\n", soort, naam.c_str(), ja, van,
                100.0 * ja / van);
            EXPECT_GE(ja * 100, van * 95) << soort << " " << naam;
        }
        // Every kind has the sign of p and 1/p; the shift forms also a and b, the expanded ones q.
        EXPECT_GE(herkend.size(), 3u) << soort;
    }
}

} // namespace
} // namespace tessar
