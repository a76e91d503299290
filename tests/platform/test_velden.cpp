// Edit fields select their whole text when they receive the focus, so typing replaces it.
// Every key press here goes into the field exactly as the program or the pupil left it.

#include "lines/Lyndemo1.h"
#include "platform/Controls.h"
#include "platform/Hints.h"
#include "platform/Screen.h"
#include "support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

// Two fields on an active screen, with the focus in a. The tests enter b from there, so its "12"
// must become selected by the focus change itself.
struct Velden {
    // Must stay above the screen, whose constructor takes it.
    HintRouter hints;
    Screen scherm { hints };
    Edit* a = new Edit(&scherm);
    Edit* b = new Edit(&scherm);

    Velden()
    {
        a->setGeometry(0, 0, 80, 24);
        b->setGeometry(0, 30, 80, 24);
        a->setText(QStringLiteral("0"));
        b->setText(QStringLiteral("12"));
        scherm.showMain();
        QApplication::setActiveWindow(&scherm);
        a->setFocus(Qt::OtherFocusReason);
    }
};

// The ways the focus can arrive in a field. A failure prints the number, so 2 means ShiftTab.
enum class Manier { Programma, Tab, ShiftTab, Klik };

} // namespace

TEST(EditFocus, EveryWayIntoTheFieldSelectsItsTextAndTypingReplacesIt)
{
    for (Manier manier : { Manier::Programma, Manier::Tab, Manier::ShiftTab, Manier::Klik }) {
        // A new screen for each way, so that the focus starts in a and b holds "12" again.
        Velden v;
        switch (manier) {
        case Manier::Programma:
            v.b->setFocus(Qt::OtherFocusReason);
            break;
        case Manier::Tab:
            QTest::keyClick(v.a, Qt::Key_Tab);
            break;
        case Manier::ShiftTab:
            // The tab order is a ring: going back from a, the first field, comes round to b, the
            // last one.
            QTest::keyClick(v.a, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Manier::Klik:
            // Four pixels from the left edge and halfway down the 24-pixel height. A click
            // normally just places the cursor, so here the selection has to survive the mouse
            // press and release as well.
            QTest::mouseClick(v.b, Qt::LeftButton, {}, QPoint(4, 12));
            break;
        }
        ASSERT_EQ(QApplication::focusWidget(), v.b) << int(manier);
        EXPECT_EQ(v.b->selectedText(), QStringLiteral("12")) << int(manier);
        // Without the selection the keys would be inserted beside the old text, giving something
        // like "12-7" instead of "-7".
        Driver::typeKeys(v.b, QStringLiteral("-7"));
        EXPECT_EQ(v.b->text(), QStringLiteral("-7")) << int(manier);
    }
}

TEST(EditFocus, AClickInTheFocusedFieldPlacesTheCursorOnceThePupilHasTyped)
{
    Velden v;
    // The first key replaces the selected "0" and the rest follow it, so the field holds "1234"
    // with nothing selected.
    Driver::typeKeys(v.a, QStringLiteral("1234"));
    // A click behind the last digit puts the cursor at the end, which is why the "5" must give
    // "12345". Had the click selected the text again, only "5" would be left.
    QTest::mouseClick(v.a, Qt::LeftButton, {}, QPoint(v.a->width() - 4, 12));
    EXPECT_TRUE(v.a->selectedText().isEmpty());
    Driver::typeKeys(v.a, QStringLiteral("5"));
    EXPECT_EQ(v.a->text(), QStringLiteral("12345"));
}

// The program left its "0" in the focused answer field; the pupil clicks at the field's right
// edge, behind the "0", and types the answer.
TEST(EditFocus, AClickIntoTheProgramsTextSelectsItWhereverItLands)
{
    struct Geval {
        const char* knop;
        int thema;
    };
    for (const Geval g :
        { Geval { "LijnOefenButton", 1 }, Geval { "KwadOefenButton", 1 }, Geval { "GrafOefButton", 1 } }) {
        Driver d;
        d.click(g.knop);
        // A click on a box that is already checked would clear it, so the box is clicked only when
        // it exists and is unchecked.
        if (auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(g.thema));
            box && !box->isChecked())
            d.click(box);
        d.click("StartButton");
        auto* veld = d.find<QLineEdit>(QStringLiteral("InvoerVeld"));
        ASSERT_EQ(QApplication::focusWidget(), veld) << g.knop;
        QTest::mouseClick(veld, Qt::LeftButton, {}, QPoint(veld->width() - 3, veld->height() / 2));
        // Compared with the field's own text instead of a fixed "0", so the check holds for
        // whatever the program put there.
        EXPECT_EQ(veld->selectedText(), veld->text()) << g.knop;
        d.typeFocused(QStringLiteral("-1"));
        EXPECT_EQ(veld->text(), QStringLiteral("-1")) << g.knop;
        d.key(Qt::Key_Return);
        // An answer that could not be read would leave a message behind; an empty list shows that
        // "-1" arrived whole.
        EXPECT_TRUE(d.takeMessages().empty()) << g.knop;
    }
}

TEST(EditFocus, PracticeAnswersTypedStraightInAreJudged)
{
    // The field shows "0" and has the focus after START; nothing is selected by the test.
    struct Geval {
        const char* knop;
        int thema;
    };
    for (const Geval g :
        { Geval { "LijnOefenButton", 1 }, Geval { "KwadOefenButton", 1 }, Geval { "GrafOefButton", 1 } }) {
        Driver d;
        d.click(g.knop);
        auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(g.thema));
        // The box must exist in this test, as the next line uses the pointer without a check.
        ASSERT_TRUE(box) << g.knop;
        if (!box->isChecked())
            d.click(box);
        d.click("StartButton");
        auto* veld = d.find<QLineEdit>(QStringLiteral("InvoerVeld"));
        ASSERT_EQ(QApplication::focusWidget(), veld) << g.knop;
        // Kept for the failure message: after typing, the field no longer tells what it held at
        // the start.
        const QString vooraf = veld->text();
        d.typeFocused(QStringLiteral("-13"), true);
        EXPECT_TRUE(d.takeMessages().empty()) << g.knop << " field showed " << vooraf.toStdString();
        // The board is read to show that the answer was really handled: a line starting with
        // "Ingegeven:" must be there, whether or not -13 is the right answer.
        const QStringList teksten = Driver::texts(d.tekstBord());
        EXPECT_TRUE(std::any_of(teksten.begin(), teksten.end(),
            [](const QString& t) { return t.startsWith(QStringLiteral("Ingegeven:")); }))
            << g.knop << ": " << teksten.join(QLatin1Char('|')).toStdString();
    }
}

TEST(EditFocus, TheSecondInputOfAnItemIsTypedStraightInToo)
{
    // Theme 9 asks x and then y; the field is refilled and focused by the program in between.
    Driver d;
    d.click("LijnOefenButton");
    d.click(d.find<QCheckBox>(QStringLiteral("CheckBox9")));
    d.click("StartButton");
    d.typeFocused(QStringLiteral("-13"), true);
    // The changed label proves that the first answer was taken and that the field now asks for y.
    // Without this check the "7" could still be going in as x.
    EXPECT_EQ(d.find<QLabel>(QStringLiteral("InvoerLabel"))->text(), QStringLiteral("y-coörd.:"));
    d.typeFocused(QStringLiteral("7"), true);
    EXPECT_TRUE(d.takeMessages().empty());
    EXPECT_TRUE(Driver::findText(d.tekstBord(), QStringLiteral("y-coörd.: 7")));
}

TEST(EditFocus, DemonstrationFieldsReachedByTabTakeTheTypedValue)
{
    Driver d;
    d.click(QStringLiteral("LijnDemoButton"));
    d.click(QStringLiteral("Button1"));
    TLijnDemo1& s = d.prog().LijnDemo1();
    s.aEdit->setFocus(Qt::OtherFocusReason);
    d.typeFocused(QStringLiteral("-2"));
    d.key(Qt::Key_Tab);
    // Must hold before typing goes on, because typeFocused sends its keys to whichever widget has
    // the focus.
    ASSERT_EQ(QApplication::focusWidget(), s.bEdit);
    d.typeFocused(QStringLiteral("3"));
    // The first field is read only after the second was filled, so a "3" that landed in the wrong
    // field would show here.
    EXPECT_EQ(s.aEdit->text(), QStringLiteral("-2"));
    EXPECT_EQ(s.bEdit->text(), QStringLiteral("3"));
    EXPECT_TRUE(d.takeMessages().empty());
}
