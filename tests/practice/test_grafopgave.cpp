// The graphs topic's items as values: generation, judging of typed texts, the worked answer and
// the item's texts, with no window.

#include "practice/GrafOpgave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace tessar {
namespace {

// Builds an item from chosen graph values instead of drawing it at random, so the expected answers
// can be worked out by hand. For a straight line with p = 2, a = 1 and b = 3 the graph is y = 2(x
// - 1) + 3.
TGrafOpgave opgave(int32_t soort, double p, int32_t a, int32_t b, int32_t niveau = 1)
{
    TGrafiek g;
    g.GrafA = a;
    g.GrafB = b;
    g.ZetP(p);
    return MaakGrafOpgave(soort, niveau, g);
}

// The values typed into the item's fields, each read as the field reads it.
std::vector<double> typ(const TGrafOpgave& o, std::initializer_list<const char*> teksten)
{
    std::vector<double> v;
    size_t i = 0;
    for (const char* t : teksten) {
        // The index goes along with the text, so each text is read as the input at its own place
        // in the item.
        const TGelezenGetal g = LeesGrafInvoer(o, i++, t);
        // EXPECT and not ASSERT: a fatal assertion can only be used in a function that returns
        // void. After a refusal the value is still added, so the later values keep their places.
        EXPECT_FALSE(g.Geweigerd) << t;
        v.push_back(g.Waarde);
    }
    return v;
}

TEST(GrafOpgave, PromptsAndExactExpectedValues)
{
    const TGrafOpgave lijn = opgave(kRechteLijnUit, 1.5, 3, -2);
    ASSERT_EQ(lijn.Vragen.size(), 2u);
    EXPECT_EQ(lijn.Vragen[0].Prompt, "p =");
    EXPECT_EQ(lijn.Vragen[1].Prompt, "q =");
    EXPECT_EQ(GemengdeBreukTekst(lijn.Vragen[1].Verwacht), "-6 1/2"); // -2 - 1,5·3

    // Worked out: q = -2 · -0,5 · -3 = -3 and r = -0,5 · 9 + 4 = -1/2.
    const TGrafOpgave par = opgave(kParaboolUit, -0.5, -3, 4);
    ASSERT_EQ(par.Vragen.size(), 3u);
    EXPECT_EQ(GemengdeBreukTekst(par.Vragen[1].Verwacht), "-3"); // -2·p·a
    EXPECT_EQ(GemengdeBreukTekst(par.Vragen[2].Verwacht), "-1/2"); // p·a² + b
    EXPECT_EQ(GrafAntwoordTekst(par), "p = -1/2, q = -3, r = -1/2");

    const TGrafOpgave hyp = opgave(kHyperbool, 2, -4, 5);
    EXPECT_EQ(GrafAntwoordTekst(hyp), "a = -4, b = 5, p = 2");
    EXPECT_EQ(GrafVraagRegels(hyp), (std::vector<std::string> { "Hyperbool:", "y = p/(x - a) + b" }));
    EXPECT_EQ(GrafVraagRegels(opgave(kWortel, 1, 0, 0))[1], "y = p · √(x - a) + b");
    EXPECT_EQ(GrafVraagRegels(opgave(kAbsoluut, 1, 0, 0))[1], "y = p · |x - a| + b");
}

TEST(GrafOpgave, TypedTextsReadOrRefused)
{
    const TGrafOpgave o = opgave(kParabool, 1, 0, 0);
    struct Geval {
        const char* tekst;
        double waarde;
    };
    // The minus sign covers the whole mixed fraction: "-1 3/4" is -(1 + 3/4) = -1.75 and not -1 +
    // 3/4 = -0.25.
    for (const Geval& g : { Geval { "3", 3 }, Geval { "-1 3/4", -1.75 }, Geval { "-7/4", -1.75 },
             Geval { "0,75", 0.75 }, Geval { "-2,5", -2.5 } }) {
        const TGelezenGetal r = LeesGrafInvoer(o, 0, g.tekst);
        EXPECT_FALSE(r.Geweigerd) << g.tekst;
        EXPECT_DOUBLE_EQ(r.Waarde, g.waarde) << g.tekst;
    }
    // Refused are an empty text, letters, a zero or absent denominator, a second comma, a comma
    // inside a fraction and a double minus.
    for (const char* fout : { "", "abc", "5/0", "3/", "1,2,3", "1/2,5", "--1" }) {
        const TGelezenGetal r = LeesGrafInvoer(o, 0, fout);
        EXPECT_TRUE(r.Geweigerd) << fout;
        EXPECT_EQ(r.Melding, "Foutieve invoer!") << fout;
        EXPECT_FALSE(r.Uitleg.empty()) << fout;
    }
}

// On the straight line and the integer graph any point of the drawn graph with the right p is
// right; an off-graph point with the right p gets the one "Fout" between the point's inputs.
TEST(GrafOpgave, LineChoicesJudged)
{
    const TGrafOpgave lijn = opgave(kRechteLijn, 2, 1, 3);
    struct Geval {
        const char* naam;
        int32_t soort;
        std::initializer_list<const char*> invoer;
        bool goed, puntFout;
        TInvoerOordeel punt, p;
    };
    using O = TInvoerOordeel;
    // All rows use p = 2 through (1, 3), which is y = 2x + 1. At x = 2,5 that gives 6, so the
    // point is right; at x = 2 it gives 5, so (2, 3) is off the line. The point (1,5, 4) does lie
    // on that line, yet the integer graph refuses it, as only whole steps from the drawn point
    // count there.
    for (const Geval& g :
        {
            Geval { "the drawn point", kRechteLijn, { "1", "3", "2" }, true, false, O::Goed, O::Goed },
            Geval { "another point on the line", kRechteLijn, { "2,5", "6", "2" }, true, false, O::Goed,
                O::Goed },
            Geval { "off the line, right p", kRechteLijn, { "2", "3", "2" }, false, true, O::Geen, O::Goed },
            Geval { "drawn point, wrong p", kRechteLijn, { "1", "3", "3" }, false, false, O::Goed, O::Fout },
            Geval { "integer: whole step away", kInteger, { "3", "7", "2" }, true, false, O::Goed, O::Goed },
            Geval { "integer: half step away", kInteger, { "1,5", "4", "2" }, false, true, O::Geen, O::Goed },
        }) {
        const TGrafOpgave o = opgave(g.soort, 2, 1, 3);
        const TGrafOordeel v = BeoordeelGraf(o, typ(o, g.invoer));
        EXPECT_EQ(v.Goed, g.goed) << g.naam;
        EXPECT_EQ(v.PuntFout, g.puntFout) << g.naam;
        ASSERT_EQ(v.Invoer.size(), 3u);
        // The first two inputs form one point and share one judgement. Off the graph both get
        // Geen, and PuntFout carries the mistake.
        EXPECT_EQ(v.Invoer[0], g.punt) << g.naam;
        EXPECT_EQ(v.Invoer[1], g.punt) << g.naam;
        EXPECT_EQ(v.Invoer[2], g.p) << g.naam;
    }
    // Another right choice is offered for a wrong point: the given a with the b that fits it.
    const std::vector<double> gegeven = typ(lijn, { "4", "0", "1" });
    // Both the point and p are wrong here: the line gives 9 at x = 4, not 0, and p should be 2,
    // not 1.
    const auto stappen = GrafUitwerking(lijn, gegeven, BeoordeelGraf(lijn, gegeven));
    ASSERT_EQ(stappen.size(), 3u);
    EXPECT_EQ(stappen[1].Soort, TGrafStapSoort::OokGoed);
    EXPECT_TRUE(stappen[1].MetFormule);
    EXPECT_EQ(stappen[1].Grafiek.GrafA, 4);
    // Worked out with the item's own p and not the typed 1: 2 · (4 - 1) + 3 = 9.
    EXPECT_EQ(stappen[1].Grafiek.GrafB, 9);
    EXPECT_EQ(stappen[2].FormuleSoort, kRechteLijnUit);
}

TEST(GrafOpgave, WrongInputMarkedPerInput)
{
    const TGrafOpgave o = opgave(kWortel, -1.5, 2, -3, 2);
    // Only the sign of b is wrong, so just the middle input may be marked; "-1 1/2" reads as
    // exactly -1.5.
    const TGrafOordeel v = BeoordeelGraf(o, typ(o, { "2", "3", "-1 1/2" }));
    EXPECT_FALSE(v.Goed);
    EXPECT_EQ(v.Invoer,
        (std::vector<TInvoerOordeel> { TInvoerOordeel::Goed, TInvoerOordeel::Fout, TInvoerOordeel::Goed }));
    EXPECT_FALSE(BeoordeelGraf(o, { 2, -3 }).Goed) << "an input missing";
}

TEST(GrafOpgave, GenerationRules)
{
    // The same seed gives the same items.
    Toeval t1, t2;
    t1.Seed(7);
    t2.Seed(7);
    // Each generator has its own previous p. Sharing one would let the first draw influence the
    // second and the two series could drift apart.
    double v1 = 0, v2 = 0;
    for (int i = 0; i < 50; ++i) {
        const TGrafOpgave a = KiesGrafOpgave(t1, kParabool, 2, v1);
        const TGrafOpgave b = KiesGrafOpgave(t2, kParabool, 2, v2);
        EXPECT_EQ(a.Grafiek.GrafP, b.Grafiek.GrafP);
        EXPECT_EQ(a.Grafiek.GrafA, b.Grafiek.GrafA);
        EXPECT_EQ(a.Grafiek.GrafB, b.Grafiek.GrafB);
    }
    Toeval t;
    t.Seed(11);
    for (int niveau = 1; niveau <= 3; ++niveau)
        for (int32_t soort = 1; soort <= kAantalSoorten; ++soort) {
            double vorige = 0;
            std::set<double> ps;
            for (int i = 0; i < 400; ++i) {
                // The call below overwrites vorige with the new p, so the old value is saved first
                // to check that p never repeats twice running. In the first round it is 0, which p
                // may not be either.
                const double oud = vorige;
                const TGrafOpgave o = KiesGrafOpgave(t, soort, niveau, vorige);
                const double p = o.Grafiek.GrafP;
                ps.insert(p);
                EXPECT_NE(p, 0);
                EXPECT_NE(p, oud);
                EXPECT_EQ(vorige, p);
                EXPECT_LE(std::fabs(p), 3);
                // Twice p must be whole, so p is a multiple of one half: 1.5 passes as 3, while
                // 1.25 would give 2.5. Halves are exact in a double, so no tolerance is needed.
                EXPECT_EQ(p * 2, std::trunc(p * 2));
                if (niveau == 1 || soort == kHyperbool)
                    EXPECT_EQ(p, std::trunc(p));
                EXPECT_GE(o.Grafiek.GrafA, -6);
                EXPECT_LE(o.Grafiek.GrafA, 6);
                EXPECT_GE(o.Grafiek.GrafB, -6);
                EXPECT_LE(o.Grafiek.GrafB, 6);
            }
            // With whole steps the possible values are ±1, ±2 and ±3, six in all; with halves
            // ±0.5, ±1.5 and ±2.5 join them, making twelve. The 400 draws are there to let each of
            // them turn up.
            EXPECT_EQ(ps.size(), niveau == 1 || soort == kHyperbool ? 6u : 12u) << soort << " " << niveau;
        }
}

// How a pupil types a value: a whole number, a mixed fraction, an improper fraction or a decimal
// with a comma.
std::vector<std::string> schrijfwijzen(TBreuk b)
{
    // The parts are used separately below, so the fraction is first brought to its normal form. A
    // whole number then has numerator 0 and gets a single way of writing.
    b = Normaliseer(b);
    std::vector<std::string> uit { GemengdeBreukTekst(b) };
    if (b.Teller != 0) {
        // For -1 3/4 this is 1 · 4 + 3 = 7. The sign is kept apart in Teken and goes in front of
        // the text, giving "-7/4".
        const long long teller = (long long)b.Geheel * b.Noemer + b.Teller;
        uit.push_back((b.Teken < 0 ? "-" : "") + std::to_string(teller) + "/" + std::to_string(b.Noemer));
        // Halves and quarters end within two decimals, so their decimal text is exact.
        if (b.Noemer == 2 || b.Noemer == 4) {
            std::string d = std::to_string(BreukWaarde(b));
            // std::to_string writes six decimals: "1.750000" loses its trailing zeros and becomes
            // "1,75". A digit always remains behind the comma, because the fraction part is not 0
            // here.
            d.erase(d.find_last_not_of('0') + 1);
            d[d.find('.')] = ',';
            uit.push_back(d);
        }
    }
    return uit;
}

// Over many generated items of every kind: the right answer in every way of typing it is
// right, each input off by one half is wrong, and the worked answer's last formula is the
// graph with the expected values.
TEST(GrafOpgave, PropertyOverGeneratedItems)
{
    Toeval t;
    t.Seed(2024);
    for (int32_t soort = 1; soort <= kAantalSoorten; ++soort) {
        double vorige = 0;
        for (int i = 0; i < 10000; ++i) {
            const TGrafOpgave o = KiesGrafOpgave(t, soort, 1 + i % 3, vorige);
            const size_t n = o.Vragen.size();
            for (size_t manier = 0; manier < 3; ++manier) {
                std::vector<double> gegeven;
                for (size_t k = 0; k < n; ++k) {
                    const auto wijzen = schrijfwijzen(o.Vragen[k].Verwacht);
                    // A value with fewer ways of writing uses its last one again, so a whole
                    // number is typed the same in all three rounds.
                    const TGelezenGetal g = LeesGrafInvoer(o, k, wijzen[std::min(manier, wijzen.size() - 1)]);
                    ASSERT_FALSE(g.Geweigerd);
                    gegeven.push_back(g.Waarde);
                }
                const TGrafOordeel v = BeoordeelGraf(o, gegeven);
                ASSERT_TRUE(v.Goed) << soort << " " << GrafAntwoordTekst(o);
                // One round is enough for the wrong answers, since the other ways of writing give
                // the same values.
                if (manier == 0)
                    for (size_t k = 0; k < n; ++k) {
                        std::vector<double> fout = gegeven;
                        // One half is wrong for the free point too: p is not 0, so moving only a
                        // or only b takes the point off the line, and on the integer graph half a
                        // step in a is no whole step.
                        fout[k] += 0.5;
                        ASSERT_FALSE(BeoordeelGraf(o, fout).Goed) << soort << " input " << k;
                    }
                const auto stappen = GrafUitwerking(o, gegeven, v);
                ASSERT_FALSE(stappen.empty());
                const TGrafStap& laatste = stappen.back();
                // The expected values describe the same function as the last formula.
                for (long double x : { -2.5L, 0.25L, 1.0L, 3.75L }) {
                    long double verwacht = 0;
                    // The expected value of input k as a number; the order of the inputs depends
                    // on the kind, as the branches below show.
                    const auto w = [&](size_t k) { return (long double)BreukWaarde(o.Vragen[k].Verwacht); };
                    if (soort == kRechteLijnUit)
                        verwacht = w(0) * x + w(1);
                    else if (soort == kParaboolUit)
                        verwacht = w(0) * x * x + w(1) * x + w(2);
                    else {
                        // The remaining kinds ask a, b and p in that order. a and b are whole
                        // numbers, so the casts lose nothing.
                        TGrafiek g;
                        g.GrafA = int32_t(w(0));
                        g.GrafB = int32_t(w(1));
                        g.ZetP(double(w(2)));
                        verwacht = GrafWaarde(soort, g, x);
                    }
                    // The two sides may be written in different forms, such as expanded and
                    // shifted, so they are compared by value at a few points, with a small margin
                    // for rounding.
                    ASSERT_NEAR(
                        double(GrafWaarde(laatste.FormuleSoort, laatste.Grafiek, x)), double(verwacht), 1e-9);
                }
            }
        }
    }
}

} // namespace
} // namespace tessar
