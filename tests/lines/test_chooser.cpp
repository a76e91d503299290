/*
 * Drives the chooser for the line demonstrations as a user would, from the menu button to each
 * demonstration and back. The timer handler is called by hand, so each call is one tick and no
 * test waits for the interval. Ticks draw on the graph board, which the tests then read back as
 * pixels and as recorded texts. LijnTimerTag carries the position within the current plane from
 * tick to tick, so the number of ticks made before a check matters.
 */
#include "app/Tessarmain.h"
#include "help/Tessarhelp.h"
#include "lines/Lijnen1.h"
#include "lines/Lyndemo1.h"
#include "lines/Lyndemo2.h"
#include "lines/Lyndemo4.h"
#include "lines/Lyndemo5.h"
#include "math/drawing/LynAddIn.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace tessar;
using namespace tessar::test;

namespace {

// Pixels of the plane that carry a line colour (not the board face, grid or axes), outside the
// legend box.
std::vector<QPoint> Gekleurd(Driver& d, const Bitmap& bord)
{
    std::vector<QPoint> uit;
    // The excluded corner grows with the drawing scale, plus two pixels of margin: at scale 1 it
    // is 132 by 52.
    const int vakW = int(130 * d.prog().G.Schaal) + 2;
    const int vakH = int(50 * d.prog().G.Schaal) + 2;
    const QImage& img = bord.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Both conditions are needed, since only the corner is left out: with that size, (10,
            // 200) still counts.
            if (x < vakW && y < vakH)
                continue;
            const QColor c = img.pixelColor(x, y);
            // Equal channels cover black and white as well as grey, so only pixels with a real hue
            // are collected.
            const bool grijs = c.red() == c.green() && c.green() == c.blue();
            if (!grijs)
                uit.push_back({ x, y });
        }
    return uit;
}

TLijnScherm1& OpenKiezer(Driver& d)
{
    d.click(QStringLiteral("LijnDemoButton"));
    return d.prog().LijnScherm1();
}

} // namespace

TEST(Kiezer, OpensWithCaptionHintAndRunningTimer)
{
    Driver d;
    TLijnScherm1& k = OpenKiezer(d);
    EXPECT_EQ(d.active(), &k);
    EXPECT_EQ(d.caption(), QStringLiteral("Rechte Lijnen Demonstratie / Uitleg"));
    EXPECT_EQ(d.status(), QStringLiteral("Kies de juiste demonstratie"));
    EXPECT_TRUE(k.LijnTimer->isActive());
    EXPECT_EQ(k.LijnTimer->interval(), 2000);
    // The tag opens at 15 so that the very first tick counts as a full plane and starts a new one.
    EXPECT_EQ(k.LijnTimerTag, 15);
    EXPECT_EQ(k.KiesDemoImage->size(), QSize(192, 80));
    EXPECT_EQ(k.KiesDemoImage->picture().pixelColor(60, 1), QColor(Qt::red)); // the frame
}

TEST(Kiezer, FifteenLinesShareAPlaneTheSixteenthStartsAFreshOne)
{
    Driver d;
    TLijnScherm1& k = OpenKiezer(d);
    k.LijnTimerTimer();
    EXPECT_EQ(k.LijnTimerTag, 0); // the first tick starts a fresh plane
    // Tick 1 set the tag to 0, so ticks 2 to 14 bring the plane to fourteen lines, one short of
    // full.
    for (int i = 2; i <= 14; ++i)
        k.LijnTimerTimer();
    const std::vector<QPoint> na14 = Gekleurd(d, d.grafiekBord());
    ASSERT_FALSE(na14.empty());

    k.LijnTimerTimer(); // the fifteenth line: same plane
    EXPECT_EQ(k.LijnTimerTag, 14);
    const QImage na15 = d.grafiekBord().image();
    int behouden = 0;
    for (const QPoint& p : na14) {
        const QColor c = na15.pixelColor(p);
        behouden += !(c.red() == c.green() && c.green() == c.blue());
    }
    // Only where the fifteenth line crosses black or grey may an earlier colour change.
    EXPECT_GT(behouden, int(na14.size() * 9 / 10));

    k.LijnTimerTimer(); // the sixteenth: a fresh plane with one line
    EXPECT_EQ(k.LijnTimerTag, 0);
    const std::vector<QPoint> na16 = Gekleurd(d, d.grafiekBord());
    // One line should colour roughly a fourteenth of what fourteen did; a quarter leaves room for
    // a long line and for crossings.
    EXPECT_LT(na16.size(), na14.size() / 4);
    EXPECT_FALSE(na16.empty());
}

TEST(Kiezer, LegendTextIsWhiteOnBlueAndTealBlackOtherwise)
{
    Driver d;
    TLijnScherm1& k = OpenKiezer(d);
    bool wit = false, zwart = false, nul = false;
    // The colour number goes round 1 to 7, so 200 ticks show each colour at least 28 times. The
    // run must also be long enough to meet a zero slope, which the flags check at the end.
    for (int i = 0; i < 200; ++i) {
        k.LijnTimerTimer();
        const int nr = d.G().vlak.KleurNr;
        const TextEntry* y = Driver::findText(d.grafiekBord(), QStringLiteral("y = "));
        ASSERT_NE(y, nullptr);
        const QColor verwacht = (nr == 1 || nr == 7) ? QColor(Qt::white) : QColor(Qt::black);
        EXPECT_EQ(y->colour, verwacht) << "colour number " << nr;
        (nr == 1 || nr == 7 ? wit : zwart) = true;
        // The box in the line's colour.
        EXPECT_EQ(d.grafiekBord().pixel(2, 2), KleurVan(nr));
        // The intercept closes the formula, after "x + " or "x ".
        const QStringList t = Driver::texts(d.grafiekBord());
        // Searching from the back finds the newest formula, should texts of earlier lines still be
        // in the list.
        const int i1 = t.lastIndexOf(QStringLiteral("y = "));
        ASSERT_GE(i1, 0);
        const QString b = t.last();
        bool ok = false;
        const int bw = b.toInt(&ok);
        ASSERT_TRUE(ok) << b.toStdString();
        EXPECT_GE(bw, -10);
        EXPECT_LE(bw, 11);
        // A negative intercept brings its own minus sign: -4 follows "x ", while 0 and 4 follow "x
        // + ".
        EXPECT_EQ(t.at(t.size() - 2), bw >= 0 ? QStringLiteral("x + ") : QStringLiteral("x "));
        // A zero slope reads "y = " "0"; any other has digits or a sign right after "y = ".
        const QStringList helling = t.mid(i1 + 1, t.size() - i1 - 3);
        // The slope is what lies between "y = " and the last two texts. For "y = ", "2", "x + ",
        // "3" the index is 0 and the length 4 - 0 - 3 = 1, which leaves "2".
        ASSERT_FALSE(helling.isEmpty());
        if (helling == QStringList { "0" })
            nul = true;
    }
    EXPECT_TRUE(wit);
    EXPECT_TRUE(zwart);
    EXPECT_TRUE(nul);
}

TEST(Kiezer, StickerJumpsOverThePlane)
{
    Driver d;
    TLijnScherm1& k = OpenKiezer(d);
    for (int i = 0; i < 20; ++i) {
        k.LijnTimerTimer();
        const QRect s = k.KiesDemoImage->geometry();
        const QRect g = k.GrafiekBox->geometry();
        // Both rectangles are in parent coordinates, so this comparison holds only while the
        // sticker and the graph box share a parent.
        EXPECT_TRUE(g.contains(s)) << i;
    }
}

struct Knop {
    // Serves twice: it forms the object name of the button to press, and it is the Tag the chooser
    // must have afterwards.
    int nummer;
    const char* caption;
    // Expected Tag of the demonstration screen that opens, not of the chooser.
    int tag;
    int help; // the help page asked for on the demonstration
};

class KiezerKnop : public ::testing::TestWithParam<Knop> { };

TEST_P(KiezerKnop, OpensItsDemonstrationWithItsHelpPageAndStopsTheTimer)
{
    const Knop& knop = GetParam();
    Driver d;
    TLijnScherm1& k = OpenKiezer(d);
    k.LijnTimerTimer();
    d.click(QStringLiteral("Button%1").arg(knop.nummer));
    EXPECT_FALSE(k.LijnTimer->isActive());
    EXPECT_EQ(k.Tag, knop.nummer);
    // Stops here if no other screen opened, because the steps below would otherwise press the
    // chooser's own buttons.
    ASSERT_NE(d.active(), &k);
    EXPECT_EQ(d.caption(), QString::fromUtf8(knop.caption));
    EXPECT_EQ(d.active()->Tag, knop.tag);
    EXPECT_FALSE(k.isVisible());
    // Its help page hides the demonstration, which comes back when the help closes.
    Screen* demo = d.active();
    // The demonstration's pointer has to be taken before this click, since the help screen is the
    // active one afterwards.
    d.click(QStringLiteral("HelpButton"));
    EXPECT_EQ(d.prog().HelpScherm().Tag, knop.help);
    EXPECT_FALSE(demo->isVisible());
    d.click(QStringLiteral("OKButton"));
    EXPECT_EQ(d.active(), demo);
    EXPECT_TRUE(demo->isVisible());
    d.click(QStringLiteral("Eind"));
    EXPECT_EQ(d.active(), &k);
    EXPECT_TRUE(k.LijnTimer->isActive());
    // The tick before the button press had set the tag to 0. Back at 15, the next tick starts a
    // fresh plane instead of adding to the old one.
    EXPECT_EQ(k.LijnTimerTag, 15);
}

// The generator names each case after its button number, so the numbers must stay unique:
// GoogleTest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Negen, KiezerKnop,
    ::testing::Values(Knop { 1, "Demonstratie: formule bekend; met tabel", 0, 2 },
        Knop { 2, "Demonstratie: formule onbekend; y-as methode", 0, 2 },
        Knop { 3, "Demonstratie: formule onbekend; invul-methode", 10, 2 },
        Knop { 4, "Demonstratie: formule onbekend; schuifmethode", 60, 2 },
        Knop { 5, "Demonstratie: formule onbekend; twee punten bekend", 100, 3 },
        Knop { 6, "Demonstratie: formule onbekend; punt en loodlijn", 20, 2 },
        Knop { 7, "Demonstratie: lijnenbundel door vast punt", 0, 4 },
        Knop { 8, "Demonstratie: lijnenbundel met vaste richting", 10, 4 },
        Knop { 9, "Demonstratie: rc en hellingshoek", 0, 2 }),
    [](const auto& info) { return "Button" + std::to_string(info.param.nummer); });

TEST(Kiezer, HelpStopsTheTimerAndEindReturnsToTheMenu)
{
    Driver d;
    TLijnScherm1& k = OpenKiezer(d);
    d.click(QStringLiteral("HelpButton"));
    EXPECT_FALSE(k.LijnTimer->isActive());
    EXPECT_EQ(d.active()->Tag, 1);
    d.click(QStringLiteral("OKButton"));
    // Closing the help may lead straight to the chooser or to another screen. That other screen is
    // closed first, so both routes must end at the chooser.
    if (d.active() == &k)
        EXPECT_TRUE(k.LijnTimer->isActive());
    else
        d.active()->closeWith(1);
    EXPECT_EQ(d.active(), &k);
    d.click(QStringLiteral("Eind"));
    EXPECT_FALSE(k.LijnTimer->isActive());
    EXPECT_EQ(d.active(), static_cast<Screen*>(&d.prog().TessarMain()));
}

TEST(Kiezer, TicksDrawLinesInTurnWhileTheStickerStays)
{
    Driver d;
    TLijnScherm1& k = OpenKiezer(d);
    const int kleur = d.G().vlak.KleurNr;
    for (int i = 0; i < 6; ++i)
        k.LijnTimerTimer();
    // Six steps through a cycle that counts from 1: starting at 3, the colours are 4, 5, 6, 7, 1,
    // 2, and (3 + 5) % 7 + 1 = 2.
    EXPECT_EQ(d.G().vlak.KleurNr, (kleur + 5) % 7 + 1);
    EXPECT_TRUE(k.LijnTimer->isActive());
    EXPECT_TRUE(k.KiesDemoImage->isVisible());
}
