// Screenshots of the graphs screen at 1024 x 768, written when TESSAR_SHOTS names a folder.

#include "graphs/Grafiek1.h"
#include "math/kernel/Getallen.h"
#include "support/Driver.h"

#include <QCheckBox>
#include <QDir>

#include <gtest/gtest.h>

namespace tessar {
namespace {

using test::Driver;

class GrafBeelden : public ::testing::Test {
protected:
    void SetUp() override
    {
        map = qEnvironmentVariable("TESSAR_SHOTS");
        if (map.isEmpty())
            GTEST_SKIP() << "set TESSAR_SHOTS to a folder to write screenshots";
        QDir().mkpath(map);
    }

    TGrafScherm& scherm() { return d.prog().GrafScherm(); }

    QString map;
    Driver d;
};

TEST_F(GrafBeelden, PracticeItemOfTheHyperbola)
{
    d.click(QStringLiteral("GrafOefButton"));
    d.click(QStringLiteral("CheckBox6"));
    d.screenshot(map + QStringLiteral("/graphs_selection.png"));
    d.click(QStringLiteral("StartButton"));
    d.typeEnter(QStringLiteral("InvoerVeld"), QString::number(scherm().Grafiek.GrafA));
    d.screenshot(map + QStringLiteral("/graphs_practice_kind6.png"));
    EXPECT_EQ(d.G().Thema, kHyperbool);
}

TEST_F(GrafBeelden, JudgedLineWithAnAlternative)
{
    d.click(QStringLiteral("GrafTestButton"));
    for (int s = 2; s <= 7; ++s)
        d.click(QStringLiteral("CheckBox%1").arg(s));
    d.click(QStringLiteral("StartButton"));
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
    const TGrafiek g = scherm().Grafiek;
    for (int poging = 0; poging < 2; ++poging) {
        d.typeEnter(QStringLiteral("InvoerVeld"), QString::number(g.GrafA + 1));
        d.typeEnter(QStringLiteral("InvoerVeld"), QString::number(g.GrafB));
        d.typeEnter(
            QStringLiteral("InvoerVeld"), QString::fromStdString(KortsteDecimaal(g.GrafP)).replace(',', '.'));
        if (poging == 0)
            d.click(QStringLiteral("ContinueButton"));
    }
    EXPECT_TRUE(Driver::findText(d.G().TekstBord, "Ook goed is bijvoorbeeld:"));
    d.screenshot(map + QStringLiteral("/graphs_judged_kind1.png"));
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
    d.screenshot(map + QStringLiteral("/graphs_demo_shifts.png"));
}

} // namespace
} // namespace tessar
