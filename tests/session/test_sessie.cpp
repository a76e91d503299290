// The practice/test protocol, worked through the straight-lines screen.
#include "app/Tessarmain.h"
#include "help/Tessarhelp.h"
#include "lines/LijnHulp.h"

#include <QApplication>
#include <QGroupBox>

using namespace tessar;
using namespace tessar::test;

namespace {

// Searches the active screen only and gives null elsewhere. Callers use the result unchecked, so
// the straight-lines screen must be on top.
QCheckBox* Box(Driver& d, int t) { return d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(t)); }

// Counts over the same numbers 1 to 15 that serve as bit positions in ThemaMasker, so the two can
// be checked against each other.
int AantalAan(Driver& d)
{
    int n = 0;
    for (int t = 1; t <= 15; ++t)
        n += Box(d, t)->isChecked() ? 1 : 0;
    return n;
}

QString Score(Driver& d) { return d.find<QLabel>(QStringLiteral("ScoreLabel"))->text(); }

// A control that does not exist counts as not visible, so an EXPECT_FALSE on this also passes for
// a name that is not on the active screen.
bool Zichtbaar(Driver& d, const char* naam)
{
    QWidget* w = d.find(QString::fromLatin1(naam));
    return w && w->isVisible();
}

} // namespace

TEST(Sessie, FreshPracticeEntryHasNoThemesAndStartDisabled)
{
    Driver d;
    d.click("LijnOefenButton");
    EXPECT_EQ(d.caption(), QStringLiteral("Rechte Lijnen: Oefenen "));
    EXPECT_EQ(AantalAan(d), 0);
    EXPECT_FALSE(d.get("StartButton")->isEnabled());
    EXPECT_EQ(d.find<QGroupBox>(QStringLiteral("KeuzeBox"))->title(),
        QStringLiteral("Oefenen  « Thema-Selectie »"));
    EXPECT_EQ(d.find<RadioGroup>(QStringLiteral("NivoBox"))->itemIndex(), 0);
    EXPECT_EQ(d.status(), QStringLiteral("Kies het niveau, de thema's en druk op START"));
    EXPECT_EQ(Driver::texts(d.tekstBord()),
        QStringList({ "Kies het juiste ", "niveau", "en ", "minstens één thema", "om te oefenen.",
            "Druk daarna op ", "START", "om te beginnen." }));
    const TextEntry* blauw = Driver::findText(d.tekstBord(), QStringLiteral("minstens één thema"));
    ASSERT_TRUE(blauw);
    EXPECT_EQ(blauw->colour, QColor(0, 0, 255));
    EXPECT_TRUE(blauw->bold);
    d.click(Box(d, 9));
    EXPECT_TRUE(d.get("StartButton")->isEnabled());
    // Theme t is bit t of the mask, so theme 9 alone gives 512. Bit 0 belongs to no theme.
    EXPECT_EQ(d.G().ThemaMasker, 1 << 9);
    // A second click on the same box unticks it, which brings the count back to zero and Start
    // back to disabled.
    d.click(Box(d, 9));
    EXPECT_FALSE(d.get("StartButton")->isEnabled());
}

TEST(Sessie, FreshTestEntryHasAllThemesAndNeedsFour)
{
    Driver d;
    d.click("LijnTestButton");
    EXPECT_EQ(d.caption(), QStringLiteral("Rechte Lijnen: Test "));
    EXPECT_EQ(AantalAan(d), 15);
    // Bits 1 to 15 set and bit 0 clear: all fifteen themes.
    EXPECT_EQ(d.G().ThemaMasker, 0xFFFE);
    EXPECT_TRUE(d.get("StartButton")->isEnabled());
    EXPECT_EQ(d.find<QGroupBox>(QStringLiteral("KeuzeBox"))->title(),
        QStringLiteral("Rechte-Lijn-Test « Thema-Selectie »"));
    EXPECT_TRUE(Driver::findText(d.tekstBord(), QStringLiteral("minstens vier thema's")));
    EXPECT_TRUE(Driver::findText(d.tekstBord(), QStringLiteral("voor de TEST.")));
    // Every box starts ticked, so these clicks untick. Fifteen less eleven leaves 12 to 15,
    // exactly the minimum of four; the later click on 12 leaves three and must disable Start.
    for (int t = 1; t <= 11; ++t)
        d.click(Box(d, t));
    EXPECT_EQ(d.G().AantalThemas, 4);
    EXPECT_TRUE(d.get("StartButton")->isEnabled());
    d.click(Box(d, 12));
    EXPECT_FALSE(d.get("StartButton")->isEnabled());
}

TEST(Sessie, PracticeWalksTheCheckedThemesInTurn)
{
    Driver d;
    Begin(d, "LijnOefenButton", { 3, 7 });
    std::vector<int> gezien;
    for (int i = 0; i < 6; ++i) {
        // The theme is noted before answering, because ContinueButton already opens the next item.
        // After six rounds a seventh item is therefore open.
        gezien.push_back(d.G().Thema);
        BeantwoordItem(d, true);
        d.click("ContinueButton");
    }
    EXPECT_EQ(gezien, std::vector<int>({ 3, 7, 3, 7, 3, 7 }));
    // Theme 3 is open; the next session continues after it.
    ASSERT_EQ(d.G().Thema, 3);
    // Ending the session keeps the ticks, so Start can be pressed again at once. The turn is kept
    // as well: after theme 3 comes 7, where a restart of the cycle would give 3 again.
    d.click("Eind");
    d.click("StartButton");
    EXPECT_EQ(d.G().Thema, 7);
}

TEST(Sessie, TestThemeDiffersFromTheLastThree)
{
    Driver d(k1024TaakBalk, 4242);
    d.click("LijnTestButton");
    // Unticks eleven of the fifteen themes, which leaves 4, 13, 14 and 15, the fewest a test
    // accepts.
    for (int t : { 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12 })
        d.click(Box(d, t));
    d.click("StartButton");
    std::vector<int> reeks;
    for (int i = 0; i < 24; ++i) {
        reeks.push_back(d.G().Thema);
        BeantwoordItem(d, true);
        d.click("ContinueButton");
    }
    for (size_t i = 0; i < reeks.size(); ++i) {
        EXPECT_TRUE(reeks[i] == 4 || reeks[i] >= 13) << i;
        // The start is clamped to 0 because i is unsigned: for item 1, i - 3 would wrap to a huge
        // number and the loop would compare nothing.
        for (size_t j = (i >= 3 ? i - 3 : 0); j < i; ++j)
            EXPECT_NE(reeks[i], reeks[j]) << "item " << i;
        // With four themes the rule leaves no choice after the start. Items 0 to 3 are all
        // different, so item 4, which must differ from items 1, 2 and 3, can only repeat item 0,
        // and so on.
        if (i >= 4)
            EXPECT_EQ(reeks[i], reeks[i - 4]) << "a fixed cycle of four from the fifth item on";
    }
}

TEST(Sessie, TwoAttemptsAndTheCaption)
{
    Driver d;
    Begin(d, "LijnOefenButton", { 12 });
    // The number after "Item:" is the theme, not a running count: this is the first item of the
    // session and it shows 12.
    EXPECT_EQ(d.caption(), QStringLiteral("Rechte Lijnen: Oefenen    (Item: 12  Poging: 1)"));
    d.typeEnter("InvoerVeld", FoutAntwoord(d));
    EXPECT_TRUE(Driver::findText(d.tekstBord(), QStringLiteral("Jammer! Tweede poging! ")));
    // A first wrong answer leaves the item undecided, so neither points nor items move yet. The
    // item is counted only after the second attempt, as "000 uit 001" below shows.
    EXPECT_EQ(Score(d), QStringLiteral("000 uit 000"));
    EXPECT_TRUE(Zichtbaar(d, "ContinueButton"));
    EXPECT_EQ(QApplication::focusWidget(), d.find("ContinueButton"));
    EXPECT_EQ(d.status(), QStringLiteral("Druk op  'Doorgaan'  of  'Einde'"));
    // Taken before Doorgaan, so that the second attempt can be compared with the item as it was
    // first set.
    const int hoek = LijnScherm(d).LijnOpgave().Hoek;
    d.click("ContinueButton");
    EXPECT_EQ(d.caption(), QStringLiteral("Rechte Lijnen: Oefenen    (Item: 12  Poging: 2)"));
    EXPECT_EQ(LijnScherm(d).LijnOpgave().Hoek, hoek) << "the same item again";
    d.typeEnter("InvoerVeld", FoutAntwoord(d));
    EXPECT_TRUE(Driver::findText(d.tekstBord(), QStringLiteral("Jammer, het moet zijn ")));
    EXPECT_EQ(Score(d), QStringLiteral("000 uit 001"));
    // 0 means that no attempt is open: the item has been settled and the next one has not started.
    EXPECT_EQ(d.G().Poging, 0);
}

TEST(Sessie, TestCaptionCarriesItemAndAttempt)
{
    Driver d;
    d.click("LijnTestButton");
    d.click("StartButton");
    // All themes are ticked here and the program picks one, so the expected number is read from
    // the program instead of being fixed in the test.
    EXPECT_EQ(d.caption(), QStringLiteral("Rechte Lijnen: Test    (Item: %1  Poging: 1)").arg(d.G().Thema));
}

// One row of the points table: the level, the answers given to a single item, and the totals
// expected afterwards. The list of attempts may not be empty, since the test reads its last
// element.
struct PuntenGeval {
    const char* naam;
    int niveau;
    std::vector<bool> pogingen; // right or wrong per attempt
    int punten;
    // Settled items only: one wrong answer with the second attempt still to come gives 0.
    int items;
};

class SessiePunten : public ::testing::TestWithParam<PuntenGeval> { };

TEST_P(SessiePunten, ByLevelAndAttempt)
{
    const PuntenGeval& g = GetParam();
    Driver d;
    // Theme 13 is settled by one typed answer, so each element of pogingen is one entry in the
    // field. Theme 5, for example, asks for two numbers in turn.
    Begin(d, "LijnOefenButton", { 13 }, g.niveau);
    for (size_t i = 0; i < g.pogingen.size(); ++i) {
        // Doorgaan is pressed between attempts but not after the last, so the score and the
        // picture of the final judgement are still on the screen for the checks.
        if (i > 0)
            d.click("ContinueButton");
        d.typeEnter("InvoerVeld", g.pogingen[i] ? JuistAntwoord(d) : FoutAntwoord(d));
    }
    EXPECT_EQ(d.G().Punten, g.punten);
    EXPECT_EQ(d.G().AantalItems, g.items);
    // Both numbers are padded with zeros to three digits: 4 points from 1 item reads "004 uit
    // 001".
    EXPECT_EQ(Score(d),
        QStringLiteral("%1 uit %2")
            .arg(g.punten, 3, 10, QLatin1Char('0'))
            .arg(g.items, 3, 10, QLatin1Char('0')));
    // The picture follows the last attempt, not the points: level3_wrong_once expects the sad one
    // although nothing has been counted yet.
    const bool goed = g.pogingen.back();
    EXPECT_EQ(d.find<ImageBox>(QStringLiteral("KopImage"))->picture(),
        goed ? d.G().SmileBitmap.image() : d.G().SadBitmap.image());
}

// A right first answer earns twice the level and a right second answer the level itself, so level
// 3 gives 6 or 3; two wrong answers give 0 but still count the item. The names become part of the
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tabel, SessiePunten,
    ::testing::Values(PuntenGeval { "level1_first", 1, { true }, 2, 1 },
        PuntenGeval { "level2_first", 2, { true }, 4, 1 }, PuntenGeval { "level3_first", 3, { true }, 6, 1 },
        PuntenGeval { "level1_second", 1, { false, true }, 1, 1 },
        PuntenGeval { "level3_second", 3, { false, true }, 3, 1 },
        PuntenGeval { "level2_wrong_twice", 2, { false, false }, 0, 1 },
        PuntenGeval { "level3_wrong_once", 3, { false }, 0, 0 }),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Sessie, ScoreShowsTheLastThreeDigits)
{
    Driver d;
    Begin(d, "LijnOefenButton", { 13 }, 3);
    d.typeEnter("InvoerVeld", JuistAntwoord(d));
    EXPECT_EQ(Score(d), QStringLiteral("006 uit 001"));
    // Sets the totals just below the point where three digits run out. The next right answer at
    // level 3 adds 6 points and one item: 996 becomes 1002, shown as 002, and 1000 becomes 1001,
    // shown as 001. The stored totals keep their full value.
    d.G().Punten = 996;
    d.G().AantalItems = 1000;
    d.click("ContinueButton");
    d.typeEnter("InvoerVeld", JuistAntwoord(d));
    EXPECT_EQ(d.G().Punten, 1002);
    EXPECT_EQ(Score(d), QStringLiteral("002 uit 001"));
}

TEST(Sessie, UnreadableInputKeepsTheAttempt)
{
    // Covers letters, a zero or absent denominator, two commas and numbers too large for a 32-bit
    // integer. Each text gets its own program, so exactly one message is expected every time.
    for (const char* tekst : { "abc", "5/0", "3/", "1,2,3", "99999999999", "99999999999,5", "0/0" }) {
        Driver d;
        Begin(d, "LijnOefenButton", { 1 });
        d.typeEnter("InvoerVeld", QString::fromLatin1(tekst));
        ASSERT_EQ(d.messages().size(), 1u) << tekst;
        EXPECT_EQ(d.messages()[0].tekst, QStringLiteral("Foutieve invoer!"));
        EXPECT_EQ(d.messages()[0].uitleg, kUitlegGetal);
        EXPECT_EQ(d.messages()[0].soort, MessageKind::Error);
        EXPECT_EQ(d.G().Poging, 1) << tekst;
        EXPECT_TRUE(VeldZichtbaar(d));
        EXPECT_EQ(QApplication::focusWidget(), d.find("InvoerVeld")) << tekst;
        // The entry is not echoed on the board either, so the refusal comes before any judging,
        // and the same attempt stays open.
        EXPECT_FALSE(Driver::findText(d.tekstBord(), QStringLiteral("Ingegeven: "))) << tekst;
    }
}

TEST(Sessie, ATypedPointBecomesAComma)
{
    Driver d;
    Begin(d, "LijnOefenButton", { 1 });
    // No Enter follows, so the change must happen while typing and not when the answer is judged.
    d.type("InvoerVeld", QStringLiteral("1.5"));
    EXPECT_EQ(d.find<QLineEdit>(QStringLiteral("InvoerVeld"))->text(), QStringLiteral("1,5"));
}

// Each block types text that is not a number and leaves by another control without Enter. If
// leaving judged the field, the "Foutieve invoer!" message would appear, so an empty message list
// is the proof.
TEST(Sessie, LeavingTheFieldTowardsTheseControlsDoesNotJudge)
{
    {
        Driver d;
        Begin(d, "LijnOefenButton", { 1 });
        d.type("InvoerVeld", QStringLiteral("abc"));
        d.click("Eind");
        EXPECT_TRUE(d.messages().empty());
        EXPECT_FALSE(d.G().SessieActief);
        EXPECT_TRUE(Zichtbaar(d, "KeuzeBox"));
    }
    {
        Driver d;
        Begin(d, "LijnOefenButton", { 1 });
        d.type("InvoerVeld", QStringLiteral("abc"));
        d.click("HelpButton");
        EXPECT_TRUE(d.messages().empty());
        ASSERT_EQ(d.active(), &d.prog().HelpScherm());
        EXPECT_EQ(d.prog().HelpScherm().Tag, 7);
        d.click("OKButton");
        EXPECT_EQ(d.active(), &LijnScherm(d));
        EXPECT_TRUE(d.G().SessieActief) << "the help screen does not end the session";
        EXPECT_EQ(QApplication::focusWidget(), d.find("InvoerVeld"));
        EXPECT_EQ(d.find<QLineEdit>(QStringLiteral("InvoerVeld"))->text(), QStringLiteral("abc"));
    }
    {
        Driver d;
        Begin(d, "LijnOefenButton", { 1 });
        d.type("InvoerVeld", QStringLiteral("abc"));
        d.click("NivoButton");
        EXPECT_TRUE(d.messages().empty());
        EXPECT_TRUE(Zichtbaar(d, "NivoBox"));
        EXPECT_TRUE(Zichtbaar(d, "StartButton"));
        EXPECT_FALSE(Zichtbaar(d, "InvoerPanel"));
    }
    {
        Driver d;
        Begin(d, "LijnOefenButton", { 5 });
        // Theme 5 asks for a and then b. A right a only moves on to the second question, with the
        // item still open, and that is when TerugButton appears.
        d.typeEnter("InvoerVeld", JuistAntwoord(d));
        ASSERT_EQ(Prompt(d), QStringLiteral("het getal b:"));
        EXPECT_TRUE(Zichtbaar(d, "TerugButton"));
        d.type("InvoerVeld", QStringLiteral("xyz"));
        d.click("TerugButton");
        EXPECT_TRUE(d.messages().empty());
        EXPECT_EQ(Prompt(d), QStringLiteral("het getal a:"));
        // Going back to the first question does not use up an attempt.
        EXPECT_EQ(d.G().Poging, 1);
        EXPECT_FALSE(Zichtbaar(d, "TerugButton"));
    }
}

TEST(Sessie, EindeOnceToSelectionTwiceToMenu)
{
    Driver d;
    Begin(d, "LijnOefenButton", { 2, 6 }, 2);
    d.click("Eind");
    EXPECT_EQ(d.active(), &LijnScherm(d));
    EXPECT_FALSE(d.G().SessieActief);
    EXPECT_TRUE(Box(d, 2)->isChecked());
    EXPECT_TRUE(Box(d, 6)->isChecked());
    EXPECT_EQ(AantalAan(d), 2);
    // The index counts from 0, so level 2 is index 1.
    EXPECT_EQ(d.find<RadioGroup>(QStringLiteral("NivoBox"))->itemIndex(), 1);
    EXPECT_EQ(d.caption(), QStringLiteral("Rechte Lijnen: Oefenen "));
    d.click("Eind");
    EXPECT_EQ(d.active(), &d.prog().TessarMain());
    EXPECT_TRUE(d.prog().TessarMain().isVisible());
    // A new visit starts fresh.
    d.click("LijnOefenButton");
    EXPECT_EQ(AantalAan(d), 0);
    EXPECT_EQ(d.find<RadioGroup>(QStringLiteral("NivoBox"))->itemIndex(), 0);
}

TEST(Sessie, LevelButtonResumesOrRestarts)
{
    Driver d;
    Begin(d, "LijnOefenButton", { 13 }, 2);
    d.typeEnter("InvoerVeld", JuistAntwoord(d));
    ASSERT_EQ(Score(d), QStringLiteral("004 uit 001"));
    // Same level, no item open: the session goes on with a fresh item on clean boards.
    d.click("NivoButton");
    d.click("StartButton");
    EXPECT_EQ(Score(d), QStringLiteral("004 uit 001"));
    EXPECT_FALSE(Driver::findText(d.tekstBord(), QStringLiteral("GOED")));
    // One "Gegeven:" shows that the board was cleared first; text left from the previous item
    // would make it two.
    EXPECT_EQ(Driver::texts(d.tekstBord()).count(QStringLiteral("Gegeven:")), 1);
    EXPECT_TRUE(VeldZichtbaar(d));
    // Same level with an item open: the same item again.
    const TLijnOpgave voor = LijnScherm(d).LijnOpgave();
    d.click("NivoButton");
    d.click("StartButton");
    EXPECT_EQ(LijnScherm(d).LijnOpgave().Hoek, voor.Hoek);
    EXPECT_EQ(LijnScherm(d).LijnOpgave().P1, voor.P1);
    EXPECT_EQ(d.G().Poging, 1);
    // Another level: a new session.
    d.click("NivoButton");
    KiesNiveau(d, 3);
    d.click("StartButton");
    EXPECT_EQ(Score(d), QStringLiteral("000 uit 000"));
    EXPECT_EQ(d.G().SessieNiveau, 3);
    // The button keeps its words as a string list in a property, and the level word is the second
    // entry. value(1) gives an empty string when the list is shorter, so the check then fails
    // instead of crashing.
    QString woord = d.find<GlyphButton>(QStringLiteral("NivoButton"))
                        ->property("tessarGlyphText")
                        .toStringList()
                        .value(1);
    EXPECT_EQ(woord, QStringLiteral("Prof !"));
}

TEST(Sessie, HelpContexts)
{
    Driver d;
    d.click("LijnOefenButton");
    d.click("HelpButton");
    // The tag tells the situations apart: 5 on the selection, 6 with theme 15 open, and 7 with
    // theme 1 in the test on leaving the field.
    EXPECT_EQ(d.prog().HelpScherm().Tag, 5);
    d.click("OKButton");
    KiesThemas(d, { 15 });
    d.click("StartButton");
    d.click("HelpButton");
    EXPECT_EQ(d.prog().HelpScherm().Tag, 6);
    d.click("OKButton");
    EXPECT_EQ(QApplication::focusWidget(), d.find("InvoerVeld"));
    BeantwoordItem(d, true);
    d.click("HelpButton");
    EXPECT_EQ(d.prog().HelpScherm().Tag, 6);
    d.click("OKButton");
    EXPECT_EQ(QApplication::focusWidget(), d.find("ContinueButton"))
        << "judged: Doorgaan gets the focus back";
}

TEST(Sessie, ResumingWithNoItemOpenDrawsOnAFreshPlane)
{
    Driver d(k1024TaakBalk, 9);
    Begin(d, "LijnOefenButton", { 13 });
    d.typeEnter("InvoerVeld", JuistAntwoord(d));
    const TLijnOpgave oud = LijnScherm(d).LijnOpgave();
    d.click("NivoButton");
    d.click("StartButton");
    const TLijnOpgave nieuw = LijnScherm(d).LijnOpgave();
    // With the same red line twice, pixels left from the old figure would lie on the new line and
    // the check below could not notice them.
    ASSERT_FALSE(oud.P2 == nieuw.P2 && oud.Q2 == nieuw.Q2) << "pick a seed that gives another red line";
    // Every red pixel lies on the new red line: the old figure is gone.
    const Bitmap& bord = d.grafiekBord();
    const Vlak& v = d.G().vlak;
    // The line is y = ax + b. Its ends are computed at the left and right edge of the plane and
    // then converted to pixels, so the distance below is measured in pixels.
    const long double a = BreukWaarde(nieuw.A2), b = BreukWaarde(nieuw.B2);
    const QPointF p1(v.PixelX(bord, v.XMin), v.PixelY(bord, a * v.XMin + b));
    const QPointF p2(v.PixelX(bord, v.XMax), v.PixelY(bord, a * v.XMax + b));
    const QPointF r = p2 - p1;
    const double lengte = std::hypot(r.x(), r.y());
    int rood = 0;
    for (int y = 0; y < bord.height(); ++y)
        for (int x = 0; x < bord.width(); ++x)
            if (bord.pixel(x, y) == QColor(255, 0, 0)) {
                ++rood;
                // Distance at right angles to the line: the cross product of its direction with
                // the vector from p1 to the pixel, divided by the length. With direction (3, 4)
                // and a pixel at (0, 5) from p1 this is |3*5 - 4*0| / 5 = 3.
                const double afstand = std::abs(r.x() * (y - p1.y()) - r.y() * (x - p1.x())) / lengte;
                ASSERT_LE(afstand, 4.0) << "red pixel off the new line at " << x << "," << y;
            }
    // Without this an empty board would pass, as the loop would have nothing to check.
    EXPECT_GT(rood, 0);
}

// With the mouse over the theme choice, its hint asks for themes only while too few are ticked.
TEST(Sessie, TheThemeHintGoesOnceEnoughThemesAreTicked)
{
    Driver d;
    d.click("LijnOefenButton");
    // Stands in for the mouse moving over the box. sendEvent does not take ownership, so one event
    // on the stack can serve both visits.
    QEvent binnen(QEvent::Enter);
    QCoreApplication::sendEvent(d.get("KeuzeBox"), &binnen);
    EXPECT_EQ(d.status(), QStringLiteral("Kies minstens één thema om te oefenen"));
    d.click(Box(d, 3));
    // No new Enter event is sent after the click, so the hint must follow the ticks while the
    // mouse stays where it is.
    EXPECT_EQ(d.status(), QStringLiteral("Kies het niveau, de thema's en druk op START"));
    d.click(Box(d, 3));
    EXPECT_EQ(d.status(), QStringLiteral("Kies minstens één thema om te oefenen"));
    d.click("Eind");

    d.click("LijnTestButton");
    QCoreApplication::sendEvent(d.get("KeuzeBox"), &binnen);
    EXPECT_EQ(d.status(), QStringLiteral("Kies het niveau, de thema's en druk op START"));
    // Unticks from box 1 upwards until Start goes grey. From fifteen themes that is after box 12,
    // when three are left.
    for (int t = 1; d.get("StartButton")->isEnabled(); ++t)
        d.click(Box(d, t));
    EXPECT_EQ(d.status(), QStringLiteral("Kies minstens vier thema's voor de Test"));
}
