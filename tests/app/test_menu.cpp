#include "app/Tessarmain.h"
#include "graphs/Grafiek1.h"
#include "help/Tessarhelp.h"
#include "lines/Lijnen1.h"
#include "lines/Lijnen2.h"
#include "products/Merkwa1.h"
#include "products/Merkwa2.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

struct Schaling {
    const char* naam;
    DisplayMetrics display;
    int hoogte;
    double schaal;
    int marge;
    int glyphW;
    int glyphH;
};

class MenuSchaling : public ::testing::TestWithParam<Schaling> { };

TEST_P(MenuSchaling, FitsTheDisplay)
{
    const Schaling& s = GetParam();
    Driver d(s.display);
    EXPECT_EQ(d.G().SchermBreedte, s.display.width);
    EXPECT_EQ(d.G().SchermHoogte, s.hoogte);
    EXPECT_DOUBLE_EQ(d.G().Schaal, s.schaal);
    EXPECT_EQ(d.G().Marge, s.marge);
    TTessarMain& menu = d.prog().TessarMain();
    EXPECT_EQ(menu.outerWidth(), s.display.width);
    EXPECT_EQ(menu.outerHeight(), s.hoogte);
    EXPECT_EQ(menu.HelpButton->glyph().size(), QSize(s.glyphW, s.glyphH));
    EXPECT_EQ(d.G().TekstBord.width() > 0, true);
}

INSTANTIATE_TEST_SUITE_P(Displays, MenuSchaling,
    ::testing::Values(Schaling { "w1024_taskbar", { 1024, 768, 738 }, 738, 1.6, 8, 138, 50 },
        Schaling { "w800", { 800, 600, 600 }, 600, 1.25, 6, 108, 39 },
        Schaling { "w640", { 640, 480, 480 }, 480, 1.0, 5, 86, 31 },
        Schaling { "w960", { 960, 720, 720 }, 720, 1.5, 8, 129, 46 }),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Menu, ShowsItsCaptionAndHint)
{
    Driver d;
    EXPECT_EQ(d.caption(), QStringLiteral("Tessar Algebra V1.1"));
    EXPECT_EQ(d.status(), QStringLiteral("Druk op één van de knoppen !"));
}
