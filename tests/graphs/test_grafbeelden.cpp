// Longer runs through the graphs screens: a practice item, a judged line and the demonstration
// after several shifts (the screenshots tool takes pictures of the same states).

#include "graphs/Grafiek1.h"
#include "math/kernel/Getallen.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace tessar {
namespace {

using test::Driver;

// Clicks through the graph screen as a user would and checks the kind, the text board or the
// message queue afterwards. The fixture builds a new Driver for each test, so steps build on one
// another only within one test. Where the program picks the item, scherm() is read for the values
// to type, since they are not fixed in the test.
class GrafBeelden : public ::testing::Test {
protected:
    TGrafScherm& scherm() { return d.prog().GrafScherm(); }

    Driver d;
};

TEST_F(GrafBeelden, PracticeItemOfTheHyperbola)
{
    d.click(QStringLiteral("GrafOefButton"));
    d.click(QStringLiteral("CheckBox6"));
    d.click(QStringLiteral("StartButton"));
    d.typeEnter(QStringLiteral("InvoerVeld"), QString::number(scherm().Opgave.Grafiek.GrafA));
    EXPECT_EQ(d.G().Thema, kHyperbool);
}

TEST_F(GrafBeelden, JudgedLineWithAnAlternative)
{
    d.click(QStringLiteral("GrafTestButton"));
    for (int s = 2; s <= 7; ++s)
        d.click(QStringLiteral("CheckBox%1").arg(s));
    d.click(QStringLiteral("StartButton"));
    // Another kind may come first. Zeros get that item out of the way, and Poging 2 means they
    // were judged wrong, so a second round of three is needed before the next item appears.
    if (d.G().Thema != kRechteLijn) {
        d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("0"));
        d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("0"));
        d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("0"));
        d.click(QStringLiteral("ContinueButton"));
        if (d.G().Poging == 2) {
            for (int i = 0; i < 3; ++i)
                d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("0"));
            d.click(QStringLiteral("ContinueButton"));
        }
    }
    ASSERT_EQ(d.G().Thema, kRechteLijn);
    // A copy, so both attempts are derived from the same values.
    const TGrafiek g = scherm().Opgave.Grafiek;
    for (int poging = 0; poging < 2; ++poging) {
        // a is one too high in both attempts while b and p are right, for example 4 typed where 3
        // is asked.
        d.typeEnter(QStringLiteral("InvoerVeld"), QString::number(g.GrafA + 1));
        d.typeEnter(QStringLiteral("InvoerVeld"), QString::number(g.GrafB));
        d.typeEnter(
            QStringLiteral("InvoerVeld"), QString::fromStdString(KortsteDecimaal(g.GrafP)).replace(',', '.'));
        // Doorgaan is pressed only between the attempts. After the second one the worked answer
        // has to stay on the board for the check below.
        if (poging == 0)
            d.click(QStringLiteral("ContinueButton"));
    }
    EXPECT_TRUE(Driver::findText(d.G().TekstBord, "Ook goed is bijvoorbeeld:"));
}

TEST_F(GrafBeelden, DemonstrationAfterSeveralShifts)
{
    d.click(QStringLiteral("GrafDemoButton"));
    d.click(QStringLiteral("CheckBox3"));
    d.click(QStringLiteral("StartButton"));
    auto schuif = [&](const char* knop, const char* n) {
        d.type(QStringLiteral("SchuifEdit"), QString::fromUtf8(n));
        d.click(QString::fromUtf8(knop));
    };
    schuif("RightButton", "3");
    schuif("UpButton", "2");
    d.typeEnter(QStringLiteral("PEdit"), QStringLiteral("-1/2"));
    schuif("LeftButton", "5");
    schuif("DownButton", "4");
    EXPECT_TRUE(d.messages().empty());
}

} // namespace
} // namespace tessar
