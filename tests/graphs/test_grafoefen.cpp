// The formula-finding practice and test, worked through the driver as a pupil does.

#include "graphs/Grafiek1.h"
#include "help/Tessarhelp.h"
#include "math/kernel/Getallen.h"
#include "support/Driver.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace tessar {
namespace {

using test::Driver;

const QColor kRood { 255, 0, 0 };

// GoogleTest makes a new fixture for each test, so every test has its own Driver and carries over
// no item or score. The members are public because Leerling, which is no subclass, works the
// screen through them.
class GrafOefen : public ::testing::Test {
public:
    TGrafScherm& scherm() { return d.prog().GrafScherm(); }
    TGedeeld& G() { return d.G(); }

    // Opens practice (or the test) and starts a session with the given kinds checked.
    void start(std::initializer_list<int> soorten, bool toets = false, int niveau = 1)
    {
        d.click(toets ? QStringLiteral("GrafTestButton") : QStringLiteral("GrafOefButton"));
        ASSERT_EQ(d.active(), &scherm());
        for (int s = 1; s <= kAantalSoorten; ++s) {
            auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(s));
            const bool aan = std::find(soorten.begin(), soorten.end(), s) != soorten.end();
            // A box is clicked only when its state differs, so the result is the same whether the
            // screen opens with that box checked or not.
            if (box->isChecked() != aan)
                d.click(box);
        }
        scherm().NivoBox->setItemIndex(niveau - 1);
        d.click(QStringLiteral("StartButton"));
    }

    // Puts the values of the open item in place of the drawn ones.
    void zet(double p, int a, int b)
    {
        // This needs a session that is already open, because the kind and the level are read from
        // the running program, and it belongs before the first answer. The argument order is p, a,
        // b: on a straight line zet(2, 1, 3) means y = 2(x - 1) + 3.
        TGrafiek g;
        g.GrafA = a;
        g.GrafB = b;
        g.ZetP(p);
        scherm().Opgave = MaakGrafOpgave(G().Thema, scherm().HuidigNiveau(), g);
    }

    QString prompt() { return scherm().InvoerLabel->text(); }

    void antwoord(const QString& tekst) { d.typeEnter(QStringLiteral("InvoerVeld"), tekst); }

    // The texts on a board line (in RegelHoogte), left to right.
    QStringList opRegel(double regel)
    {
        // Only texts whose top is exactly this pixel count, so 4 does not pick up the mark at
        // 4.625. The list keeps the order of texts(), and a line without text gives an empty list.
        const int top = scherm().UitwerkingY(regel);
        QStringList uit;
        for (const TextEntry& t : G().TekstBord.texts())
            if (t.rect.top() == top)
                uit << t.text;
        return uit;
    }

    bool heeft(const QString& tekst) { return Driver::findText(G().TekstBord, tekst) != nullptr; }

    Driver d;
};

TEST_F(GrafOefen, PracticeSettingsAndFirstPrompt)
{
    start({ kParabool });
    EXPECT_EQ(G().Thema, kParabool);
    EXPECT_EQ(prompt(), "a =");
    EXPECT_EQ(d.status(), "Hoe groot is a ?");
    EXPECT_TRUE(d.caption().startsWith("Verwante Grafieken: Oefenen    (Item: 3  Poging: 1)"))
        << d.caption().toStdString();
    EXPECT_FALSE(scherm().TerugButton->isVisible());
    EXPECT_EQ(scherm().InvoerVeld->text(), "0");
    EXPECT_EQ(opRegel(0.5), QStringList { "Parabool:" });
    EXPECT_TRUE(scherm().GebruikPanel->isVisible());
    EXPECT_EQ(scherm().Label7->text(), "Pen en Papier");
    EXPECT_EQ(scherm().NivoBox->button(1)->text(), " Prof !");
}

// A zero is right however it is typed, and its echo is "0".
TEST_F(GrafOefen, ZeroIsRightHoweverTyped)
{
    start({ kParabool }, false, 2);
    for (const char* nul : { "0", "-0", "0/5", "-0/3", "0,0", "-0,0" }) {
        zet(2, 0, 0);
        antwoord(QString::fromLatin1(nul));
        antwoord(QString::fromLatin1(nul));
        antwoord("2");
        EXPECT_EQ(opRegel(4), (QStringList { "Ingegeven: ", "a =0", "Goed" })) << nul;
        EXPECT_EQ(opRegel(5.25), (QStringList { "Ingegeven: ", "b =0", "Goed" })) << nul;
        EXPECT_TRUE(heeft("GOED !")) << nul;
        EXPECT_TRUE(d.messages().empty()) << nul;
        d.click(QStringLiteral("ContinueButton"));
    }
}

TEST_F(GrafOefen, AnyPointOfTheLineWithTheRightPIsRight)
{
    start({ kRechteLijn });
    // The line is y = 2(x - 1) + 3, or 2x + 1. The answers give the point (0, 1), which lies on it
    // since 2(0 - 1) + 3 = 1, so a and b are right although neither equals the item's own value.
    zet(2, 1, 3);
    antwoord("0");
    EXPECT_EQ(prompt(), "b =");
    EXPECT_TRUE(scherm().TerugButton->isVisible());
    antwoord("1");
    EXPECT_EQ(prompt(), "p =");
    antwoord("2");
    EXPECT_EQ(opRegel(4), (QStringList { "Ingegeven: ", "a =0", "Goed" }));
    EXPECT_EQ(opRegel(5.25), (QStringList { "Ingegeven: ", "b =1", "Goed" }));
    EXPECT_EQ(opRegel(6.5), (QStringList { "Ingegeven: ", "p =2", "Goed" }));
    EXPECT_EQ(opRegel(8), (QStringList { "GOED !", "Mijn keuze:" }));
    EXPECT_EQ(opRegel(9.75).join(QString()), "y = 2 · ( x - 1 ) + 3");
    EXPECT_FALSE(heeft("Ook goed is bijvoorbeeld:"));
    EXPECT_EQ(opRegel(14.75), QStringList { "Uitgewerkt:" });
    EXPECT_EQ(opRegel(16.35).join(QString()), "y = 2 · x + 1");
    // The worked answer stays clear of the Doorgaan button.
    int onder = 0;
    for (const TextEntry& t : G().TekstBord.texts())
        onder = std::max(onder, t.rect.bottom());
    EXPECT_LT(onder + scherm().TekstBox->y(), scherm().ContinueButton->y());
    EXPECT_EQ(scherm().ScoreLabel->text(), "002 uit 001");
    EXPECT_TRUE(scherm().ContinueButton->isVisible());
    const TextEntry* goed = Driver::findText(G().TekstBord, "Goed");
    EXPECT_EQ(goed->colour, kRood);
    EXPECT_TRUE(goed->bold);
    EXPECT_TRUE(Driver::findText(G().TekstBord, "GOED !")->bold);
}

TEST_F(GrafOefen, WrongPairWithRightPGetsTheBarAndOneFoutThenAnAlternative)
{
    start({ kRechteLijn });
    zet(2, 1, 3);
    // Both attempts give the point (0, 2), while the line passes through (0, 1), together with the
    // right p of 2. The pair is judged as a whole, so a and b share one Fout at 4.625, halfway
    // between their lines at 4 and 5.25.
    for (int poging = 1; poging <= 2; ++poging) {
        antwoord("0");
        antwoord("2");
        antwoord("2");
        EXPECT_EQ(opRegel(4), (QStringList { "Ingegeven: ", "a =0" }));
        EXPECT_EQ(opRegel(4.625), QStringList { "Fout" });
        EXPECT_EQ(opRegel(6.5).last(), "Goed");
        // bord refers to the live board, so the bold setting used to measure the text must be put
        // back. The measured width is the x of the bar beside the two echoes, and the pixel 5.6
        // lines down must be red.
        Bitmap& bord = G().TekstBord;
        bord.font.bold = true;
        const int balkX = bord.textWidth(QStringLiteral("Ingegeven: a = ????"));
        bord.font.bold = false;
        EXPECT_EQ(bord.pixel(balkX, int(Round(5.6 * G().RegelHoogte))), kRood);
        if (poging == 1) {
            EXPECT_EQ(opRegel(8), QStringList { "Jammer!  Tweede poging!" });
            EXPECT_EQ(G().Poging, 2);
            d.click(QStringLiteral("ContinueButton"));
            EXPECT_EQ(prompt(), "a =");
            EXPECT_TRUE(d.caption().endsWith("Poging: 2)"));
        }
    }
    EXPECT_EQ(opRegel(8), (QStringList { "Jammer !", "Mijn keuze:" }));
    EXPECT_EQ(opRegel(11.5), QStringList { "Ook goed is bijvoorbeeld:" });
    // The alternative keeps the a that was typed and works out the b that goes with it: 2(0 - 1) +
    // 3 = 1.
    EXPECT_EQ(opRegel(13).join(QString()), "y = 2 · ( x - 0 ) + 1");
    EXPECT_EQ(scherm().ScoreLabel->text(), "000 uit 001");
}

TEST_F(GrafOefen, WrongPAndAForeignPairGetNoMarks)
{
    start({ kRechteLijn });
    zet(2, 1, 3);
    // At x = 5 the line is at 2(5 - 1) + 3 = 11, so the point (5, 5) is off it, and p is wrong as
    // well. Then only p is marked; a and b show just their echoes.
    antwoord("5");
    antwoord("5");
    antwoord("3");
    EXPECT_EQ(opRegel(4), (QStringList { "Ingegeven: ", "a =5" }));
    EXPECT_EQ(opRegel(5.25), (QStringList { "Ingegeven: ", "b =5" }));
    EXPECT_TRUE(opRegel(4.625).isEmpty());
    EXPECT_EQ(opRegel(6.5).last(), "Fout");
}

TEST_F(GrafOefen, HugeValuesAreJudgedWrongWithoutHarm)
{
    start({ kRechteLijn });
    zet(2, 1, 3);
    // 2 x 1,5E308 is beyond the reals: the line test must not call that equal.
    antwoord("1,5E308");
    antwoord("0");
    antwoord("2");
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(opRegel(8).first(), "Jammer!  Tweede poging!");
    d.click(QStringLiteral("ContinueButton"));
    // Both numbers fit in a double, whose largest value is about 1.8E308, but 2 times -1.5E308
    // overflows to minus infinity. That must not count as equal to the typed 1.7E308.
    antwoord("-1,5E308");
    antwoord("1,7E308");
    antwoord("2");
    EXPECT_EQ(opRegel(8).first(), "Jammer !");
    EXPECT_TRUE(heeft("Ook goed is bijvoorbeeld:"));
    EXPECT_FALSE(opRegel(13).isEmpty()) << "the alternative through a huge a' is still written";
}

TEST_F(GrafOefen, IntegerGraphAcceptsOnlyAnotherStepStart)
{
    start({ kInteger });
    // Moving a by 1 and b by p gives the same step graph: (2, 5) follows from (1, 3) because 2(2 -
    // 1) + 3 = 5. With a at 1.5 the steps would begin at 1.5, 2.5 and so on, which is another
    // graph even though 2(1.5 - 1) + 3 = 4.
    zet(2, 1, 3);
    antwoord("2");
    antwoord("5");
    antwoord("2");
    EXPECT_EQ(opRegel(8).first(), "GOED !");
    d.click(QStringLiteral("ContinueButton"));
    zet(2, 1, 3);
    // (1,5; 4) lies on p(x - a) + b but starts no step of the integer graph.
    antwoord("1,5");
    antwoord("4");
    antwoord("2");
    EXPECT_EQ(opRegel(8).first(), "Jammer!  Tweede poging!");
}

TEST_F(GrafOefen, ExpandedParabolaExpectsQAndR)
{
    start({ kParaboolUit });
    // Written out, -(x - 2)² + 3 = -x² + 4x - 1. So q = -2pa = 4 and r = pa² + b = -4 + 3 = -1.
    zet(-1, 2, 3);
    EXPECT_EQ(prompt(), "p =");
    antwoord("-1");
    EXPECT_EQ(prompt(), "q =");
    antwoord("4");
    EXPECT_EQ(prompt(), "r =");
    EXPECT_EQ(d.status(), "Hoe groot is r ?");
    antwoord("-1");
    EXPECT_EQ(opRegel(4).last(), "Goed");
    EXPECT_EQ(opRegel(5.25).last(), "Goed");
    EXPECT_EQ(opRegel(6.5).last(), "Goed");
    EXPECT_EQ(opRegel(8), (QStringList { "GOED !", "De formule is:" }));
    EXPECT_EQ(opRegel(9.75).join(QString()), "y = -1 · x ² + 4 · x - 1");
    EXPECT_FALSE(heeft("Uitgewerkt:"));
}

TEST_F(GrafOefen, ExpandedLineEndsAfterTwoQuestions)
{
    start({ kRechteLijnUit });
    zet(1.5, 3, 1);
    antwoord("3/2");
    // 1.5(x - 3) + 1 = 1.5x - 3.5. The minus sign counts for the whole mixed number, so -3 1/2 is
    // -(3 + 1/2) and not -3 + 1/2.
    antwoord("-3 1/2");
    EXPECT_FALSE(scherm().InvoerPanel->isVisible());
    EXPECT_EQ(opRegel(5.25), (QStringList { "Ingegeven: ", "q =-3,5", "Goed" }));
    EXPECT_TRUE(opRegel(6.5).isEmpty());
    EXPECT_EQ(opRegel(8).first(), "GOED !");
}

TEST_F(GrafOefen, ShiftKindsMarkEachValue)
{
    start({ kHyperbool });
    zet(-2, -3, 4);
    antwoord("-3");
    antwoord("5");
    antwoord("-2");
    EXPECT_EQ(opRegel(4).last(), "Goed");
    // Here a and b are marked one by one, unlike on the straight line: the wrong b gets its own
    // Fout while a and p keep Goed, and one Fout is enough to lose the attempt.
    EXPECT_EQ(opRegel(5.25).last(), "Fout");
    EXPECT_EQ(opRegel(6.5).last(), "Goed");
    EXPECT_EQ(opRegel(8).first(), "Jammer!  Tweede poging!");
}

TEST_F(GrafOefen, ReadingPathsAndTheirMessages)
{
    start({ kRechteLijnUit });
    zet(1.5, 0, 0);
    const char* goed[] = { "3/2", "1 1/2", "1,5", "1.5", "+1,50" };
    for (const char* t : goed) {
        antwoord(t);
        EXPECT_TRUE(d.messages().empty()) << t;
        EXPECT_EQ(opRegel(4).value(1), "p =1,5") << t;
        d.click(scherm().TerugButton);
        EXPECT_EQ(prompt(), "p =");
    }
    // Fractions and decimals alike are refused with the same message and the same line of help.
    for (const char* fout : { "abc", "5/0", "1,5/2", "", "1,5x", "1,2,3" }) {
        antwoord(fout);
        // The messages are taken rather than just read: a message left over from one entry would
        // make the count 2 for the next.
        const auto berichten = d.takeMessages();
        ASSERT_EQ(berichten.size(), 1u) << fout;
        EXPECT_EQ(berichten[0].tekst, "Foutieve invoer!") << fout;
        EXPECT_EQ(berichten[0].uitleg, kUitlegGetal) << fout;
        EXPECT_EQ(berichten[0].soort, MessageKind::Error);
        EXPECT_EQ(prompt(), "p =");
        EXPECT_EQ(scherm().InvoerVeld->text(), QString::fromUtf8(fout)) << "the field keeps its text";
        EXPECT_EQ(G().Poging, 1);
    }
}

TEST_F(GrafOefen, HerstelInvoerStepsBackOneQuestion)
{
    start({ kAbsoluut });
    antwoord("1");
    antwoord("2");
    EXPECT_EQ(prompt(), "p =");
    d.click(scherm().TerugButton);
    EXPECT_EQ(prompt(), "b =");
    EXPECT_EQ(d.status(), "Hoe groot is b ?");
    EXPECT_EQ(scherm().InvoerPanel->y(), 158);
    EXPECT_TRUE(scherm().TerugButton->isVisible());
    d.click(scherm().TerugButton);
    EXPECT_EQ(prompt(), "a =");
    EXPECT_FALSE(scherm().TerugButton->isVisible());
    antwoord("7");
    EXPECT_EQ(opRegel(4), (QStringList { "Ingegeven: ", "a =7" })) << "the band is cleared";
    EXPECT_TRUE(opRegel(5.25).isEmpty());
}

TEST_F(GrafOefen, StartAfterAFinishedItemBooksItOnce)
{
    start({ kParabool });
    const TGrafiek g = scherm().Opgave.Grafiek;
    antwoord(QString::number(g.GrafA));
    antwoord(QString::number(g.GrafB));
    antwoord(QString::fromStdString(KortsteDecimaal(g.GrafP)));
    ASSERT_EQ(scherm().ScoreLabel->text(), "002 uit 001");
    d.click(scherm().NivoButton);
    // Starting again with the same settings comes back to the finished item with its
    // ContinueButton. The item must not be counted or paid a second time, so AantalItems stays 1
    // and the score keeps its 2 points.
    d.click(QStringLiteral("StartButton"));
    EXPECT_TRUE(scherm().ContinueButton->isVisible());
    EXPECT_FALSE(scherm().InvoerPanel->isVisible());
    EXPECT_EQ(G().AantalItems, 1);
    EXPECT_EQ(scherm().ScoreLabel->text(), "002 uit 001");
    d.click(QStringLiteral("ContinueButton"));
    EXPECT_EQ(prompt(), "a =");
}

TEST_F(GrafOefen, StartAfterAFirstWrongAttemptOffersTheSecondAttempt)
{
    start({ kWortel });
    zet(1, 2, 3);
    antwoord("0");
    antwoord("0");
    antwoord("1");
    // The first attempt has been judged but ContinueButton has not been clicked yet; leaving for
    // the settings at this moment must not lose the attempt count.
    ASSERT_EQ(G().Poging, 2);
    d.click(scherm().NivoButton);
    d.click(QStringLiteral("StartButton"));
    EXPECT_TRUE(scherm().ContinueButton->isVisible());
    EXPECT_FALSE(scherm().InvoerPanel->isVisible());
    d.click(QStringLiteral("ContinueButton"));
    EXPECT_EQ(prompt(), "a =");
    EXPECT_TRUE(d.caption().endsWith("Poging: 2)"));
    antwoord("2");
    antwoord("3");
    antwoord("1");
    EXPECT_EQ(scherm().ScoreLabel->text(), "001 uit 001");
}

TEST_F(GrafOefen, StartDuringAnItemShowsTheCurrentPromptAgain)
{
    start({ kParabool });
    antwoord("1");
    d.click(scherm().NivoButton);
    EXPECT_FALSE(scherm().InvoerPanel->isVisible());
    d.click(QStringLiteral("StartButton"));
    EXPECT_EQ(prompt(), "b =");
    EXPECT_EQ(scherm().InvoerVeld->text(), "0");
    EXPECT_FALSE(scherm().TerugButton->isVisible());
    // Another level starts a new session.
    d.click(scherm().NivoButton);
    scherm().NivoBox->setItemIndex(1);
    d.click(QStringLiteral("StartButton"));
    EXPECT_EQ(scherm().ScoreLabel->text(), "000 uit 000");
    EXPECT_EQ(prompt(), "a =");
}

TEST_F(GrafOefen, KiesParametersDistributions)
{
    start({ kRechteLijn });
    // Draws n items by calling KiesParameters directly, without answering anything, and counts how
    // often each p and each a came up. Kind and level are set here, so the choice made in start no
    // longer counts.
    auto trek = [&](int soort, int niveau, int n) {
        scherm().NivoBox->setItemIndex(niveau - 1);
        G().Thema = soort;
        std::map<double, int> p;
        std::map<int, int> a;
        double vorige = scherm().VorigeP;
        for (int i = 0; i < n; ++i) {
            scherm().KiesParameters();
            const TGrafiek& g = scherm().Opgave.Grafiek;
            EXPECT_NE(g.GrafP, vorige);
            EXPECT_NE(g.GrafP, 0);
            EXPECT_EQ(scherm().VorigeP, g.GrafP);
            EXPECT_EQ(BreukWaarde(g.GrafPBreuk), g.GrafP);
            vorige = g.GrafP;
            p[g.GrafP]++;
            a[g.GrafA]++;
            EXPECT_GE(g.GrafB, -6);
            EXPECT_LE(g.GrafB, 6);
        }
        return std::pair { p, a };
    };
    {
        auto [p, a] = trek(kParabool, 1, 7000);
        // The size is read first because p[v] adds a missing key with a count of 0.
        EXPECT_EQ(p.size(), 6u);
        for (double v : { -3.0, -2.0, -1.0, 1.0, 2.0, 3.0 })
            EXPECT_NEAR(p[v], 7000 / 6, 150) << v;
        EXPECT_EQ(a.size(), 13u);
        // The a values share 14 equal parts, of which 0 has two and the other twelve have one
        // each: 7000 x 2 / 14 = 1000 against 500.
        EXPECT_NEAR(a[0], 7000 * 2 / 14, 120);
        EXPECT_NEAR(a[5], 7000 / 14, 100);
        EXPECT_NEAR(a[-6], 7000 / 14, 100);
    }
    {
        auto [p, a] = trek(kAbsoluut, 2, 6000);
        EXPECT_EQ(p.size(), 12u);
        EXPECT_GT(p[-0.5], 0);
        EXPECT_GT(p[2.5], 0);
    }
    {
        auto [p, a] = trek(kHyperbool, 2, 9000);
        EXPECT_EQ(p.size(), 6u) << "no half values for the hyperbola";
        EXPECT_EQ(p.count(0.5), 0u);
        EXPECT_EQ(p.count(-0.5), 0u);
        // +-1 and +-2 come out of two draws each, +-3 of one (the no-repeat rule levels a bit).
        EXPECT_GT(p[1.0], p[3.0] * 1.3);
        // Two draws against one would give a ratio of 2. The no-repeat rule holds back the
        // frequent values more, so the test asks for only 1.3.
        EXPECT_GT(p[-2.0], p[-3.0] * 1.3);
    }
}

// Answers every value right or wrong as the pupil decides, in one of the ways a value can be
// typed, and keeps the score the session should show.
class Leerling {
public:
    Leerling(GrafOefen* t, Toeval& toeval)
        : t_(t)
        , toeval_(toeval)
    {
    }

    // v has to be whole or end in a half. Whole numbers have one form; -2.5 becomes -5/2, -2 1/2
    // or -2.5 according to vorm modulo 3.
    static QString tekst(double v, int vorm)
    {
        if (v == std::floor(v))
            return QString::number(int(v));
        const int twee = int(std::lround(2 * v));
        switch (vorm % 3) {
        case 0:
            return QString::number(twee) + "/2";
        case 1:
            if (std::abs(twee) == 1)
                return QString::number(twee) + "/2";
            // The sign is put in front separately and the whole part is taken from the absolute
            // value: -5 gives 5 / 2 = 2 and so -2 1/2.
            return (v < 0 ? QStringLiteral("-") : QString()) + QString::number(std::abs(twee) / 2) + " 1/2";
        default:
            return QString::fromStdString(KortsteDecimaal(v)).replace(',', '.');
        }
    }

    // Values the pupil gives: the right ones (kinds 1 and 8: any step start on the line) or one off.
    std::map<QString, double> waarden(int soort, const TGrafiek& g, bool goed)
    {
        const double p = g.GrafP;
        std::map<QString, double> w;
        // On the line and the integer graph k moves along by whole steps: from a = 1, b = 3, p =
        // 2, a k of 1 gives (2, 5). For the other kinds the pupil keeps to the item's own pair, so
        // k is 0.
        const int k = (soort == kRechteLijn || soort == kInteger) ? toeval_.Random(5) - 2 : 0;
        w["a ="] = g.GrafA + k;
        w["b ="] = g.GrafB + k * p;
        w["p ="] = p;
        w["q ="] = soort == kRechteLijnUit ? g.GrafB - p * g.GrafA : -2 * p * g.GrafA;
        w["r ="] = p * g.GrafA * g.GrafA + g.GrafB;
        if (!goed) {
            static const char* const namen[] = { "a =", "b =", "p =", "q =", "r =" };
            const bool uit = soort == kRechteLijnUit || soort == kParaboolUit;
            // The index picks a value that this kind really asks for: p or q on the expanded line,
            // p, q or r on the expanded parabola. On the line and the integer graph it is p, which
            // has one right value while a and b have many.
            const int i = uit ? (soort == kRechteLijnUit ? 2 + toeval_.Random(2) : 2 + toeval_.Random(3))
                              : (soort == kRechteLijn || soort == kInteger ? 2 : toeval_.Random(3));
            w[namen[i]] += 1;
        }
        return w;
    }

    // One item to its end; returns the points it should have earned.
    int item(int niveau)
    {
        TGrafScherm& s = t_->scherm();
        int punten = 0;
        for (int poging = 1; poging <= 2; ++poging) {
            const bool goed = toeval_.Random(3) > 0;
            const auto w = waarden(t_->G().Thema, s.Opgave.Grafiek, goed);
            // The prompt text is the key into w, and at() throws on a prompt that is not in it.
            // The loop ends early when the panel disappears, which is after two questions on the
            // expanded line.
            for (int vraag = 0; vraag < 3 && s.InvoerPanel->isVisible(); ++vraag)
                t_->antwoord(tekst(w.at(s.InvoerLabel->text()), toeval_.Random(3)));
            EXPECT_TRUE(t_->d.messages().empty());
            EXPECT_TRUE(s.ContinueButton->isVisible());
            if (goed) {
                punten = niveau * (poging == 1 ? 2 : 1);
                break;
            }
            // ContinueButton is clicked here only between the attempts. After the item's end it is
            // left to the caller, who first checks the score.
            if (poging == 1)
                t_->d.click(QStringLiteral("ContinueButton"));
        }
        return punten;
    }

private:
    GrafOefen* t_;
    Toeval& toeval_;
};

TEST_F(GrafOefen, ScriptedPupilInPracticeAndTestKeepsAConsistentScore)
{
    Toeval toeval;
    toeval.Seed(4242);
    Leerling leerling(this, toeval);
    for (bool toets : { false, true }) {
        const int niveau = toets ? 2 : 1;
        start({ 1, 2, 3, 4, 5, 6, 7, 8 }, toets, niveau);
        int punten = 0;
        // 0 is neither a kind nor a possible p, so it stands for no previous item.
        int vorigeSoort = 0;
        double vorigeP = 0;
        std::set<int> gezien;
        const int items = 160;
        for (int i = 0; i < items; ++i) {
            const int soort = G().Thema;
            gezien.insert(soort);
            // The test must not ask the same kind twice running, whereas practice goes round in
            // order: after 8 comes 8 % 8 + 1 = 1.
            if (toets)
                EXPECT_NE(soort, vorigeSoort);
            else if (vorigeSoort)
                EXPECT_EQ(soort, vorigeSoort % 8 + 1);
            EXPECT_NE(scherm().Opgave.Grafiek.GrafP, vorigeP);
            vorigeSoort = soort;
            vorigeP = scherm().Opgave.Grafiek.GrafP;
            punten += leerling.item(niveau);
            ASSERT_EQ(G().Punten, punten) << "item " << i;
            ASSERT_EQ(G().AantalItems, i + 1);
            // Three digits with zeros in front: 7 gives 0007 and then 007. The most that can be
            // earned is 160 x 4 = 640, so the cut to three places never drops a digit that counts.
            const QString verwacht = (QStringLiteral("000") + QString::number(punten)).right(3) + " uit "
                + (QStringLiteral("000") + QString::number(i + 1)).right(3);
            ASSERT_EQ(scherm().ScoreLabel->text(), verwacht);
            d.click(QStringLiteral("ContinueButton"));
        }
        EXPECT_EQ(gezien.size(), 8u);
        d.click(QStringLiteral("Eind"));
        d.click(QStringLiteral("Eind"));
        EXPECT_NE(d.active(), &scherm());
    }
}

TEST_F(GrafOefen, TestSelectionNeedsTwoKinds)
{
    d.click(QStringLiteral("GrafTestButton"));
    EXPECT_EQ(d.caption(), "Verwante Grafieken: Formule-Zoek-Test ");
    EXPECT_EQ(scherm().KeuzeBox->title(), "Formule-Zoek-Test « Thema-Selectie »");
    for (int s = 1; s <= 8; ++s)
        EXPECT_TRUE(d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(s))->isChecked());
    // Seven clicks leave only kind 8 checked, one short of the two a test needs; checking kind 2
    // again brings the number to two.
    for (int s = 1; s <= 7; ++s)
        d.click(QStringLiteral("CheckBox%1").arg(s));
    EXPECT_FALSE(scherm().StartButton->isEnabled());
    d.click(QStringLiteral("CheckBox2"));
    EXPECT_TRUE(scherm().StartButton->isEnabled());
    EXPECT_TRUE(Driver::findText(G().TekstBord, "minstens twee thema's"));
    d.click(QStringLiteral("HelpButton"));
    EXPECT_EQ(d.prog().HelpScherm().Tag, 12);
}

struct GrafMaten {
    DisplayMetrics scherm;
    QRect tekstBox;
    QRect grafiekBox;
    QRect invoer;
    QRect schuifPanel;
};

class GrafLayout : public ::testing::TestWithParam<GrafMaten> { };

// The graphs screen on three displays, as numbers: the boxes and the first prompt in practice, the
// shift panel in the demonstration.
TEST_P(GrafLayout, ConcreteSizesOnTheDisplay)
{
    const GrafMaten& v = GetParam();
    {
        // The inner block ends this Driver before the second is made, so practice and
        // demonstration each begin with a program of their own.
        Driver d(v.scherm);
        d.click(QStringLiteral("GrafOefButton"));
        d.click(QStringLiteral("CheckBox6"));
        d.click(QStringLiteral("StartButton"));
        const TGrafScherm& s = d.prog().GrafScherm();
        EXPECT_EQ(s.TekstBox->geometry(), v.tekstBox);
        EXPECT_EQ(s.GrafiekBox->geometry(), v.grafiekBox);
        EXPECT_EQ(s.InvoerPanel->geometry(), v.invoer);
    }
    Driver d(v.scherm);
    d.click(QStringLiteral("GrafDemoButton"));
    d.click(QStringLiteral("CheckBox3"));
    d.click(QStringLiteral("StartButton"));
    const TGrafScherm& s = d.prog().GrafScherm();
    EXPECT_EQ(s.TekstBox->geometry(), v.tekstBox);
    EXPECT_EQ(s.GrafiekBox->geometry(), v.grafiekBox);
    EXPECT_EQ(s.SchuifPanel->geometry(), v.schuifPanel);
}

// The boxes join and fill the width: 5 + 225 = 230 and 230 + 410 = 640. The suffix comes from the
// width, which therefore has to differ between displays, as test names must be unique.
INSTANTIATE_TEST_SUITE_P(Schermen, GrafLayout,
    ::testing::Values(GrafMaten { test::k640, QRect(5, 5, 225, 398), QRect(230, 5, 410, 398),
                          QRect(5, 76, 221, 40), QRect(5, 76, 215, 118) },
        GrafMaten { test::k800, QRect(6, 6, 282, 506), QRect(288, 6, 512, 506), QRect(6, 92, 276, 50),
            QRect(6, 92, 269, 147) },
        GrafMaten { test::k1024TaakBalk, QRect(8, 8, 346, 628), QRect(354, 8, 670, 628),
            QRect(8, 120, 339, 62), QRect(8, 120, 330, 181) }),
    [](const auto& info) { return "w" + std::to_string(info.param.scherm.width); });

} // namespace
} // namespace tessar
