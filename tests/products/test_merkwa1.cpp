/*
 * Plays the demonstration of the products screen through simulated clicks and compares what is
 * then on the boards: texts, positions, colours and a sampled pixel. A panel on the chooser starts
 * a demonstration and runs its first step, each press of Doorgaan runs the step held in
 * ContinueTag, and the last press brings the chooser back. While the chooser waits, a timer writes
 * identities on the graph board; the tests call its handler themselves instead of waiting. A test
 * that needs the screen builds its own Driver, so no screen state passes from one test to the
 * next.
 */
#include "app/Tessarmain.h"
#include "lines/Lijnen1.h"
#include "products/Merkwa1.h"
#include "support/Demonstratie.h"
#include "support/Driver.h"

#include <QGroupBox>
#include <QRegularExpression>
#include <QTextEdit>

#include <array>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

const QColor kTestRood(255, 0, 0);
const QColor kTestBlauw(0, 0, 255);
const QColor kTestGroen(0, 128, 0);

// Opens the demonstration as the menu does (boards sized as at creation) and checks it is on top.
TProdScherm1& OpenDemo(Driver& d)
{
    TProdScherm1& s = OpenProdDemo(d);
    EXPECT_EQ(d.active(), &s);
    return s;
}

// Presses Doorgaan until the chooser is back; the number of presses.
int DoorgaanTotKiezer(Driver& d, TProdScherm1& s, QStringList* laatsteTeksten = nullptr)
{
    int n = 0;
    // The limit of 40 ends the loop when a demonstration never comes back, and the count then
    // fails the caller's comparison.
    while (!s.KiezerZichtbaar() && n < 40) {
        // Read before the press, because the press that brings back the chooser also empties the
        // board; the list ends up with the texts of the last step.
        if (laatsteTeksten)
            *laatsteTeksten = Driver::texts(d.tekstBord());
        d.click("ContinueButton");
        ++n;
    }
    return n;
}

// Null when the text is not on the board, so a caller asserts on the result before using its
// position or colour.
const TextEntry* Tekst(const Bitmap& bord, const QString& t) { return Driver::findText(bord, t); }

} // namespace

TEST(ProdDemo, ChooserAtTheStart)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    EXPECT_EQ(d.caption(), QStringLiteral("Merkwaardige Produkten Demonstratie"));
    EXPECT_FALSE(d.prog().TessarMain().isVisible());
    EXPECT_TRUE(s.KiezerZichtbaar());
    EXPECT_TRUE(s.KeuzeBox->isVisible());
    EXPECT_TRUE(s.TitelMemo->isVisible());
    EXPECT_EQ(s.TitelMemo->toPlainText(), QStringLiteral("Merkwaardige\nProdukten\nDemonstratie"));
    EXPECT_FALSE(s.TekstBox->isVisible());
    EXPECT_FALSE(s.ContinueButton->isVisible());
    EXPECT_FALSE(s.HelpButton->isVisible());
    EXPECT_TRUE(s.ProdTimer.isActive());
    EXPECT_EQ(s.ProdTimer.interval(), 2000);
    EXPECT_EQ(d.status(), QStringLiteral("Kies de juiste demonstratie"));
    // Panels counts from 0 and the object names from 1, so index 4 is Panel5: (a - 3)(a + 5) = a²
    // + 2a - 15. The trailing blanks belong to the compared text.
    EXPECT_EQ(s.Panels[4]->Rechts->text(), QStringLiteral("= a² + 2a - 15  "));
    EXPECT_EQ(s.Panels[0]->Links->text(), QStringLiteral("(a + b) ²    "));
    // The sticker is the chooser's: both show the one of the start-up record.
    EXPECT_EQ(s.KiesDemoImage->picture(), d.prog().LijnScherm1().KiesDemoImage->picture());
    EXPECT_EQ(s.KiesDemoImage->size(), s.KiesDemoImage->picture().size());
}

TEST(ProdDemo, StickerOfTheStartUpRecord)
{
    Driver d;
    const QImage eigen = d.prog().Startgegevens().KiesDemoSticker().image();
    EXPECT_EQ(eigen.size(), QSize(Round(120 * d.G().Schaal), Round(50 * d.G().Schaal)));
    EXPECT_EQ(eigen.pixelColor(eigen.width() / 2, eigen.height() - 4), QColor(255, 255, 0));
    EXPECT_EQ(eigen.pixelColor(0, 0), QColor(255, 0, 0));
}

// The expected geometry for one display; the two arrays follow the order of Panels, from top to
// bottom.
struct ProdMaten {
    DisplayMetrics scherm;
    QRect tekstBox;
    QRect grafiekBox;
    QRect doorgaan;
    QRect keuzeBox;
    QRect statusBalk;
    std::array<int, 6> paneelY;
    std::array<int, 6> paneelHoogte;
};

class ProdLayout : public ::testing::TestWithParam<ProdMaten> { };

// The demonstration's layout at creation on three displays, as numbers: the chooser's six panels
// are spread evenly over the choice box, whose bottom is level with Doorgaan's.
TEST_P(ProdLayout, ConcreteSizesAtCreation)
{
    const ProdMaten& v = GetParam();
    Driver d(v.scherm);
    // The screen is read without opening it, so these are the sizes it has from its creation.
    const TProdScherm1& s = d.prog().ProdScherm1();
    EXPECT_EQ(s.TekstBox->geometry(), v.tekstBox);
    EXPECT_EQ(s.GrafiekBox->geometry(), v.grafiekBox);
    EXPECT_EQ(s.ContinueButton->geometry(), v.doorgaan);
    EXPECT_EQ(s.KeuzeBox->geometry(), v.keuzeBox);
    EXPECT_EQ(s.StatusBalk->geometry(), v.statusBalk);
    for (size_t k = 0; k < s.Panels.size(); ++k) {
        EXPECT_EQ(s.Panels[k]->y(), v.paneelY[k]) << k;
        EXPECT_EQ(s.Panels[k]->height(), v.paneelHoogte[k]) << k;
    }
}

// On the smallest display the choice box ends at 95 + 303 = 398 and Doorgaan at 357 + 41 = 398.
// The panel tops there go up by 47 and 46 in turn, and one panel on the middle display is 52 high
// instead of 51: the rounding is part of the expectation, so a change in it fails here.
INSTANTIATE_TEST_SUITE_P(Schermen, ProdLayout,
    ::testing::Values(ProdMaten { k640, QRect(4, 4, 251, 398), QRect(255, 5, 384, 398),
                          QRect(216, 357, 200, 41), QRect(5, 95, 221, 303), QRect(0, 408, 632, 40),
                          { 24, 71, 117, 164, 210, 257 }, { 41, 41, 41, 41, 41, 41 } },
        ProdMaten { k800, QRect(5, 5, 314, 506), QRect(319, 6, 480, 506), QRect(270, 455, 250, 51),
            QRect(6, 119, 276, 387), QRect(0, 518, 792, 50), { 30, 90, 150, 210, 270, 330 },
            { 51, 51, 51, 52, 51, 51 } },
        ProdMaten { k1024TaakBalk, QRect(6, 6, 386, 628), QRect(392, 8, 630, 628), QRect(332, 565, 308, 63),
            QRect(8, 146, 339, 482), QRect(0, 644, 1016, 62), { 37, 112, 187, 261, 336, 411 },
            { 63, 63, 63, 63, 63, 63 } }),
    [](const auto& info) { return "w" + std::to_string(info.param.scherm.width); });

TEST(ProdDemo, PanelClickRunsTheFirstStepAtOnce)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    d.click("Panel1");
    EXPECT_FALSE(s.KiezerZichtbaar());
    EXPECT_FALSE(s.ProdTimer.isActive());
    EXPECT_TRUE(s.TekstBox->isVisible());
    EXPECT_FALSE(s.KeuzeBox->isVisible());
    EXPECT_FALSE(s.TitelMemo->isVisible());
    // ContinueTag is the step the next press will run: the click on the panel has already done
    // step 1.
    EXPECT_EQ(s.ContinueTag, 2);
    EXPECT_EQ(Driver::texts(d.tekstBord()),
        (QStringList { QStringLiteral("(a + b)² = ?"), QStringLiteral("We gaan een vierkant van"),
            QStringLiteral("a + b  bij  a + b  maken.") }));
    EXPECT_EQ(Driver::texts(d.grafiekBord()), (QStringList { QStringLiteral(" a "), QStringLiteral("a") }));
    EXPECT_EQ(d.status(), QStringLiteral("Druk op  'Doorgaan' "));

    // A click on a label of a panel chooses too: the number version of C.
    d.click("Eind");
    // The chooser must be back before this click, which lands on the label and has to reach the
    // panel behind it.
    d.click("Panel5Links");
    EXPECT_EQ(s.ContinueTag, 31);
    EXPECT_EQ(s.DemoLetter1, QLatin1Char('3'));
    EXPECT_EQ(s.DemoLetter2, QLatin1Char('5'));
    EXPECT_NE(Tekst(d.tekstBord(), QStringLiteral("a - 3  bij  a + 5  maken.")), nullptr);
}

// One demonstration: the panel that starts it, the presses of Doorgaan that follow that click, and
// a line its last step must show.
struct Telling {
    int panel;
    int drukken;
    const char* laatste;
};

class ProdDemoTelling : public ::testing::TestWithParam<Telling> { };

TEST_P(ProdDemoTelling, DoorgaanPressesUntilTheChooserReturns)
{
    const Telling& t = GetParam();
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    d.click(QStringLiteral("Panel%1").arg(t.panel));
    QStringList laatste;
    EXPECT_EQ(DoorgaanTotKiezer(d, s, &laatste), t.drukken);
    EXPECT_TRUE(laatste.contains(QStringLiteral("KLAAR met de demonstratie.")));
    EXPECT_TRUE(laatste.contains(QString::fromUtf8(t.laatste)))
        << laatste.join(QLatin1Char('|')).toStdString();
    // Back on the chooser, on clean boards, with the timer running again.
    EXPECT_TRUE(s.KeuzeBox->isVisible());
    EXPECT_FALSE(s.TekstBox->isVisible());
    EXPECT_TRUE(s.ProdTimer.isActive());
    EXPECT_TRUE(Driver::texts(d.tekstBord()).isEmpty());
    EXPECT_EQ(d.active(), &s);
}

// The counts include the press that only returns to the chooser. Panel1 did step 1 on the click,
// so steps 2 to 11 take ten presses and the return makes eleven; Panel6 runs 16 to 27 in twelve
// and returns with the thirteenth.
INSTANTIATE_TEST_SUITE_P(Demos, ProdDemoTelling,
    ::testing::Values(Telling { 1, 11, "+a  en  +b" }, Telling { 4, 12, "+15 is het PRODUKT van +3 en +5" },
        Telling { 2, 12, "+a  en  -b" }, Telling { 6, 13, "+15 is het PRODUKT van -3 en -5" },
        Telling { 3, 11, "(a - b)·(a + b) = a² - b²" }, Telling { 5, 13, "-15 is het PRODUKT van -3 en +5" }),
    [](const auto& info) { return "Panel" + std::to_string(info.param.panel); });

TEST(ProdDemo, EindeDuringADemonstrationReturnsToTheChooser)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    d.click("Panel2");
    d.click("ContinueButton");
    d.click("Eind");
    EXPECT_EQ(d.active(), &s);
    EXPECT_TRUE(s.KiezerZichtbaar());
    EXPECT_TRUE(s.KeuzeBox->isVisible());
    EXPECT_FALSE(d.prog().TessarMain().isVisible());
    EXPECT_TRUE(Driver::texts(d.tekstBord()).isEmpty());
    // On the chooser Einde goes to the menu; the board keeps this screen's font size.
    d.click("Eind");
    EXPECT_TRUE(d.prog().TessarMain().isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.ProdTimer.isActive());
    EXPECT_EQ(d.G().TekstBord.font.pixelSize, s.font().pixelSize());
}

// The chooser's sticker asks to choose: it is shown on the chooser only, never over a running
// demonstration, however the demonstration ends.
TEST(ProdDemo, StickerOnlyOnTheChooser)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    EXPECT_TRUE(s.KiesDemoImage->isVisible());
    // A tick by hand first, so the hiding is checked after the idle animation has run and not just
    // on a chooser as it opens.
    s.ProdTimerTimer();
    d.click("Panel1");
    EXPECT_FALSE(s.KiesDemoImage->isVisible());
    d.click("ContinueButton");
    EXPECT_FALSE(s.KiesDemoImage->isVisible());
    d.click("Eind");
    EXPECT_TRUE(s.KiesDemoImage->isVisible());
    d.click("Panel4");
    EXPECT_FALSE(s.KiesDemoImage->isVisible());
    DoorgaanTotKiezer(d, s);
    EXPECT_TRUE(s.KiezerZichtbaar());
    EXPECT_TRUE(s.KiesDemoImage->isVisible());
}

TEST(ProdDemo, DemonstrationAKeepsTheTotalRowsWhenItClearsTheRest)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    d.click("Panel1");
    for (int i = 0; i < 9; ++i) // steps 2 to 10
        d.click("ContinueButton");
    EXPECT_EQ(s.ContinueTag, 11);
    const int rh = d.G().RegelHoogte;
    const TextEntry* totaal = Tekst(d.tekstBord(), QStringLiteral("Totaal =  a² + ab + ab + b² ="));
    ASSERT_NE(totaal, nullptr);
    EXPECT_EQ(totaal->rect.y(), Round(17 * rh));
    const TextEntry* som = Tekst(d.tekstBord(), QStringLiteral("=  a² + 2ab + b²"));
    ASSERT_NE(som, nullptr);
    // The result begins at the width of 'Totaal ' plus 10, which puts its equals sign under that
    // of a row starting at x 10.
    EXPECT_EQ(som->rect.x(), d.tekstBord().textWidth(QStringLiteral("Totaal ")) + 10);
    // The question is gone while the total rows stand, so the board was cleared in part and not as
    // a whole.
    EXPECT_EQ(Tekst(d.tekstBord(), QStringLiteral("Hoe groot is de oppervlakte ?")), nullptr);
    EXPECT_NE(Tekst(d.tekstBord(), QStringLiteral("DUS :")), nullptr);
    // Step 11: the identity in red and blue pieces on line 6.
    d.click("ContinueButton");
    const TextEntry* dubbel = Tekst(d.tekstBord(), QStringLiteral("+ 2ab"));
    ASSERT_NE(dubbel, nullptr);
    EXPECT_EQ(dubbel->colour, kTestBlauw);
    EXPECT_EQ(dubbel->rect.y(), Round(6 * rh));
    const TextEntry* rechts = Tekst(d.tekstBord(), QStringLiteral("het DUBBELE PRODUKT van"));
    ASSERT_NE(rechts, nullptr);
    // Aligned right: the start is the board's width less that of the text, measured with one extra
    // blank that keeps it off the edge.
    EXPECT_EQ(rechts->rect.x(),
        d.tekstBord().width() - d.tekstBord().textWidth(QStringLiteral("het DUBBELE PRODUKT van ")));
    // 99 marks the end: no step is left and the next press returns to the chooser.
    EXPECT_EQ(s.ContinueTag, 99);
}

TEST(ProdDemo, DemonstrationBNumberVersionEndsWithTheProduct)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    d.click("Panel6");
    for (int i = 0; i < 12; ++i) // steps 16 to 27
        d.click("ContinueButton");
    EXPECT_EQ(s.ContinueTag, 99);
    const Bitmap& bord = d.tekstBord();
    const int rh = d.G().RegelHoogte;
    const TextEntry* vinden = Tekst(bord, QStringLiteral("We vinden:  "));
    ASSERT_NE(vinden, nullptr);
    EXPECT_EQ(vinden->colour, kTestGroen);
    EXPECT_EQ(vinden->rect.y(), Round(17 * rh));
    EXPECT_NE(Tekst(bord, QStringLiteral("=  a² - 8a + 15")), nullptr);
    const TextEntry* constante = Tekst(bord, QStringLiteral("+ 15"));
    ASSERT_NE(constante, nullptr);
    EXPECT_EQ(constante->colour, kTestBlauw);
    const TextEntry* product = Tekst(bord, QStringLiteral("+15 is het PRODUKT van -3 en -5"));
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->rect.y(), Round(12.25 * rh));
    EXPECT_EQ(
        product->rect.x(), bord.width() - bord.textWidth(QStringLiteral("+15 is het PRODUKT van -3 en -5 ")));
    // Line 6 was written twice: the second version is the one the pupil sees.
    EXPECT_EQ(Tekst(bord, QStringLiteral("a + 15")), nullptr);
    EXPECT_NE(Tekst(bord, QStringLiteral(") = a² - 8a ")), nullptr);
    // The area picture: the red result rectangle is filled.
    const Vlak& v = d.G().vlak;
    // The point is given in coordinates of the plane and converted to pixels, so the check does
    // not depend on the size of the board.
    const QColor mid = d.grafiekBord().pixel(v.PixelX(d.grafiekBord(), -10), v.PixelY(d.grafiekBord(), 20));
    EXPECT_EQ(mid, kTestRood);
}

TEST(ProdDemo, DemonstrationCLetterVersionRunsStep43WithStep40)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    d.click("Panel3");
    for (int i = 0; i < 9; ++i) // steps 31 to 39
        d.click("ContinueButton");
    // Nine presses must not show the closing text yet; the tenth writes it, because step 43 runs
    // in the same press as step 40.
    EXPECT_EQ(Tekst(d.tekstBord(), QStringLiteral("KLAAR met de demonstratie.")), nullptr);
    d.click("ContinueButton"); // 40 and 43
    EXPECT_EQ(s.ContinueTag, 99);
    EXPECT_NE(Tekst(d.tekstBord(), QStringLiteral("KLAAR met de demonstratie.")), nullptr);
    EXPECT_EQ(Tekst(d.tekstBord(), QStringLiteral("Merk op:   ")), nullptr);
    // Bold left switched on would carry over to texts written later with the board's font.
    EXPECT_FALSE(d.tekstBord().font.bold);
}

TEST(ProdDemo, IdentityTexts)
{
    // The sum of the two numbers is the factor of x and their product the constant: 3 and -7 give
    // -4 and -21. A factor 1 or -1 is written as a bare x, and a sum of 0 stays visible as - 0x.
    const std::vector<std::tuple<int, int, QString>> gevallen {
        { 3, -7, QStringLiteral(" (x + 3) · (x - 7) = x² - 4x - 21 ") },
        { -3, -4, QStringLiteral(" (x - 3) · (x - 4) = x² - 7x + 12 ") },
        { 2, -1, QStringLiteral(" (x + 2) · (x - 1) = x² + x - 2 ") },
        { -2, 1, QStringLiteral(" (x - 2) · (x + 1) = x² - x - 2 ") },
        { 5, -5, QStringLiteral(" (x + 5) · (x - 5) = x² - 0x - 25 ") },
        { 50, 50, QStringLiteral(" (x + 50) · (x + 50) = x² + 100x + 2500 ") },
    };
    for (const auto& [f1, f2, tekst] : gevallen)
        EXPECT_EQ(IdentiteitTekst(f1, f2), tekst) << f1 << " " << f2;
}

TEST(ProdDemo, IdleIdentitiesPileUpAndTheBoardIsWipedEvery25Ticks)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    const QRegularExpression nulFactor(QStringLiteral("\\(x [+-] 0\\)"));
    const QRect vak = s.GrafiekBox->geometry();
    for (int i = 1; i <= 24; ++i) {
        s.ProdTimerTimer();
        EXPECT_EQ(s.TimerTag, i);
        EXPECT_TRUE(vak.contains(s.KiesDemoImage->geometry().topLeft()));
        if (i >= 2)
            EXPECT_GE(d.grafiekBord().texts().size(), 2u) << i;
    }
    const auto& teksten = d.grafiekBord().texts();
    // Later identities may cover earlier ones, but nothing is wiped before the 25th tick.
    EXPECT_GE(teksten.size(), 2u);
    // At most one text per tick can be there; fewer when a later one covers an earlier one.
    EXPECT_LE(teksten.size(), 24u);
    for (const TextEntry& t : teksten) {
        EXPECT_FALSE(nulFactor.match(t.text).hasMatch()) << t.text.toStdString();
        EXPECT_TRUE(t.text.startsWith(QStringLiteral(" (x "))) << t.text.toStdString();
        EXPECT_GE(t.rect.x(), 5);
        EXPECT_GE(t.rect.y(), 5);
        EXPECT_LE(t.rect.right(), d.grafiekBord().width() - 5);
    }
    // Tick 25 leaves just its own text on the wiped board, and the counter starts again at 0.
    s.ProdTimerTimer();
    EXPECT_EQ(s.TimerTag, 0);
    EXPECT_EQ(d.grafiekBord().texts().size(), 1u);
}

TEST(ProdDemo, IdleTextIsWhiteOnBlueAndTeal)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    for (int i = 0; i < 14; ++i) {
        s.ProdTimerTimer();
        const TextEntry& t = d.grafiekBord().texts().back();
        // KleurNr is read straight after the tick, while it still is the number the newest text
        // was drawn with; 1 and 7 ask for white, the others for black.
        const int nr = d.G().vlak.KleurNr;
        EXPECT_EQ(t.colour, (nr == 1 || nr == 7) ? QColor(Qt::white) : QColor(Qt::black)) << nr;
    }
}

TEST(ProdDemo, OpeningAgainStartsOnAFreshChooser)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    s.ProdTimerTimer();
    s.ProdTimerTimer();
    d.click("Eind");
    ASSERT_TRUE(d.prog().TessarMain().isVisible());
    OpenDemo(d);
    // s still refers to the screen of the first visit: the same object is opened again, so its
    // counter and board have to be reset.
    EXPECT_EQ(s.TimerTag, 0);
    EXPECT_TRUE(Driver::texts(d.grafiekBord()).isEmpty());
    EXPECT_TRUE(s.ProdTimer.isActive());
}

TEST(ProdDemo, AStepNumberWithoutAStepReturnsToTheChooser)
{
    Driver d;
    TProdScherm1& s = OpenDemo(d);
    // These numbers lie before, between and after the steps of the three demonstrations, or are
    // the end mark 99. Each round ends on the chooser, which the next round needs for its click on
    // Panel4.
    for (int stap : { 0, 13, 14, 28, 29, 44, 99, -1 }) {
        d.click("Panel4");
        d.click("ContinueButton");
        ASSERT_FALSE(s.KiezerZichtbaar());
        s.ContinueTag = stap;
        d.click("ContinueButton");
        EXPECT_TRUE(s.KiezerZichtbaar()) << stap;
        EXPECT_TRUE(s.ProdTimer.isActive()) << stap;
        EXPECT_EQ(d.active(), &s) << stap;
    }
}
