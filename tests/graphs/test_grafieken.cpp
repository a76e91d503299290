// The graph kinds: evaluation, plotting (through the pixels of GrafiekBord) and the concrete
// formula (through the text log of TekstBord).

#include "graphs/Grafieken.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessar {
namespace {

using test::Driver;

// Calls the graph functions directly on the shared state, without going through the screens.
// SetUp() prepares both boards with a known window, font and axes; teken() then stores a kind and
// a graph and draws them, and px() and py() translate graph coordinates to the pixels to inspect.
// Nothing is wiped between two calls of teken(), which the trace tests rely on to draw over an
// earlier graph. The formula tests read the text log of the other board, piece by piece.
const QColor kBlauw { 0, 0, 255 };

class Grafieken : public ::testing::Test {
protected:
    // The order counts: window and sizes come before the axes are drawn, and the font before the
    // line height is measured from it. The 401 pixels leave 400 steps for 20 units, 20 to a unit.
    void SetUp() override
    {
        G().vlak.ZetVenster(-10, 10, -10, 10);
        G().GrafiekBord.setSize(401, 401);
        G().TekstBord.setSize(340, 640);
        G().TekstBord.font = Font { .pixelSize = 17 };
        G().RegelHoogte = G().TekstBord.textHeight(QStringLiteral("yl"));
        G().DemoModus = false;
        G().vlak.WisVlak(G().GrafiekBord, KnopKleur);
        G().vlak.TekenAssen(G().GrafiekBord);
        G().vlak.WisVlak(G().TekstBord, KnopKleur);
    }

    TGedeeld& G() { return d.G(); }
    Bitmap& bord() { return G().GrafiekBord; }
    int px(double x) { return G().vlak.PixelX(bord(), x); }
    int py(double y) { return G().vlak.PixelY(bord(), y); }
    bool blauw(int x, int y) { return bord().pixel(x, y) == kBlauw; }

    // TekenGrafiek gets no kind as an argument, so Thema has to be set first. The graph stays in g
    // after the call.
    void teken(int soort, double p, int a, int b, GrafLijn lijn = GrafLijn::Vol, QColor kleur = kBlauw)
    {
        G().Thema = soort;
        g.GrafA = a;
        g.GrafB = b;
        g.ZetP(p);
        TekenGrafiek(G(), g, lijn, kleur);
    }

    int tel(const QColor& kleur)
    {
        int n = 0;
        for (int y = 0; y < bord().height(); ++y)
            for (int x = 0; x < bord().width(); ++x)
                n += bord().pixel(x, y) == kleur;
        return n;
    }

    Driver d;
    TGrafiek g;
};

TEST_F(Grafieken, EvaluatesEveryFamily)
{
    TGrafiek h;
    h.GrafA = 2;
    h.GrafB = -1;
    h.ZetP(1.5);
    // 1.5 · (4 - 2) - 1 = 2; the expanded kind has to give the same value from the same a, b and
    // p.
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kRechteLijn, h, 4), 2);
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kRechteLijnUit, h, 4), 2);
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kParabool, h, 4), 5);
    // 1.5 · (0 - 2)² - 1 = 5, so the kind called expanded also takes a and b.
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kParaboolUit, h, 0), 5);
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kWortel, h, 6), 2);
    // 1.5 / (5 - 2) - 1 = -0.5.
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kHyperbool, h, 5), -0.5);
    // At x = a the whole result is 0, not b = -1.
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kHyperbool, h, 2), 0) << "a failed division gives 0";
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kAbsoluut, h, -2), 5);
    // 4.9 - 2 = 2.9 is rounded down to 2, and 1.5 · 2 - 1 = 2.
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kInteger, h, 4.9), 2);
    // Int(x - a) is the integer part rounded down, also at whole negative values.
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kInteger, h, 0), -4);
    // -0.5 - 2 = -2.5 goes down to -3, giving 1.5 · -3 - 1 = -5.5. Cutting off towards zero would
    // give -4.
    EXPECT_DOUBLE_EQ(GrafiekWaarde(kInteger, h, -0.5), -5.5);
}

TEST_F(Grafieken, HyperbolaNeverJoinsItsBranchesAndDrawsLimeAsymptotes)
{
    teken(kHyperbool, 1, 2, 3);
    // Pixel rows count downwards, so the loop begins at the higher y. It covers three columns
    // around x = 2, which a stroke joining the two branches would have to cross.
    for (int y = py(3 + 8); y <= py(3 - 8); ++y)
        for (int x = px(2) - 1; x <= px(2) + 1; ++x)
            EXPECT_FALSE(blauw(x, y)) << "blue at " << x << "," << y;
    EXPECT_EQ(bord().pixel(px(2), py(8)), kAsymptootLime);
    EXPECT_EQ(bord().pixel(px(-6), py(3)), kAsymptootLime);
    // 1 / (3 - 2) + 3 = 4.
    EXPECT_TRUE(blauw(px(3), py(4))) << "the branch itself is drawn";
}

TEST_F(Grafieken, HyperbolaLeavesOutValuesBeyondTwiceTheWindow)
{
    // With y down to -50 the cut-off 2 x max(|XMax|, |YMax|) = 20 becomes visible.
    G().vlak.ZetVenster(-10, 10, -50, 10);
    teken(kHyperbool, 3, 0, 0);
    // Two rows of margin below y = -20 leave room for the thickness of the line.
    for (int y = py(-20) + 2; y < bord().height(); ++y)
        for (int x = 0; x < bord().width(); ++x)
            ASSERT_FALSE(blauw(x, y)) << "blue at " << x << "," << y;
    int onder = 0;
    // 3 / x = -15 at x = -0.2. The whole row is searched, so the exact column does not matter.
    for (int x = 0; x < bord().width(); ++x)
        onder += blauw(x, py(-15));
    EXPECT_GT(onder, 0) << "values above the cut-off are drawn";
}

TEST_F(Grafieken, RootShowsNothingLeftOfItsStartAndADotThere)
{
    teken(kWortel, 2, 4, -1);
    // The dot at the start reaches a little to the left of x = 4, so the empty area ends two
    // scaled pixels, rounded up, plus two more before it.
    const int grens = px(4) - int(std::ceil(2 * G().Schaal)) - 2;
    for (int x = 0; x < grens; ++x)
        for (int y = 0; y < bord().height(); ++y)
            ASSERT_FALSE(blauw(x, y)) << "blue at " << x << "," << y;
    EXPECT_TRUE(blauw(px(4), py(-1)));
    // 2 · √(8 - 4) - 1 = 3.
    EXPECT_TRUE(blauw(px(8), py(3)));
}

TEST_F(Grafieken, IntegerGraphHasDotsAtStepStartsAndNoVerticals)
{
    teken(kInteger, 1, 0, 0);
    for (int k = -9; k <= 9; ++k) {
        EXPECT_TRUE(blauw(px(k), py(k))) << "dot at " << k;
        // Half a unit below the dot a vertical from the previous step would pass, as that step
        // lies one unit lower.
        EXPECT_FALSE(blauw(px(k), py(k - 0.5))) << "vertical at " << k;
        EXPECT_TRUE(blauw(px(k + 0.5), py(k))) << "step at " << k;
    }
}

TEST_F(Grafieken, HalfStepsCountAsJumpsForHalfP)
{
    // With p = 1/2 each step is 1/2 high, more than |p| / 2 = 1/4: a jump, not a connector.
    teken(kInteger, 0.5, 0, 0);
    // Steps of two keep 0.5 · k whole. The point 0.3 below the dot lies inside the jump of 0.5.
    for (int k = -8; k <= 8; k += 2) {
        EXPECT_TRUE(blauw(px(k), py(0.5 * k))) << "dot at " << k;
        EXPECT_FALSE(blauw(px(k), py(0.5 * k - 0.3))) << "vertical at " << k;
    }
}

TEST_F(Grafieken, DashedTraceReplacesTheGraphByGreenPiecesAndGaps)
{
    teken(kRechteLijn, 1, 0, 0);
    const int blauwVoor = tel(kBlauw);
    // A reasonable number of pixels is needed first, or the comparison with a quarter of it below
    // would say little.
    ASSERT_GT(blauwVoor, 500);
    teken(kRechteLijn, 1, 0, 0, GrafLijn::Gestreept, kSpoorGroen);
    EXPECT_EQ(tel(kBlauw), 0) << "every piece is green or wiped";
    const int groen = tel(kSpoorGroen);
    // Fewer green pixels than there were blue ones shows that there are gaps, and more than a
    // quarter that the pieces are not too sparse.
    EXPECT_GT(groen, blauwVoor / 4);
    EXPECT_LT(groen, blauwVoor);
    // The gaps wipe what is under them, the axes included: pixels of the x axis near the
    // crossing are silver now.
    int gewist = 0;
    for (int x = px(-0.5); x <= px(0.5); ++x)
        for (int y = py(0.5); y <= py(-0.5); ++y)
            gewist += bord().pixel(x, y) == KnopKleur;
    EXPECT_GT(gewist, 0);
}

TEST_F(Grafieken, HyperbolaTraceInTheDemonstrationDrawsAsymptotesInTheTraceColour)
{
    G().DemoModus = true;
    teken(kHyperbool, 1, 2, 3);
    // The same graph is drawn over itself, so the asymptotes at x = 2 and y = 3 must change from
    // lime to the trace colour.
    teken(kHyperbool, 1, 2, 3, GrafLijn::Gestreept, kSpoorGroen);
    EXPECT_EQ(bord().pixel(px(2), py(8)), kSpoorGroen);
    EXPECT_EQ(bord().pixel(px(-6), py(3)), kSpoorGroen);
}

TEST_F(Grafieken, LinesGetTheirDotOnlyInTheDemonstration)
{
    // A pixel beside the line y = x at (1, 1): covered by the dot, not by the line itself.
    const int x = px(1) - 2;
    // Two pixels left and two up, whereas the line runs down to the left.
    const int y = py(1) - 2;
    teken(kRechteLijn, 1, 1, 1);
    EXPECT_FALSE(blauw(x, y));
    G().DemoModus = true;
    teken(kRechteLijn, 1, 1, 1);
    EXPECT_TRUE(blauw(x, y));
    G().DemoModus = false;
    teken(kParabool, 1, -3, 2);
    // Two pixels below the vertex (-3, 2) of a parabola that opens upwards, where only the dot can
    // reach.
    EXPECT_TRUE(blauw(px(-3), py(2) + 2)) << "vertex dot in practice too";
}

// The pieces must be listed in the order in which they are written. naam becomes part of the test
// name, for which gtest takes only letters, digits and underscores and no duplicates.
struct FormuleGeval {
    const char* naam;
    int soort;
    double p;
    int a;
    int b;
    QStringList stukken;
};

// Inherits the prepared boards and adds the parameter, so SetUp() runs again for each case.
class Formule : public Grafieken, public ::testing::WithParamInterface<FormuleGeval> { };

TEST_P(Formule, WritesEveryPiece)
{
    const FormuleGeval& c = GetParam();
    G().Thema = c.soort;
    g.GrafA = c.a;
    g.GrafB = c.b;
    g.ZetP(c.p);
    // Recognisable values, to show below that the writing position is put back after the formula.
    G().TekstX = 7;
    G().TekstY = 9;
    // The last three arguments go b, a, p, the reverse of the order in FormuleGeval.
    SchrijfFormule(G(), G().Thema, g, 40, 100, Qt::black, c.b, c.a, c.p);
    EXPECT_EQ(Driver::texts(G().TekstBord), c.stukken);
    EXPECT_EQ(G().TekstX, 7);
    EXPECT_EQ(G().TekstY, 9);
    for (const TextEntry& t : G().TekstBord.texts())
        EXPECT_EQ(t.colour, QColor(Qt::black));
}

// Signs are merged, so a = -2 reads x + 2. The expanded line has constant b - p · a: 1 - 1.5 · 3 =
// -3.5, written as minus and 3 1/2. The expanded parabola has -2 · p · a and p · a² + b: for p =
// -2, a = 1, b = 0 these are 4 and -2. Below a hyperbola's numerator nothing is stacked for a
// half; it stays the decimal -0,5.
INSTANTIATE_TEST_SUITE_P(Grafieken, Formule,
    ::testing::Values(
        FormuleGeval { "Line_p1_a0_b0_InFull", kRechteLijn, 1, 0, 0, { "y = 1 · ", "( x - 0 ) + 0" } },
        FormuleGeval { "Line_NegativeShifts", kRechteLijn, 2, -2, -4, { "y = 2 · ", "( x + 2 ) - 4" } },
        FormuleGeval { "Parabola_am3_bm1", kParabool, 1, -3, -1, { "y = 1 · ", "( x + 3 ) ²  - 1" } },
        FormuleGeval { "ExpandedLine_MixedFractions", kRechteLijnUit, 1.5, 3, 1,
            { "y = ", "1", "1", "2", " · ", "x - ", "3", "1", "2" } },
        FormuleGeval { "ExpandedParabola_pm2_a1_b0", kParaboolUit, -2, 1, 0,
            { "y = -2 · ", "x ² + ", "4", " · x - ", "2" } },
        FormuleGeval { "ExpandedParabola_ZeroCoefficient", kParaboolUit, 1, 0, -3,
            { "y = 1 · ", "x ² + ", "0", " · x - ", "3" } },
        FormuleGeval { "Root", kWortel, -1, 4, 0, { "y = -1 · ", " x - 4 ", " + 0" } },
        FormuleGeval { "Hyperbola", kHyperbool, 2, -1, 3, { "y = ", "2", " x + 1 ", "  + 3" } },
        FormuleGeval { "HyperbolaHalf", kHyperbool, -0.5, 0, -2, { "y = ", "-0,5", " x - 0 ", "  - 2" } },
        FormuleGeval { "Absolute", kAbsoluut, 3, 2, -4, { "y = 3 · ", " x - 2 ", " - 4" } },
        FormuleGeval { "Integer", kInteger, -1, -3, 1, { "y = -1 · ", "Int ( x + 3 )", " + 1" } },
        FormuleGeval {
            "NegativeHalf", kRechteLijn, -0.5, 1, 2, { "y = ", "-", "1", "2", " · ", "( x - 1 ) + 2" } }),
    [](const ::testing::TestParamInfo<FormuleGeval>& info) { return std::string(info.param.naam); });

TEST_F(Grafieken, FractionInTheFormulaIsStacked)
{
    G().Thema = kRechteLijnUit;
    g.ZetP(1.5);
    SchrijfFormule(G(), G().Thema, g, 40, 100, Qt::black, 1, 3, 1.5);
    const auto& t = G().TekstBord.texts();
    // Also guards the indexing below. Element 0 is the text before the fraction and 1 to 3 are the
    // whole part, numerator and denominator.
    ASSERT_EQ(t.size(), 9u);
    // "1 1/2": whole part on the line, numerator above the denominator, in one column.
    EXPECT_LT(t[2].rect.top(), t[1].rect.top());
    EXPECT_GT(t[3].rect.top(), t[2].rect.top());
    EXPECT_EQ(t[2].rect.left(), t[3].rect.left());
}

// formule is the general formula with its pieces joined, so root signs, bars and fraction lines do
// not show in it.
struct SoortGeval {
    int soort;
    QString kop;
    QString formule;
};

TEST_F(Grafieken, SchrijfSoortWritesCaptionAndGeneralFormula)
{
    const SoortGeval gevallen[] = {
        { kRechteLijn, "Rechte Lijn:", "y = p · ( x - a ) + b" },
        { kRechteLijnUit, "Rechte Lijn:", "y = p · x + q" },
        { kParabool, "Parabool:", "y = p · ( x - a ) ² + b" },
        { kParaboolUit, "Parabool:", "y = p · x ² + q · x + r" },
        { kWortel, "Halve Parabool (Wortel-grafiek):", "y = p · x - a+ b" },
        { kHyperbool, "Hyperbool:", "y = p x - a  + b" },
        { kAbsoluut, "Absoluut-grafiek:", "y = p · x - a+ b" },
        { kInteger, "Integer-grafiek:", "y = p · Int ( x - a ) + b" },
    };
    for (const SoortGeval& c : gevallen) {
        G().Thema = c.soort;
        // Old text that must be gone afterwards; otherwise it would be the first entry instead of
        // the caption.
        G().TekstBord.textOut(0, 300, QStringLiteral("oud"));
        SchrijfSoort(G());
        QStringList t = Driver::texts(G().TekstBord);
        ASSERT_FALSE(t.isEmpty());
        // Taking the caption off leaves just the pieces of the formula to be joined.
        EXPECT_EQ(t.takeFirst(), c.kop) << c.soort;
        EXPECT_EQ(t.join(QString()), c.formule) << c.soort;
        const TextEntry* kop = Driver::findText(G().TekstBord, c.kop);
        EXPECT_EQ(kop->colour, kBlauw);
        // Half a line height from the top, rounded in the same way as on the board.
        EXPECT_EQ(kop->rect.top(), int(Round(0.5 * G().RegelHoogte)));
        EXPECT_EQ(kop->rect.left(), 10);
    }
}

} // namespace
} // namespace tessar
