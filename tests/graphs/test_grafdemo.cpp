// The transformation demonstration, worked through the driver.

#include "graphs/Grafiek1.h"
#include "help/Tessarhelp.h"
#include "math/kernel/Getallen.h"
#include "support/Driver.h"

#include <QApplication>
#include <QCheckBox>

#include <gtest/gtest.h>

#include <cmath>

namespace tessar {
namespace {

using test::Driver;

// Works the demonstration through clicks and typing, and compares the formula lines, graph pixels,
// hints, messages and focus with expected values. start() goes through the kind selection to the
// shift panel and has to run before schuif() or the p field is used. The formula is read back from
// the text log with regel(), the graph from its pixels with tel(). bericht() empties the message
// queue, so an expected error must be taken with it before a later check for an empty queue can
// succeed.
const QColor kBlauw { 0, 0, 255 };
const QString kSchuifFout = QStringLiteral("Foutieve invoer! \r\nAlleen hele getallen tussen -9 en 9");
const QString kPFout = QStringLiteral("Foutieve invoer! \r\np: -3, -2½, -2, -1½, -1, -½, ½, 1, 1½, 2, 2½, 3");
const QString kBuiten = QStringLiteral("Sorry, grafiek komt buiten beeld!");

class GrafDemo : public ::testing::Test {
protected:
    TGrafScherm& scherm() { return d.prog().GrafScherm(); }
    TGedeeld& G() { return d.G(); }
    const TGrafiek& graf() { return scherm().Grafiek; }

    // The kind number is also the number of its checkbox. A failed ASSERT in here leaves start()
    // only; the calling test goes on.
    void start(int soort)
    {
        d.click(QStringLiteral("GrafDemoButton"));
        ASSERT_EQ(d.active(), &scherm());
        d.click(QStringLiteral("CheckBox%1").arg(soort));
        d.click(QStringLiteral("StartButton"));
        ASSERT_TRUE(scherm().SchuifPanel->isVisible());
    }

    // The amount is typed without Enter, so it is the click on the arrow that takes the focus out
    // of the field. A negative amount shifts against the arrow.
    void schuif(const QString& knop, const QString& aantal)
    {
        d.type(QStringLiteral("SchuifEdit"), aantal);
        d.click(knop);
    }

    // Joins the texts whose top lies exactly at r line heights, so a formula written in pieces
    // compares as one string. With a line height of 20, r = 14.25 selects top 285. Pieces set
    // higher or lower, such as the parts of a fraction, are left out.
    QString regel(double r)
    {
        const int top = int(Round(r * G().RegelHoogte));
        QStringList uit;
        for (const TextEntry& t : G().TekstBord.texts())
            if (t.rect.top() == top)
                uit << t.text;
        return uit.join(QString());
    }

    // Counts exact matches only; a pixel of a slightly different shade adds nothing.
    int tel(const QColor& kleur)
    {
        const Bitmap& b = G().GrafiekBord;
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += b.pixel(x, y) == kleur;
        return n;
    }

    // Takes the waiting messages away and gives the text only if there was exactly one. Otherwise
    // the count is returned, so that a failed comparison shows how many there were.
    QString bericht()
    {
        const auto m = d.takeMessages();
        return m.size() == 1 ? m[0].tekst : QStringLiteral("%1 messages").arg(m.size());
    }

    Driver d;
};

TEST_F(GrafDemo, SelectionAllowsExactlyOneKind)
{
    d.click(QStringLiteral("GrafDemoButton"));
    EXPECT_EQ(d.caption(), "Verwante Grafieken: Demonstratie ");
    EXPECT_EQ(scherm().KeuzeBox->title(), "Demonstratie  « Thema-Selectie »");
    EXPECT_FALSE(scherm().NivoBox->isVisible());
    EXPECT_FALSE(scherm().ScorePanel->isVisible());
    EXPECT_FALSE(scherm().SchuifPanel->isVisible());
    const QStringList t = Driver::texts(G().TekstBord);
    EXPECT_EQ(t,
        (QStringList {
            "Kies ", "één thema", "voor de demonstratie.", "Druk daarna op ", "START", "om te beginnen." }));
    EXPECT_EQ(Driver::findText(G().TekstBord, "één thema")->colour, kBlauw);
    EXPECT_FALSE(scherm().StartButton->isEnabled());
    d.click(QStringLiteral("CheckBox3"));
    EXPECT_TRUE(scherm().StartButton->isEnabled());
    // Ticking a second kind has to clear the first, and START stays enabled because one kind is
    // still chosen.
    d.click(QStringLiteral("CheckBox5"));
    EXPECT_FALSE(d.find<QCheckBox>(QStringLiteral("CheckBox3"))->isChecked());
    EXPECT_TRUE(scherm().StartButton->isEnabled());
    d.click(QStringLiteral("HelpButton"));
    EXPECT_EQ(d.prog().HelpScherm().Tag, 10);
}

TEST_F(GrafDemo, StartDrawsTheStandardParabolaWithBothFormulas)
{
    start(kParabool);
    EXPECT_EQ(regel(12.75), "De formule is :");
    EXPECT_EQ(regel(14.25), "y = 1 · ( x - 0 ) ²  + 0");
    EXPECT_EQ(regel(16), "Of uitgewerkt :   ");
    EXPECT_EQ(regel(17.5), "y = 1 · x ² + 0 · x + 0");
    EXPECT_EQ(Driver::findText(G().TekstBord, "De formule is :")->colour, kBlauw);
    EXPECT_EQ(Driver::findText(G().TekstBord, "Of uitgewerkt :   ")->colour, QColor(Qt::black));
    const Bitmap& b = G().GrafiekBord;
    // With a, b both 0 the vertex is at the origin, where the blue dot has to cover the axes.
    EXPECT_EQ(b.pixel(G().vlak.PixelX(b, 0), G().vlak.PixelY(b, 0)), kBlauw) << "vertex dot";
    EXPECT_EQ(scherm().SchuifPanel->y(), 120);
    EXPECT_EQ(d.status(), "Kies een schuifrichting, P, Schoon of Einde");
    EXPECT_EQ(scherm().PEdit->text(), "1");
    EXPECT_EQ(hintOf(scherm().UpButton), "Schuif 1 naar boven");
    d.click(QStringLiteral("HelpButton"));
    EXPECT_EQ(d.prog().HelpScherm().Tag, 11);
}

TEST_F(GrafDemo, ExpandedLineShowsShiftAndExpandedForms)
{
    start(kRechteLijnUit);
    EXPECT_EQ(regel(1.75), "y = p · x + q");
    EXPECT_EQ(regel(14.25), "y = 1 · ( x - 0 ) + 0");
    EXPECT_EQ(regel(17.5), "y = 1 · x + 0");
    schuif("UpButton", "3");
    EXPECT_EQ(regel(14.25), "y = 1 · ( x - 0 ) + 3");
    // The constant in the expanded form is b - p · a, here 3 - 1 · 0 = 3.
    EXPECT_EQ(regel(17.5), "y = 1 · x + 3");
    EXPECT_EQ(G().Thema, kRechteLijnUit);
}

TEST_F(GrafDemo, ShiftsStayInsideTheWindow)
{
    start(kAbsoluut);
    schuif("RightButton", "2");
    EXPECT_EQ(graf().GrafA, 2);
    // 2 + 9 = 11 passes the limit of 10, so the whole shift is refused and a stays 2; it is not
    // cut off at the edge.
    schuif("RightButton", "9");
    EXPECT_EQ(bericht(), kBuiten);
    EXPECT_EQ(graf().GrafA, 2);
    // Back to 1 first, so that 9 to the right ends on 10, the last value still allowed.
    schuif("LeftButton", "1");
    schuif("RightButton", "9");
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(graf().GrafA, 10);
    schuif("DownButton", "5");
    EXPECT_EQ(graf().GrafB, -5);
    // Up by -9 means down by 9: -5 - 9 = -14 is refused. The -2 after it gives -7, which fits.
    schuif("UpButton", "-9");
    EXPECT_EQ(bericht(), kBuiten);
    EXPECT_EQ(graf().GrafB, -5);
    schuif("UpButton", "-2");
    EXPECT_EQ(graf().GrafB, -7);
    // The bars of the absolute value are not among the texts, which leaves only spaces around x -
    // 10.
    EXPECT_EQ(regel(14.25), "y = 1 ·  x - 10  - 7");
    // The hint repeats the typed amount with its sign, also for the arrow that was not used.
    EXPECT_EQ(hintOf(scherm().DownButton), "Schuif -2 naar beneden");
}

TEST_F(GrafDemo, EveryChangeLeavesAGreenTrace)
{
    start(kRechteLijn);
    EXPECT_EQ(tel(kSpoorGroen), 0);
    // The graph at b = 0 stays behind in green when the line moves to b = 4.
    schuif("UpButton", "4");
    const int groen = tel(kSpoorGroen);
    EXPECT_GT(groen, 100);
    d.typeEnter(QStringLiteral("PEdit"), QStringLiteral("-1/2"));
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(graf().GrafP, -0.5);
    // A change of p leaves a trace too, and the earlier one is kept, so the count can only have
    // grown.
    EXPECT_GT(tel(kSpoorGroen), groen);
    const QStringList t = Driver::texts(G().TekstBord);
    const int i = int(t.indexOf("De formule is :"));
    ASSERT_GE(i, 0);
    // In the formula -1/2 consists of a sign, a numerator and a denominator as separate texts,
    // while the field shows the same value as a decimal with a comma.
    EXPECT_EQ(t.mid(i + 1, 5), (QStringList { "y = ", "-", "1", "2", " · " }));
    EXPECT_EQ(scherm().PEdit->text(), "-0,5");
}

TEST_F(GrafDemo, HyperbolaTraceKeepsGreenAsymptotes)
{
    start(kHyperbool);
    schuif("RightButton", "3");
    const Bitmap& b = G().GrafiekBord;
    const Vlak& v = G().vlak;
    // The asymptote moved from x = 0 to x = 3. Both are sampled at y = 7, away from the horizontal
    // asymptote at y = 0.
    EXPECT_EQ(b.pixel(v.PixelX(b, 0), v.PixelY(b, 7)), kSpoorGroen) << "old vertical asymptote";
    EXPECT_EQ(b.pixel(v.PixelX(b, 3), v.PixelY(b, 7)), kAsymptootLime) << "current one";
}

TEST_F(GrafDemo, PAcceptsOnlyTheTwelveValues)
{
    start(kParabool);
    d.click(QStringLiteral("PButton"));
    EXPECT_EQ(d.status(), "Geef de waarde voor p in");
    EXPECT_EQ(QApplication::focusWidget(), scherm().PEdit);
    // Refused are zero, values beyond 3 on either side, values that are no multiple of a half (0,3
    // and 7/4), a division by zero, plain text and an empty field. Each time p keeps its value 1
    // and the field keeps the focus.
    const char* fout[] = { "0", "4", "0,3", "abc", "5/0", "-3,5", "7/4", "" };
    for (const char* t : fout) {
        d.typeEnter(QStringLiteral("PEdit"), QString::fromUtf8(t));
        EXPECT_EQ(bericht(), kPFout) << t;
        EXPECT_EQ(QApplication::focusWidget(), scherm().PEdit) << t;
        EXPECT_EQ(graf().GrafP, 1) << t;
    }
    // Point and comma, mixed fractions and fractions that can be simplified are all read; 6/4
    // becomes 1.5.
    struct {
        const char* tekst;
        double p;
    } goed[] = { { "1.5", 1.5 }, { "2 1/2", 2.5 }, { "-3", -3 }, { "6/4", 1.5 }, { "-0,5", -0.5 } };
    for (const auto& g : goed) {
        d.typeEnter(QStringLiteral("PEdit"), QString::fromUtf8(g.tekst));
        EXPECT_TRUE(d.takeMessages().empty()) << g.tekst;
        EXPECT_EQ(graf().GrafP, g.p) << g.tekst;
        // p is held both as a number and as a fraction, and the two must not drift apart.
        EXPECT_EQ(BreukWaarde(graf().GrafPBreuk), g.p) << g.tekst;
    }
    // 6/4 is typeset as the mixed fraction 1 1/2.
    d.typeEnter(QStringLiteral("PEdit"), QStringLiteral("6/4"));
    const QStringList t = Driver::texts(G().TekstBord);
    EXPECT_EQ(t.mid(t.indexOf("De formule is :") + 1, 4), (QStringList { "y = ", "1", "1", "2" }));
}

TEST_F(GrafDemo, AmountMustBeAWholeNumberUpToNine)
{
    start(kWortel);
    d.type(QStringLiteral("SchuifEdit"), QStringLiteral("x"));
    // Going to another field is enough to have the amount checked; no Enter is needed. The focus
    // is then sent back to the amount.
    d.click(scherm().PEdit);
    EXPECT_EQ(bericht(), kSchuifFout);
    EXPECT_EQ(QApplication::focusWidget(), scherm().SchuifEdit);
    d.typeEnter(QStringLiteral("SchuifEdit"), QStringLiteral("12"));
    EXPECT_EQ(bericht(), kSchuifFout);
    EXPECT_EQ(QApplication::focusWidget(), scherm().SchuifEdit);
    EXPECT_EQ(hintOf(scherm().RightButton), "Schuif 12 naar rechts") << "the hints follow the text";
    d.typeEnter(QStringLiteral("SchuifEdit"), QStringLiteral("-4"));
    EXPECT_TRUE(d.takeMessages().empty());
    EXPECT_EQ(hintOf(scherm().LeftButton), "Schuif -4 naar links");
    // Leaving towards Schoon does not check the amount.
    d.type(QStringLiteral("SchuifEdit"), QStringLiteral("zz"));
    d.click(QStringLiteral("SchoonButton"));
    EXPECT_TRUE(d.takeMessages().empty());
    // Schoon puts the amount back to 1, which also removes the unreadable text.
    EXPECT_EQ(scherm().SchuifEdit->text(), "1");
}

TEST_F(GrafDemo, ArrowRightAfterTypingANonWholeAmountChangesNothing)
{
    start(kParabool);
    schuif("UpButton", "2");
    const int groen = tel(kSpoorGroen);
    // The picture before the refused shifts. Comparing whole images also catches changes that
    // leave the number of green pixels the same.
    const QImage voor = G().GrafiekBord.image();
    for (const char* t : { "1,5", "", "abc" }) {
        schuif("UpButton", QString::fromUtf8(t));
        EXPECT_EQ(bericht(), kSchuifFout) << t;
        EXPECT_EQ(graf().GrafB, 2);
        EXPECT_EQ(tel(kSpoorGroen), groen);
        EXPECT_EQ(G().GrafiekBord.image(), voor);
        EXPECT_EQ(QApplication::focusWidget(), scherm().SchuifEdit);
    }
    // A larger amount typed this way is used as it is, within the window.
    schuif("DownButton", "12");
    EXPECT_TRUE(d.takeMessages().empty());
    // 2 - 12 = -10, just on the edge of the window.
    EXPECT_EQ(graf().GrafB, -10);
}

TEST_F(GrafDemo, SchoonRestoresTheStandardGraph)
{
    start(kInteger);
    // a, b, p and the amount are all moved off their starting values first, so that each of the
    // resets below has something to undo. The chosen kind is the one thing that must survive.
    schuif("UpButton", "3");
    schuif("LeftButton", "2");
    d.typeEnter(QStringLiteral("PEdit"), QStringLiteral("2"));
    d.type(QStringLiteral("SchuifEdit"), QStringLiteral("5"));
    ASSERT_GT(tel(kSpoorGroen), 0);
    d.click(QStringLiteral("SchoonButton"));
    EXPECT_EQ(tel(kSpoorGroen), 0);
    EXPECT_EQ(graf().GrafA, 0);
    EXPECT_EQ(graf().GrafB, 0);
    EXPECT_EQ(graf().GrafP, 1);
    EXPECT_EQ(scherm().SchuifEdit->text(), "1");
    EXPECT_EQ(scherm().PEdit->text(), "1");
    EXPECT_EQ(G().Thema, kInteger);
    EXPECT_EQ(regel(14.25), "y = 1 · Int ( x - 0 ) + 0");
}

TEST_F(GrafDemo, EindeReturnsToTheSelectionAndThenCloses)
{
    start(kAbsoluut);
    d.type(QStringLiteral("SchuifEdit"), QStringLiteral("7"));
    // Eind works in two stages: from the shift panel back to the selection, and from there out of
    // the screen.
    d.click(QStringLiteral("Eind"));
    EXPECT_TRUE(d.messages().empty());
    EXPECT_FALSE(scherm().SchuifPanel->isVisible());
    EXPECT_EQ(scherm().SchuifEdit->text(), "1");
    EXPECT_TRUE(scherm().KeuzeBox->isVisible());
    // CheckBox7 belongs to the kind this test was started with.
    EXPECT_TRUE(d.find<QCheckBox>(QStringLiteral("CheckBox7"))->isChecked()) << "the choice is kept";
    d.click(QStringLiteral("Eind"));
    EXPECT_NE(d.active(), &scherm());
}

TEST_F(GrafDemo, ScriptedDemonstrationOfManyShiftsAndPChanges)
{
    // The fixed seed gives the same steps on each run, so a failure can be repeated. The test
    // keeps its own a, b and p beside the program and compares them after each step.
    Toeval toeval;
    toeval.Seed(777);
    // The order matters, because p is calculated from the index below. Entries 0 to 5 run from -3
    // to -0.5 and 6 to 11 from 0.5 to 3, both in steps of a half; the last three are refused.
    static const char* const pTeksten[]
        = { "-3", "-2 1/2", "-2", "-3/2", "-1", "-0,5", "1/2", "1", "1.5", "2", "5/2", "3", "0", "3,5", "x" };
    static const char* const knoppen[] = { "UpButton", "DownButton", "RightButton", "LeftButton" };
    for (int soort = 1; soort <= kAantalSoorten; ++soort) {
        start(soort);
        int a = 0, b = 0;
        double p = 1;
        for (int stap = 0; stap < 40; ++stap) {
            if (toeval.Random(4) == 0) {
                const int i = toeval.Random(15);
                d.typeEnter(QStringLiteral("PEdit"), QString::fromUtf8(pTeksten[i]));
                // For an accepted text, index 5 gives -3 + 2.5 = -0.5 and index 6 gives -2.5 + 3 =
                // 0.5. The two formulas together skip the forbidden 0.
                if (i >= 12) {
                    EXPECT_EQ(bericht(), kPFout);
                    // The field keeps the focus until it holds an allowed value.
                    d.typeEnter(QStringLiteral("PEdit"), QString::fromStdString(KortsteDecimaal(p)));
                } else
                    p = i < 6 ? -3 + 0.5 * i : -2.5 + 0.5 * i;
            } else {
                // Gives -9 up to 9. Zero is included and must leave the graph where it is.
                const int n = toeval.Random(19) - 9;
                const int k = toeval.Random(4);
                schuif(QString::fromUtf8(knoppen[k]), QString::number(n));
                // The first two buttons move b, the other two a. The reference lets the lines
                // below update whichever was chosen.
                int& w = k < 2 ? b : a;
                // Up and right add the amount, down and left subtract it: down by -3 from b = 2
                // gives 5. Outside -10 to 10 the tracked value stays as it was, as the graph's
                // must.
                const int nieuw = w + ((k == 0 || k == 2) ? n : -n);
                if (nieuw < -10 || nieuw > 10)
                    EXPECT_EQ(bericht(), kBuiten);
                else
                    w = nieuw;
            }
            // Expected messages were already taken by bericht(), so anything still waiting here
            // was not called for.
            ASSERT_TRUE(d.messages().empty());
            ASSERT_EQ(graf().GrafA, a);
            ASSERT_EQ(graf().GrafB, b);
            ASSERT_EQ(graf().GrafP, p);
            ASSERT_EQ(G().Thema, soort);
            ASSERT_FALSE(regel(14.25).isEmpty());
            ASSERT_EQ(regel(12.75), "De formule is :");
        }
        d.click(QStringLiteral("SchoonButton"));
        EXPECT_EQ(graf().GrafA, 0);
        // Two clicks leave the screen altogether, which lets start() open it again for the next
        // kind.
        d.click(QStringLiteral("Eind"));
        d.click(QStringLiteral("Eind"));
    }
}

} // namespace
} // namespace tessar
