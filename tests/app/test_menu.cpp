/*
 * Runs the main menu on simulated displays and checks its scaling, its layout and the screens
 * behind its buttons. A test builds a Driver for a display, clicks controls by their object name
 * and then reads the active screen, the shared state or the widgets' geometry. Three parameterised
 * suites each feed one test body from a table: sizes per display, buttons with the screen they
 * open, and exact rectangles. A topic screen hides the menu until closeWith brings it back.
 */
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

// One display and the sizes expected on it. The scale follows the width over 640: 1024 gives 1.6,
// although 738 / 480 is only 1.54. Margin and glyph are those of the 640 display times the scale,
// with halves rounded to even: at 1.5 the margin 7.5 becomes 8 and the glyph height 46.5 becomes
// 46.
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

// The hint in the status bar is never under one of its buttons (Uitslagen stands right of it).
TEST(Menu, StatusBarHintStaysClearOfItsButtons)
{
    for (const DisplayMetrics scherm :
        { DisplayMetrics { 640, 480, 480 }, k1024TaakBalk, DisplayMetrics { 1920, 1080, 1050 } }) {
        Driver d(scherm);
        const Panel* balk = d.prog().TessarMain().statusBar();
        ASSERT_NE(balk, nullptr);
        const QRect tekst = balk->captionRect();
        EXPECT_TRUE(balk->contentsRect().contains(tekst)) << scherm.width;
        // Direct children have their geometry in the bar's own coordinates, as the hint's
        // rectangle has, so the two can be compared. A hidden button may overlap the hint.
        for (const QWidget* knop : balk->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(knop->isVisible() && knop->geometry().intersects(tekst))
                << qPrintable(knop->objectName()) << " at " << scherm.width;
    }
}

// The plane's window is symmetrical, so its lower ends are enough: the test expects -xmin and
// -ymin at the upper ends. The button's name also names the test case, so each row needs a
// different button.
struct Onderwerp {
    const char* knop;
    const char* scherm;
    int tag; // -1: not set by the button
    int xmin, ymin;
    const char* titel; // null: the screen's own caption
};

class MenuKnoppen : public ::testing::TestWithParam<Onderwerp> { };

TEST_P(MenuKnoppen, OpenTheirScreenAndComeBack)
{
    const Onderwerp& o = GetParam();
    Driver d;
    // None of the buttons asks for this window, so the expected one can only come from the click.
    d.G().vlak.ZetVenster(-1, 1, -1, 1);
    d.click(QString::fromLatin1(o.knop));
    Screen* s = d.active();
    EXPECT_EQ(s->objectName(), QString::fromLatin1(o.scherm));
    if (o.tag >= 0)
        EXPECT_EQ(s->Tag, o.tag);
    EXPECT_EQ(d.G().vlak.XMin, o.xmin);
    EXPECT_EQ(d.G().vlak.XMax, -o.xmin);
    EXPECT_EQ(d.G().vlak.YMin, o.ymin);
    EXPECT_EQ(d.G().vlak.YMax, -o.ymin);
    if (o.titel)
        EXPECT_EQ(s->windowTitle(), QString::fromUtf8(o.titel));
    TTessarMain& menu = d.prog().TessarMain();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(s->outerWidth(), 1024);
    EXPECT_EQ(s->outerHeight(), 738);
    s->closeWith(1);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(d.active(), &menu);
    EXPECT_EQ(d.status(), QStringLiteral("Druk op één van de knoppen !"));
}

// Several buttons share a screen and differ only in the Tag they write. A number has a meaning per
// screen: 10 comes from the test button on LijnScherm2 but from GrafOefButton on GrafScherm.
INSTANTIATE_TEST_SUITE_P(Knoppen, MenuKnoppen,
    ::testing::Values(
        Onderwerp { "LijnDemoButton", "LijnScherm1", -1, -10, -10, "Rechte Lijnen Demonstratie / Uitleg" },
        Onderwerp { "LijnOefenButton", "LijnScherm2", 0, -10, -10, nullptr },
        Onderwerp { "LijnTestButton", "LijnScherm2", 10, -10, -10, nullptr },
        Onderwerp { "KwadDemoButton", "ProdScherm1", -1, -50, -50, nullptr },
        Onderwerp { "KwadOefenButton", "ProdScherm2", 0, -10, -10, nullptr },
        Onderwerp { "KwadTestButton", "ProdScherm2", 10, -10, -10, nullptr },
        Onderwerp { "GrafDemoButton", "GrafScherm", 0, -10, -10, nullptr },
        Onderwerp { "GrafOefButton", "GrafScherm", 10, -10, -10, nullptr },
        Onderwerp { "GrafTestButton", "GrafScherm", 20, -10, -10, nullptr }),
    [](const auto& info) { return std::string(info.param.knop); });

TEST(Menu, HelpAndInformationOpenTheHelpScreen)
{
    Driver d;
    d.click(QStringLiteral("HelpButton"));
    EXPECT_EQ(d.active()->objectName(), QStringLiteral("HelpScherm"));
    EXPECT_EQ(d.active()->Tag, 0);
    d.active()->closeWith(1);
    d.click(QStringLiteral("DatumLabel"));
    EXPECT_EQ(d.active()->objectName(), QStringLiteral("HelpScherm"));
    // The Tag tells the help screen where it was opened from: 0 for the help button, -1 for the
    // date label and the logo.
    EXPECT_EQ(d.active()->Tag, -1);
    d.active()->closeWith(1);
    d.click(QStringLiteral("VeltrumLogo"));
    EXPECT_EQ(d.active()->Tag, -1);
}

TEST(Menu, LayoutCentresTheGroupsAndKeepsTheMargins)
{
    Driver d;
    TTessarMain& m = d.prog().TessarMain();
    const int marge = d.G().Marge;
    // QRect::right() and bottom() name the last pixel inside, hence the + 1 to get the edge.
    EXPECT_EQ(m.GroupBox3->geometry().right() + 1, m.clientWidth() - marge);
    EXPECT_EQ(m.ProgInfoPanel->geometry().right() + 1, m.clientWidth() - marge);
    EXPECT_EQ(m.GroupBox1->y(), m.GroupBox2->y());
    EXPECT_EQ(m.GroupBox2->y(), m.GroupBox3->y());
    const int boven = m.GroupBox1->y() - (m.ProgInfoPanel->geometry().bottom() + 1);
    const int onder = m.StatusBalk->y() - (m.GroupBox1->geometry().bottom() + 1);
    // An odd number of spare pixels cannot be halved. In the 1024 row of MenuLayout the gap above
    // the groups is 349 - 327 = 22 and the one below is 644 - 621 = 23.
    EXPECT_LE(std::abs(boven - onder), 1);
    EXPECT_EQ(m.StatusBalk->geometry().bottom() + 1, m.clientHeight());
    EXPECT_EQ(m.VersieLabel->text(), QStringLiteral("V1.1"));
    EXPECT_EQ(m.DatumLabel->text(), QStringLiteral("augustus 2003"));
    // Qt takes a single & in a button text as the shortcut mark; && shows one ampersand.
    EXPECT_EQ(m.GrafDemoButton->text(), QStringLiteral("Formule && Transformeren"));
    // The maker's name fits the logo.
    const TextEntry* naam = Driver::findText(m.LogoBitmap, QStringLiteral("De Veltrum"));
    ASSERT_NE(naam, nullptr);
    EXPECT_LE(naam->rect.width(), m.LogoBitmap.width() - 3 * d.G().Schaal);
    // The name ends 4 scaled pixels above the logo's lower edge; at scale 1.6 that is 6.4, rounded
    // to 6.
    EXPECT_EQ(naam->rect.bottom() + 1, m.LogoBitmap.height() - int(Round(4 * d.G().Schaal)));
}

struct MenuMaten {
    DisplayMetrics scherm;
    QRect groep1;
    QRect groep2;
    QRect groep3;
    QRect info;
    QRect statusBalk;
    QRect help;
};

class MenuLayout : public ::testing::TestWithParam<MenuMaten> { };

// Where the menu's boxes and buttons stand on three displays, as numbers: the middle group sits
// in the gap between the outer two, the help button at the right margin.
TEST_P(MenuLayout, ConcreteSizesOnTheDisplay)
{
    const MenuMaten& v = GetParam();
    Driver d(v.scherm);
    const TTessarMain& m = d.prog().TessarMain();
    EXPECT_EQ(m.GroupBox1->geometry(), v.groep1);
    EXPECT_EQ(m.GroupBox2->geometry(), v.groep2);
    EXPECT_EQ(m.GroupBox3->geometry(), v.groep3);
    EXPECT_EQ(m.ProgInfoPanel->geometry(), v.info);
    EXPECT_EQ(m.StatusBalk->geometry(), v.statusBalk);
    EXPECT_EQ(m.HelpButton->geometry(), v.help);
}

// At 640 the outer groups leave x 210 to 422 free, 212 pixels. The middle group is 205 wide and
// starts at 213, with 3 pixels on its left and 4 on its right. The third group ends at 627, a
// margin of 5 before the client width of 632. The widths name the cases, so a second row with the
// same width would give a duplicate test name.
INSTANTIATE_TEST_SUITE_P(Schermen, MenuLayout,
    ::testing::Values(
        MenuMaten { k640, QRect(5, 222, 205, 177), QRect(213, 222, 205, 177), QRect(422, 222, 205, 177),
            QRect(246, 5, 381, 208), QRect(0, 408, 632, 40), QRect(539, 2, 96, 36) },
        MenuMaten { k800, QRect(6, 281, 256, 221), QRect(268, 281, 256, 221), QRect(530, 281, 256, 221),
            QRect(310, 6, 476, 260), QRect(0, 518, 792, 50), QRect(674, 2, 120, 46) },
        MenuMaten { k1024TaakBalk, QRect(8, 349, 315, 272), QRect(349, 349, 316, 272),
            QRect(693, 349, 315, 272), QRect(422, 8, 586, 319), QRect(0, 644, 1016, 62),
            QRect(868, 3, 148, 55) }),
    [](const auto& info) { return "w" + std::to_string(info.param.scherm.width); });

TEST(Menu, BuiltInPicturesStandInForMissingFiles)
{
    Driver d;
    EXPECT_FALSE(d.prog().TessarMain().SadUitBestand);
    // No picture was read from a file, yet both faces must have something to draw.
    EXPECT_FALSE(d.G().SadBitmap.isEmpty());
    EXPECT_FALSE(d.G().SmileBitmap.isEmpty());
}

TEST(Menu, EindeEndsTheProgram)
{
    Driver d;
    bool einde = false;
    // The callback only sets a flag, so the test sees the end of the program without ending the
    // test run.
    d.prog().TessarMain().onEnd = [&] { einde = true; };
    d.click(QStringLiteral("Eind"));
    EXPECT_TRUE(einde);
    EXPECT_FALSE(d.prog().TessarMain().isVisible());
}
