// The lines screen at creation: controls, the fitted layout, the shared boards and their font.
#include "app/Tessarmain.h"
#include "lines/LijnHulp.h"

#include <QGroupBox>
#include <QPushButton>

using namespace tessar;
using namespace tessar::test;

// Checks relations between the sizes, recomputed from the margin and the display, where LijnMaten
// below checks fixed numbers.
class LijnLayout : public ::testing::TestWithParam<DisplayMetrics> { };

TEST_P(LijnLayout, FillsTheDisplayAndSizesTheBoards)
{
    Driver d(GetParam());
    TLijnScherm2& s = LijnScherm(d);
    const TGedeeld& g = d.G();
    const int m = g.Marge;
    EXPECT_EQ(s.outerWidth(), g.SchermBreedte);
    EXPECT_EQ(s.outerHeight(), g.SchermHoogte);
    // The boxes take the client height minus a margin above, a margin below and the status bar.
    EXPECT_EQ(s.GrafiekBox->height(), s.clientHeight() - 2 * m - s.StatusBalk->height());
    EXPECT_EQ(s.TekstBox->width(), s.GrafiekBox->x() - s.TekstBox->x());
    // Text box, graph box and one margin together fill the screen width. On the 640 display that
    // is 640 - 225 - 5 = 410.
    EXPECT_EQ(s.GrafiekBox->width(), s.outerWidth() - s.TekstBox->width() - m);
    EXPECT_EQ(s.TekstBox->height(), s.GrafiekBox->height());
    EXPECT_EQ(s.KeuzeBox->height(), s.TekstBox->height());
    EXPECT_EQ(s.KeuzeBox->width(), s.clientWidth() - s.KeuzeBox->x() - m);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the lower edge.
    // Without it these comparisons would be one pixel off.
    EXPECT_EQ(s.NivoBox->geometry().bottom() + 1, s.StatusBalk->y() - m);
    EXPECT_EQ(s.ScorePanel->geometry().bottom() + 1, s.StatusBalk->y() - m);
    EXPECT_EQ(s.StartButton->geometry().bottom() + 1, s.NivoBox->geometry().bottom() + 1 - m);

    // The graph board is square, so the smaller side of the box decides after a margin is taken
    // off at both ends. For a box of 410 by 398 with margin 5 that is min(400, 388) = 388.
    const int zijde = std::min(s.GrafiekBox->width() - 2 * m, s.GrafiekBox->height() - 2 * m);
    EXPECT_EQ(g.GrafiekBord.width(), zijde);
    EXPECT_EQ(g.GrafiekBord.height(), zijde);
    EXPECT_EQ(g.TekstBord.width(), s.TekstBox->width());
    EXPECT_EQ(g.TekstBord.height(), s.GrafiekBox->height());
    const TTessarMain& menu = d.prog().TessarMain();
    // The vertical position is centred in the client height of the main menu, not in that of this
    // screen, and it is held at 0 when the board leaves no room.
    EXPECT_EQ(g.GrafiekBoven, std::max(0, (menu.clientHeight() - s.StatusBalk->height() - zijde - m) / 2));
    // Integer division drops the half pixel: a box of 410, a board of 388 and a margin of 5 leave
    // 17, which gives 8.
    EXPECT_EQ(g.GrafiekLinks, (s.GrafiekBox->width() - zijde - m) / 2);
    EXPECT_EQ(g.TekstBord.pen.width, int(Round(g.Schaal)));
    EXPECT_EQ(g.GrafiekBord.pen.width, int(Round(g.Schaal)));

    // The board font is the graph-demonstration button's, shrunk until the widest line fits;
    // the line height is measured before the shrinking.
    Bitmap proef(1, 1);
    // The one-pixel bitmap serves only to measure text. It takes the family and pixel size of the
    // button, the starting point before any shrinking.
    proef.font.name = menu.GrafDemoButton->font().family();
    proef.font.pixelSize = menu.GrafDemoButton->font().pixelSize();
    EXPECT_EQ(g.RegelHoogte, proef.textHeight("yl"));
    const QString breedst = "+15 is het PRODUKT van +3 en +5";
    // The 10 extra pixels match the left edge at which the board's lines start, as
    // test_lijnteksten checks.
    EXPECT_LE(g.TekstBord.textWidth(breedst) + 10, g.TekstBord.width());
    EXPECT_LE(g.TekstBord.font.pixelSize, proef.font.pixelSize);
    // Fitting alone would also accept a font that is far too small. If the font was shrunk, the
    // size one point larger must therefore overflow the board; if it was not shrunk, there is
    // nothing more to prove.
    if (g.TekstBord.font.pixelSize < proef.font.pixelSize) {
        proef.font.pixelSize = PuntGrootte(g.TekstBord.font.pixelSize, 1);
        EXPECT_GT(proef.textWidth(breedst) + 10, g.TekstBord.width()) << "one point larger would not fit";
    }
}

// The display width becomes part of the test name, so the displays listed here need different
// widths.
INSTANTIATE_TEST_SUITE_P(Schermen, LijnLayout, ::testing::Values(k1024TaakBalk, k800, k640),
    [](const auto& info) { return "w" + std::to_string(info.param.width); });

TEST(LijnLayout, ControlsAndTheirTexts)
{
    Driver d;
    d.click("LijnOefenButton");
    EXPECT_EQ(d.find<QPushButton>("StartButton")->text(), "&START");
    EXPECT_EQ(d.find<QPushButton>("ContinueButton")->text(), "&Doorgaan");
    EXPECT_FALSE(d.find("ContinueButton")->isVisible());
    EXPECT_EQ(hintOf(d.find("ContinueButton")), "Nieuwe opgave|Druk op  'Doorgaan'  of  'Einde'");
    EXPECT_EQ(hintOf(d.find("StartButton")), "|Druk op Start om te beginnen");
    EXPECT_EQ(hintOf(d.find("NivoBox")), "|Klik het juiste niveau aan");
    EXPECT_EQ(hintOf(d.find("TerugButton")), "Herstel vorige invoer");
    EXPECT_EQ(hintOf(d.find("KeuzeBox")), "|Kies minstens één thema om te oefenen");
    EXPECT_EQ(d.find<QGroupBox>("NivoBox")->title(), "Kies het niveau");
    auto* nivo = d.find<RadioGroup>("NivoBox");
    // Stops the test when the count is off, because the buttons 0 to 2 are used directly below.
    ASSERT_EQ(nivo->itemCount(), 3);
    EXPECT_EQ(nivo->button(0)->text(), " Starter");
    EXPECT_EQ(nivo->button(1)->text(), " Durver");
    EXPECT_EQ(nivo->button(2)->text(), " Prof !!");
    EXPECT_EQ(d.find<QLabel>("Label18")->text(), "Gebruik :  Pen, Papier en event. een Rekenmachine");
    EXPECT_EQ(d.find<QLabel>("ScoreTextLabel")->text(), "SCORE");
    EXPECT_EQ(d.find<GlyphButton>("NivoButton")->property("tessarGlyphText").toStringList(),
        QStringList({ "NIVEAU", "Starter" }));
    // QImage compares the picture contents, so this checks what is shown and not which bitmap
    // object it came from.
    EXPECT_EQ(d.find<ImageBox>("KopImage")->picture(), d.G().SadBitmap.image());
    // The leading space belongs to each caption. Themes 9 to 11 have the same captions as 12 to
    // 14; only the label beside them tells whether the intersection or the angle is asked.
    const QStringList captions { " Twee punten + y", " Twee punten + x", " Punt + richtingscoëfficiënt + x",
        " Punt + richtingscoëfficiënt + y", " Twee punten", " Punt + richtingscoëfficiënt",
        " Punt + evenwijdige lijn", " Punt + loodlijn", " Formule + vergelijking", " Formule + formule",
        " Vergelijking + vergelijking", " Formule + vergelijking", " Formule + formule",
        " Vergelijking + vergelijking", " Vlakdeel" };
    const QStringList gevraagd { "x ?", "y ?", "y ?", "x ?", "formule ?", "formule ?", "formule ?",
        "formule ?", "snijpunt ?", "snijpunt ?", "snijpunt ?", "hoek ?", "hoek ?", "hoek ?", "< of > ?" };
    // Controls are numbered from 1 and the lists from 0, hence t - 1. The Tag must equal the theme
    // number as well as the number in the control's name.
    for (int t = 1; t <= 15; ++t) {
        auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(t));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), captions[t - 1]);
        EXPECT_EQ(box->property("Tag").toInt(), t);
        auto* label = d.find<QLabel>(QStringLiteral("GevraagdLabel%1").arg(t));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), gevraagd[t - 1]);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    EXPECT_EQ(d.find<QLabel>("GegevenKop")->text(), "Gegeven:");
    EXPECT_EQ(d.find<QLabel>("GevraagdKop")->text(), "Gevraagd:");
}

// The expected geometry for one display, written out. LijnLayout compares sizes with each other
// and would still pass if the margin and everything derived from it changed together; these
// numbers would not.
struct VasteMaten {
    DisplayMetrics scherm;
    QRect tekstBox;
    QRect grafiekBox;
    QSize grafiekBord;
    int regelHoogte;
    int bordFont;
};

class LijnMaten : public ::testing::TestWithParam<VasteMaten> { };

// The sizes the lines screen has on three displays, as numbers.
TEST_P(LijnMaten, ConcreteSizesOnTheDisplay)
{
    const VasteMaten& v = GetParam();
    Driver d(v.scherm);
    TLijnScherm2& s = LijnScherm(d);
    EXPECT_EQ(s.TekstBox->geometry(), v.tekstBox);
    EXPECT_EQ(s.GrafiekBox->geometry(), v.grafiekBox);
    EXPECT_EQ(d.G().GrafiekBord.image().size(), v.grafiekBord);
    EXPECT_EQ(d.G().RegelHoogte, v.regelHoogte);
    EXPECT_EQ(d.G().TekstBord.font.pixelSize, v.bordFont);
}

// The rows can be checked against the layout rules. On the 1024 display the margin is 8: the text
// box ends at 8 + 346 = 354, the graph box is 1024 - 346 - 8 = 670 wide, and the board is 628 - 16
// = 612 square. Line height and font size differ because the height is measured before the font
// shrinks.
INSTANTIATE_TEST_SUITE_P(Schermen, LijnMaten,
    ::testing::Values(
        VasteMaten { k640, QRect(5, 5, 225, 398), QRect(230, 5, 410, 398), QSize(388, 388), 19, 13 },
        VasteMaten { k800, QRect(6, 6, 282, 506), QRect(288, 6, 512, 506), QSize(494, 494), 23, 17 },
        VasteMaten {
            k1024TaakBalk, QRect(8, 8, 346, 628), QRect(354, 8, 670, 628), QSize(612, 612), 30, 21 }),
    [](const auto& info) { return "w" + std::to_string(info.param.scherm.width); });
