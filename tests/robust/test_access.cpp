/*
 * Checks that the program can be worked with a keyboard and followed with a screen reader. The
 * tests drive the real screens through a Driver and compare what Qt's accessibility interface
 * reports with the text of the boards or with fixed Dutch sentences. Each test makes its own
 * Driver and so begins at the start screen. In the practice tests the order matters: open a
 * screen, tick a theme, press START, and then answer in the field and go on with Doorgaan.
 */
#include "lines/LijnHulp.h"
#include "platform/Access.h"
#include "platform/Controls.h"
#include "support/Driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {
// Returns the visible controls in reach of Tab that have no name, each with its object name and
// class, so that a failing comparison shows which they are. The optional count tells how many were
// looked at.
QStringList naamlozen(Screen* scherm, int* bekeken = nullptr)
{
    QStringList zonder;
    int n = 0;
    for (QWidget* w : scherm->findChildren<QWidget*>()) {
        // Focus policies are bit masks: StrongFocus and WheelFocus contain the Tab bit too, so
        // this keeps them and drops controls that take focus by click alone.
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        ++n;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            zonder << w->objectName() + QLatin1Char('(') + QLatin1String(w->metaObject()->className())
                    + QLatin1Char(')');
    }
    if (bekeken)
        *bekeken = n;
    return zonder;
}
} // namespace

// The parameter is the name of the button that opens a screen. These runs are listed under
// Schermen/Toegankelijk, so they do not clash with the plain TESTs below that use the same suite
// name without this fixture.
class Toegankelijk : public ::testing::TestWithParam<const char*> { };

// Every control a pupil can reach with Tab has a name a screen reader can say.
TEST_P(Toegankelijk, EveryReachableControlHasAName)
{
    Driver d;
    EXPECT_EQ(naamlozen(d.active()), QStringList());
    d.click(QString::fromLatin1(GetParam()));
    int bekeken = 0;
    EXPECT_EQ(naamlozen(d.active(), &bekeken), QStringList()) << GetParam();
    // An empty list proves nothing when no control was looked at, so at least one must have been.
    EXPECT_GE(bekeken, 1);
}

INSTANTIATE_TEST_SUITE_P(Schermen, Toegankelijk,
    ::testing::Values("LijnDemoButton", "LijnOefenButton", "LijnTestButton", "KwadDemoButton",
        "KwadOefenButton", "KwadTestButton", "GrafDemoButton", "GrafOefButton", "GrafTestButton",
        "HelpButton"));

TEST(Toegankelijk, BoardsOfferTheirTextsToScreenReaders)
{
    Driver d;
    d.click(QStringLiteral("LijnOefenButton"));
    auto* box = d.find<PaintBox>(QStringLiteral("TekstBox"));
    ASSERT_NE(box, nullptr);
    // repaint draws at once, where update would wait for the event loop, so the description is
    // compared with a board that has just been drawn.
    box->repaint();
    EXPECT_EQ(box->accessibleDescription(), spokenText(d.tekstBord()));
    EXPECT_TRUE(box->accessibleDescription().contains(QStringLiteral("Druk daarna op START")));
}

TEST(Toegankelijk, ProductDemonstrationsStartFromTheKeyboard)
{
    Driver d;
    d.click(QStringLiteral("KwadDemoButton"));
    QWidget* panel = d.get(QStringLiteral("Panel2"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->focusPolicy() & Qt::TabFocus);
    // Focus is set on the panel itself, since Enter must start the demonstration there without a
    // mouse click.
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_Return);
    Driver::processEvents();
    EXPECT_TRUE(d.get(QStringLiteral("ContinueButton"))->isVisible());
}

TEST(Toegankelijk, PracticeWithTheKeyboardAlone)
{
    Driver d;
    d.click(QStringLiteral("LijnOefenButton"));
    d.click(QStringLiteral("CheckBox1"));
    d.click(QStringLiteral("StartButton"));
    QWidget* veld = d.get(QStringLiteral("InvoerVeld"));
    ASSERT_TRUE(veld->hasFocus());
    // An answer typed and confirmed with Enter is judged; Enter on Doorgaan asks again.
    for (int ronde = 0; ronde < 3; ++ronde) {
        // Three rounds cover more than a repeat: after two wrong attempts an item is booked, so
        // the third round answers a new item.
        Driver::typeKeys(veld, QStringLiteral("12345"));
        QTest::keyClick(veld, Qt::Key_Return);
        Driver::processEvents();
        QWidget* doorgaan = d.get(QStringLiteral("ContinueButton"));
        ASSERT_TRUE(doorgaan->isVisible() && doorgaan->hasFocus()) << ronde;
        QTest::keyClick(doorgaan, Qt::Key_Return);
        Driver::processEvents();
        EXPECT_FALSE(doorgaan->isVisible());
        EXPECT_TRUE(veld->isVisible() && veld->hasFocus());
    }
}

namespace {
QAccessibleInterface* Iface(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
} // namespace

// Panels are groupings (the status bar a status bar), never windows or frames; the score panel
// under the level box is neither shown nor offered with its contents until START uncovers it.
TEST(Toegankelijk, PanelsAreGroupsAndCoveredOnesAreNotOffered)
{
    Driver d;
    d.click(QStringLiteral("LijnOefenButton"));
    EXPECT_EQ(Iface(d.get(QStringLiteral("StatusBalk")))->role(), QAccessible::StatusBar);
    QWidget* score = d.get(QStringLiteral("ScorePanel"));
    EXPECT_EQ(Iface(score)->role(), QAccessible::Grouping);
    EXPECT_EQ(Iface(d.active())->role(), QAccessible::Window);
    // findChildren does not return the screen itself, which is rightly a Window, so the check
    // holds for what lies inside it.
    for (QWidget* w : d.active()->findChildren<QWidget*>()) {
        const QAccessible::Role role = Iface(w)->role();
        EXPECT_TRUE(role != QAccessible::Border && role != QAccessible::Window)
            << w->objectName().toStdString();
    }
    // Qt calls the panel visible although another widget lies over it, so isVisible cannot tell
    // the difference. isCovered does, and the interface then reports the panel as invisible and
    // without children, which keeps a screen reader from wandering into it.
    ASSERT_TRUE(score->isVisible());
    EXPECT_TRUE(isCovered(score));
    EXPECT_TRUE(Iface(score)->state().invisible);
    EXPECT_EQ(Iface(score)->childCount(), 0);
    EXPECT_TRUE(isCovered(d.get(QStringLiteral("GrafiekBox"))));
    d.click(QStringLiteral("CheckBox1"));
    d.click(QStringLiteral("StartButton"));
    EXPECT_FALSE(isCovered(score));
    EXPECT_FALSE(Iface(score)->state().invisible);
    EXPECT_EQ(Iface(score)->childCount(), 4);
}

// Theme boxes whose captions repeat are told apart by what their row asks.
TEST(Toegankelijk, ThemeBoxesAreNamedWithWhatTheyAsk)
{
    // The number of theme boxes per screen and, where given, one name that must occur in full;
    // nullptr skips that last check.
    const struct {
        const char* knop;
        int boxen;
        const char* naam;
    } schermen[] = { { "LijnOefenButton", 15, "Formule + formule, Gevraagd: hoek ?" },
        { "KwadOefenButton", 6, nullptr }, { "GrafOefButton", 8, nullptr } };
    for (const auto& s : schermen) {
        Driver d;
        d.click(QString::fromLatin1(s.knop));
        QStringList namen;
        for (QCheckBox* box : d.active()->findChildren<QCheckBox*>())
            namen << Iface(box)->text(QAccessible::Name);
        EXPECT_EQ(namen.size(), s.boxen) << s.knop;
        // A set drops repeats, so it has as many names as there are boxes only if no two are the
        // same.
        EXPECT_EQ(QSet<QString>(namen.begin(), namen.end()).size(), s.boxen)
            << namen.join(QLatin1Char('|')).toStdString();
        if (s.naam)
            EXPECT_TRUE(namen.contains(QString::fromUtf8(s.naam)))
                << namen.join(QLatin1Char('|')).toStdString();
    }
}

// The answer field is named and labelled by its prompt and carries the question; the feedback
// rides on the control that gets the focus after it.
TEST(Toegankelijk, QuestionAndFeedbackTravelWithTheFocus)
{
    Driver d;
    d.click(QStringLiteral("LijnOefenButton"));
    d.click(QStringLiteral("CheckBox1"));
    d.click(QStringLiteral("StartButton"));
    QWidget* veld = d.get(QStringLiteral("InvoerVeld"));
    ASSERT_TRUE(veld->hasFocus());
    QAccessibleInterface* iface = Iface(veld);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("x-coörd."));
    // The label is tied to the field as a relation as well as by its text, so a screen reader can
    // find the prompt that belongs to it.
    const auto labels = iface->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), d.get(QStringLiteral("InvoerLabel")));
    // Kept for the end of the test: after a wrong first attempt the same question must come back
    // on the field.
    const QString vraag = iface->text(QAccessible::Description);
    EXPECT_EQ(vraag, spokenText(d.tekstBord()));
    EXPECT_TRUE(vraag.startsWith(QStringLiteral("Gegeven:"))) << vraag.toStdString();
    EXPECT_TRUE(vraag.contains(QStringLiteral("Gevraagd:")));

    d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("12345"));
    QWidget* doorgaan = d.get(QStringLiteral("ContinueButton"));
    ASSERT_TRUE(doorgaan->hasFocus());
    // The feedback sits on Doorgaan because that button now has the focus, and it repeats what was
    // typed before giving the verdict.
    EXPECT_EQ(doorgaan->accessibleDescription(),
        QStringLiteral("Ingegeven: x-coörd.: 12345\nJammer! Tweede poging!"));
    d.click(QStringLiteral("ContinueButton"));
    EXPECT_EQ(veld->accessibleDescription(), vraag);
}

// While an item asks for a formula, the figure's description does not give it away; the worked
// answer may say it.
TEST(Toegankelijk, TheFigureKeepsTheAskedFormulaToItself)
{
    Driver d;
    d.click(QStringLiteral("LijnOefenButton"));
    d.click(QStringLiteral("CheckBox5"));
    d.click(QStringLiteral("StartButton"));
    const QString figuur = spokenText(d.grafiekBord());
    EXPECT_TRUE(
        figuur.startsWith(QStringLiteral("assenstelsel, x van -10 tot 10, y van -10 tot 10\nlijn blauw")))
        << figuur.toStdString();
    // The kind and colour of the line and its points may be told, but an equation here would give
    // the pupil the answer.
    EXPECT_FALSE(figuur.contains(QStringLiteral("y =")));
    EXPECT_TRUE(figuur.contains(QStringLiteral("punt (")));
}

// The graphs screen: the general formula is read as a division, the graph by its kind and
// colour while its formula is what the pupil must find.
TEST(Toegankelijk, TheGraphsBoardsAreReadWhole)
{
    Driver d;
    d.click(QStringLiteral("GrafOefButton"));
    d.click(QStringLiteral("CheckBox6"));
    d.click(QStringLiteral("StartButton"));
    const QString tekst = spokenText(d.tekstBord());
    EXPECT_TRUE(tekst.contains(QStringLiteral("y is p gedeeld door (x min a) plus b")))
        << tekst.toStdString();
    const QString figuur = spokenText(d.grafiekBord());
    // Spoken formulas begin with "y is", as in the text above, so its absence shows that the
    // figure names the graph without its formula.
    EXPECT_TRUE(figuur.contains(QStringLiteral("hyperbool, blauw"))) << figuur.toStdString();
    EXPECT_FALSE(figuur.contains(QStringLiteral("y is"))) << figuur.toStdString();
}

// The graphs theme boxes say the formula of their row with its structure, each its own.
TEST(Toegankelijk, GraphThemeBoxesSayTheirFormula)
{
    Driver d;
    d.click(QStringLiteral("GrafOefButton"));
    // CheckBox3 and CheckBox4 are both a parabola and differ only in the formula, so the name has
    // to say brackets, squares and divisions in words.
    const std::pair<const char*, const char*> namen[] = {
        { "CheckBox1", "Rechte Lijn, Gevraagd: y is p haakje openen x min a haakje sluiten plus b" },
        { "CheckBox3", "Parabool, Gevraagd: y is p haakje openen x min a haakje sluiten kwadraat plus b" },
        { "CheckBox4", "Parabool, Gevraagd: y is p x kwadraat plus q x plus r" },
        { "CheckBox5", "Wortel, Gevraagd: y is p keer wortel uit (x min a) plus b" },
        { "CheckBox6", "Omgekeerd, Gevraagd: y is p gedeeld door (x min a) plus b" },
        { "CheckBox7", "Absoluut, Gevraagd: y is p keer absolute waarde van (x min a) plus b" },
        { "CheckBox8", "Integer, Gevraagd: y is p keer entier van (x min a) plus b" },
    };
    // The name is turned into a std::string, so that EXPECT_EQ compares it with the C string by
    // content.
    for (const auto& [box, naam] : namen)
        EXPECT_EQ(d.get(QString::fromLatin1(box))->accessibleName().toStdString(), naam);
}

// The score is heard with the feedback of a booked item, the level button and the face by
// their names, and the totals when the session is left.
TEST(Toegankelijk, ScoreLevelAndFaceAreHeard)
{
    Driver d;
    d.click(QStringLiteral("LijnOefenButton"));
    EXPECT_EQ(d.get(QStringLiteral("NivoButton"))->accessibleName(), QStringLiteral("Niveau: Starter"));
    EXPECT_EQ(d.get(QStringLiteral("KopImage"))->accessibleName(), QStringLiteral("verdrietig gezicht"));
    EXPECT_EQ(d.get(QStringLiteral("InfoImage"))->accessibleName(), QStringLiteral("Info"));
    d.click(QStringLiteral("CheckBox1"));
    d.click(QStringLiteral("StartButton"));
    QWidget* doorgaan = d.get(QStringLiteral("ContinueButton"));
    d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("12345"));
    // The first wrong attempt does not finish the item, so no score is read yet; the second one
    // books it with 0 points.
    EXPECT_FALSE(doorgaan->accessibleDescription().contains(QStringLiteral("Stand:")));
    d.click(QStringLiteral("ContinueButton"));
    d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("12345"));
    EXPECT_TRUE(doorgaan->accessibleDescription().endsWith(QStringLiteral("\nStand: 0 punten bij 1 opgave")))
        << doorgaan->accessibleDescription().toStdString();
    d.click(QStringLiteral("ContinueButton"));
    // This item is right at the first attempt and brings 2 points, so the total becomes 2 for two
    // items and the face turns from sad to laughing.
    d.typeEnter(QStringLiteral("InvoerVeld"), JuistAntwoord(d));
    EXPECT_TRUE(doorgaan->accessibleDescription().endsWith(QStringLiteral("\nStand: 2 punten bij 2 opgaven")))
        << doorgaan->accessibleDescription().toStdString();
    EXPECT_EQ(d.get(QStringLiteral("KopImage"))->accessibleName(), QStringLiteral("lachend gezicht"));
    d.click(QStringLiteral("Eind"));
    EXPECT_EQ(d.get(QStringLiteral("Eind"))->accessibleDescription(),
        QStringLiteral("Einde van de sessie. Stand: 2 punten bij 2 opgaven"));
    // The singular of both words, asked directly because the session above goes from 0 to 2 points
    // and never stands at one.
    EXPECT_EQ(StandWoorden(1, 1), QStringLiteral("Stand: 1 punt bij 1 opgave"));
}
