// Named mistakes in the formula-finding practice: the hint under a first wrong attempt, the
// worked answer that names the mistake, and a test that shows neither.

#include "graphs/Grafiek1.h"
#include "platform/Access.h"
#include "results/UitslagBlad.h"
#include "results/Uitslagen.h"
#include "support/Driver.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace tessar {
namespace {

using test::Driver;

// Answers formula questions with chosen mistakes and follows where the mistake is named: on the
// board, in the spoken description, in the stored results and on the result sheet. start() swaps
// the item on screen for a known one with a = 3, b = -2 and p = 2, so that the answers can be
// fixed in the tests. antwoord() then types one attempt and vanaf() reads the reaction from the
// verdict on. Between two attempts the tests must press Doorgaan.
const QString kHintA
    = QStringLiteral("Let op het teken van a: met (x - a) schuift de grafiek a naar rechts.");

class GrafHints : public ::testing::Test {
public:
    TGrafScherm& scherm() { return d.prog().GrafScherm(); }

    // Expects to begin outside the graph screen, so a test that calls it twice has to close the
    // screen in between.
    void start(int soort, bool toets = false)
    {
        d.click(toets ? QStringLiteral("GrafTestButton") : QStringLiteral("GrafOefButton"));
        for (int s = 1; s <= kAantalSoorten; ++s) {
            auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(s));
            // A click toggles, so a box is clicked only if its state differs from the wanted one.
            // That also clears choices kept from an earlier visit. For a test kWortel is ticked
            // next to the asked kind.
            if (box->isChecked() != (s == soort || (toets && s == kWortel)))
                d.click(box);
        }
        d.click(QStringLiteral("StartButton"));
        // A test alternates between two kinds: go on until the asked one comes.
        while (d.G().Thema != soort) {
            // 9999 is typed for each question of the unwanted item, after which Doorgaan moves on.
            // The loop ends once the asked kind is up.
            for (size_t i = 0; i < scherm().Opgave.Vragen.size(); ++i)
                d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("9999"));
            d.click(QStringLiteral("ContinueButton"));
        }
        TGrafiek g;
        g.GrafA = 3;
        g.GrafB = -2;
        g.ZetP(2);
        // This has to come last, because moving on to another item would replace it.
        scherm().Opgave = MaakGrafOpgave(soort, 1, g);
    }

    // One text per question, in the order a, b, p.
    void antwoord(std::initializer_list<const char*> teksten)
    {
        for (const char* t : teksten)
            d.typeEnter(QStringLiteral("InvoerVeld"), QString::fromLatin1(t));
    }

    // The board's texts from the one that reads `van` on, in drawing order.
    QStringList vanaf(const QString& van)
    {
        // Stays empty until the wanted text is met and takes everything after that. If it is not
        // on the board, the result is an empty list.
        QStringList uit;
        for (const TextEntry& t : d.G().TekstBord.texts())
            if (!uit.isEmpty() || t.text == van)
                uit << t.text;
        return uit;
    }

    // Declared before the Driver, which needs its path. Members are destroyed in reverse order, so
    // the Driver is gone before the directory with the database is removed.
    QTemporaryDir map;
    Driver d { map.filePath(QStringLiteral("uitslagen.sqlite")) };
};

// The flipped shift: the hint stands on lines of its own below the verdict, inside the board,
// and is read out with Doorgaan; the second wrong attempt's worked answer names the mistake.
TEST_F(GrafHints, FlippedShiftGetsItsHintThenTheWorkedAnswerNamesIt)
{
    start(kParabool);
    // Only the sign of a is wrong; b and p are right.
    antwoord({ "-3", "-2", "2" });
    const TextEntry* verdict = Driver::findText(d.G().TekstBord, QStringLiteral("Jammer!  Tweede poging!"));
    ASSERT_NE(verdict, nullptr);
    const QStringList onder = vanaf(verdict->text);
    ASSERT_GE(onder.size(), 2);
    // The hint is broken over several lines, each a text of its own, so they are joined with
    // spaces before comparing. The first entry is the verdict and is skipped.
    EXPECT_EQ(onder.mid(1).join(QLatin1Char(' ')), kHintA);
    const int breedte = d.G().TekstBord.width();
    for (const TextEntry& t : d.G().TekstBord.texts()) {
        EXPECT_LE(t.rect.right(), breedte) << t.text.toStdString();
        if (t.text != verdict->text && onder.contains(t.text)) {
            EXPECT_GT(t.rect.top(), verdict->rect.bottom()) << "a line of its own";
            EXPECT_EQ(t.rect.left(), verdict->rect.left());
            EXPECT_FALSE(t.bold);
        }
    }
    // simplified() turns each run of white space into one space, which is why the verdict is
    // expected here with a single space after the first exclamation mark.
    const QString gehoord = scherm().ContinueButton->accessibleDescription().simplified();
    EXPECT_TRUE(gehoord.contains(QStringLiteral("Jammer! Tweede poging! ") + kHintA))
        << gehoord.toStdString();
    EXPECT_TRUE(d.messages().empty()) << "a hint is never a message box";

    d.click(QStringLiteral("ContinueButton"));
    antwoord({ "-3", "-2", "2" });
    EXPECT_EQ(Driver::findText(d.G().TekstBord, kHintA), nullptr);
    const QStringList uitwerking = vanaf(QStringLiteral("Jammer !"));
    const qsizetype zin = uitwerking.indexOf(QStringLiteral("Uitgewerkt:"));
    // Greater than 0 because the verdict comes first in the list; -1 would mean the text is
    // absent.
    ASSERT_GT(zin, 0);
    EXPECT_TRUE(uitwerking.join(QLatin1Char(' '))
                    .contains(QStringLiteral("Je gaf a met het verkeerde teken. Uitgewerkt:")))
        << uitwerking.join(QLatin1Char('|')).toStdString();
    // Everything stays above Doorgaan.
    int onderkant = 0;
    for (const TextEntry& t : d.G().TekstBord.texts())
        onderkant = std::max(onderkant, t.rect.bottom());
    // The text positions count from the top of the board. Adding the y of TekstBox makes them
    // comparable with the button's.
    EXPECT_LT(onderkant + scherm().TekstBox->y(), scherm().ContinueButton->y());
}

TEST_F(GrafHints, NoHintWithoutANamedMistakeAndNoneInATest)
{
    start(kParabool);
    antwoord({ "3", "-2", "5" }); // no rule predicts p = 5
    // The list holds the verdict and nothing after it, so no hint was written.
    EXPECT_EQ(vanaf(QStringLiteral("Jammer!  Tweede poging!")), QStringList { "Jammer!  Tweede poging!" });
    d.click(QStringLiteral("ContinueButton"));
    antwoord({ "3", "-2", "2" });
    EXPECT_EQ(vanaf(QStringLiteral("GOED !")).indexOf(QStringLiteral("Je gaf")), -1);
    // Back to the selection and then out of the screen, so that start() can enter it again as a
    // test.
    d.click(QStringLiteral("Eind"));
    d.click(QStringLiteral("Eind"));

    // Supplies a pupil when the program asks who is working.
    d.uitslagen()->Vragen.VraagNaam = [](QWidget*, const TLeerling&, double) {
        return std::optional<TLeerling>(TLeerling { QStringLiteral("Anna"), QStringLiteral("3a") });
    };
    start(kParabool, true);
    // The same mistake that brings a hint in practice now gives the bare verdict.
    antwoord({ "-3", "-2", "2" });
    EXPECT_EQ(vanaf(QStringLiteral("Jammer!  Tweede poging!")), QStringList { "Jammer!  Tweede poging!" });
    d.click(QStringLiteral("ContinueButton"));
    // Now a is right and b has the wrong sign. Two different mistakes show that each is stored
    // with its own attempt.
    antwoord({ "3", "2", "2" });
    for (const TextEntry& t : d.G().TekstBord.texts())
        EXPECT_FALSE(t.text.startsWith(QStringLiteral("Je gaf"))) << t.text.toStdString();

    // The mistakes are kept with their attempts in the database, and the sheet shows them.
    TUitslagOpslag& opslag = d.uitslagen()->Opslag();
    const std::vector<TSessieRij> sessies = opslag.Sessies();
    ASSERT_FALSE(sessies.empty());
    const std::optional<TSessieUitslag> u = opslag.Uitslag(sessies.front().Id);
    ASSERT_TRUE(u.has_value());
    // The last item is taken because start() may have worked through others before the asked kind
    // came.
    const TItemVerslag& item = u->Items.back();
    ASSERT_EQ(item.Pogingen.size(), 2u);
    EXPECT_EQ(item.Pogingen[0].Fout, QStringLiteral("teken van a"));
    EXPECT_EQ(item.Pogingen[1].Fout, QStringLiteral("teken van b"));
    // The result sheet is looked for only after Eind has closed the round.
    d.click(QStringLiteral("Eind"));
    ASSERT_NE(d.uitslagen()->Blad(), nullptr);
    const QString blad = d.uitslagen()->Blad()->Tekst->toPlainText();
    // The dot does not match a line break, so the mistake has to stand on the same line as its
    // attempt number.
    EXPECT_TRUE(blad.contains(QRegularExpression(QStringLiteral(R"(Poging 1:.*\): teken van a)"))))
        << blad.toStdString();
    EXPECT_TRUE(blad.contains(QRegularExpression(QStringLiteral(R"(Poging 2:.*\): teken van b)"))))
        << blad.toStdString();
}

} // namespace
} // namespace tessar
