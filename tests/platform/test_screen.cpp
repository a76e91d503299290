/*
 * Checks how a screen asks a field for leave before the focus moves away, and how keys press a
 * focused button. A small screen holds two edit fields and a button; each field's exit handler
 * returns true to let go, or counts a refusal, takes the focus back and returns false. The tests
 * start that check by a click request, by a plain focus change and by leaveFocus, then compare the
 * refusal count with the widget that holds the focus. The keyboard test leaves the fields alone.
 */
#include "platform/Hints.h"
#include "platform/Screen.h"
#include "support/Borden.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessar;

namespace {
struct TweeVelden {
    HintRouter hints;
    // The router is declared before the screen because the screen's constructor takes it; the
    // widgets below are children of the screen, which deletes them.
    Screen scherm { hints };
    QLineEdit* a = new QLineEdit(&scherm);
    QLineEdit* b = new QLineEdit(&scherm);
    QPushButton* knop = new QPushButton(QStringLiteral("Einde"), &scherm);
    int weigeringen = 0;

    TweeVelden()
    {
        a->setGeometry(0, 0, 50, 20);
        b->setGeometry(0, 30, 50, 20);
        knop->setGeometry(0, 60, 50, 20);
        // Both fields refuse to let the focus go while they hold "x".
        for (QLineEdit* veld : { a, b })
            scherm.setExitHandler(veld, [this, veld](QWidget*) {
                if (veld->text() != QLatin1String("x"))
                    return true;
                ++weigeringen;
                veld->setFocus();
                return false;
            });
        scherm.showMain();
        // QApplication::focusWidget() reports the focus of the active window, so the window must
        // be active before a test compares it.
        QApplication::setActiveWindow(&scherm);
    }
};
} // namespace

TEST(FocusExit, ARefusingFieldKeepsTheFocusAndTheClickIsSwallowed)
{
    TweeVelden t;
    t.a->setFocus();
    t.a->setText(QStringLiteral("x"));
    int klikken = 0;
    QObject::connect(t.knop, &QPushButton::clicked, [&] { ++klikken; });
    EXPECT_FALSE(t.scherm.focusForClick(t.knop));
    EXPECT_EQ(QApplication::focusWidget(), t.a);
    EXPECT_EQ(t.weigeringen, 1);
    t.a->setText(QStringLiteral("1"));
    EXPECT_TRUE(t.scherm.focusForClick(t.knop));
    EXPECT_EQ(QApplication::focusWidget(), t.knop);
}

TEST(FocusExit, TwoRefusingFieldsDoNotPassTheFocusBackAndForth)
{
    TweeVelden t;
    t.b->setText(QStringLiteral("x"));
    t.a->setFocus();
    t.a->setText(QStringLiteral("x"));
    t.b->setFocus(Qt::TabFocusReason); // leaving a (refused) for b, which refuses as well
    test::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), t.a);
    // Only a's refusal counts: b also holds "x", but its handler must not run when the focus
    // returns to a.
    EXPECT_EQ(t.weigeringen, 1);
}

TEST(FocusExit, LeavingTheFocusRunsTheCheckWithNoNextControl)
{
    TweeVelden t;
    // Starts as the button, so a null afterwards proves that the handler ran and was given no next
    // control.
    QWidget* volgende = t.knop;
    t.scherm.setExitHandler(t.a, [&](QWidget* next) {
        volgende = next;
        return true;
    });
    t.a->setFocus();
    t.scherm.leaveFocus();
    EXPECT_EQ(volgende, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST(FocusExit, AfterARefusedClickTheNextExitIsCheckedAgain)
{
    TweeVelden t;
    t.a->setFocus();
    t.a->setText(QStringLiteral("x"));
    EXPECT_FALSE(t.scherm.focusForClick(t.knop));
    EXPECT_EQ(t.weigeringen, 1);
    t.knop->setFocus(Qt::TabFocusReason);
    test::processEvents();
    EXPECT_EQ(t.weigeringen, 2);
    EXPECT_EQ(QApplication::focusWidget(), t.a);
}

TEST(Keyboard, EnterPressesTheFocusedButton)
{
    TweeVelden t;
    int klikken = 0;
    QObject::connect(t.knop, &QPushButton::clicked, [&] { ++klikken; });
    t.knop->setFocus();
    QTest::keyClick(t.knop, Qt::Key_Return);
    EXPECT_EQ(klikken, 1);
    QTest::keyClick(t.knop, Qt::Key_Space);
    EXPECT_EQ(klikken, 2);
}
