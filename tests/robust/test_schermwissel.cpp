// Screen changes under fast input: keys and clicks queued one right after the other reach only
// the screen on top, and the pupil always sees exactly one screen that takes input.

#include "lines/Lyndemo1.h"
#include "support/Driver.h"
#include "support/Invoer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

// Lets the queued events and any timer they started run out.
void laatAfhandelen()
{
    Driver::processEvents();
    QTest::qWait(300);
    Driver::processEvents();
}

// Closes screens from the top down as the pupil would (Einde, or OK on the help), checking after
// each that one screen is left, until the menu is back.
void sluitTotMenu(Driver& d)
{
    for (int i = 0; i < 5 && d.active() != &d.prog().Menu(); ++i) {
        const QString naam = d.active()->objectName();
        d.click(d.find(QStringLiteral("OKButton")) ? QStringLiteral("OKButton") : QStringLiteral("Eind"));
        laatAfhandelen();
        ASSERT_TRUE(EenActiefScherm(d)) << "after closing " << naam.toStdString();
    }
    EXPECT_EQ(d.active(), &d.prog().Menu());
}

struct Reeks {
    const char* menuKnop;
    // The control clicked right after Alt+E.
    const char* knop;
};

class AltEDanKlik : public ::testing::TestWithParam<Reeks> { };

} // namespace

// Alt+E (Einde) followed at once by a click on a button that opens another screen: Einde acts
// at once, and the click, which arrives when its screen is gone, does nothing.
TEST_P(AltEDanKlik, LeavesExactlyOneScreen)
{
    Driver d;
    d.click(GetParam().menuKnop);
    Screen* scherm = d.active();
    ASSERT_NE(scherm, &d.prog().Menu());
    QWidget* knop = d.get(GetParam().knop);
    ASSERT_TRUE(knop);
    postAlt(d, 'e');
    postClick(knop);
    laatAfhandelen();
    ASSERT_TRUE(EenActiefScherm(d));
    EXPECT_EQ(d.active(), &d.prog().Menu()) << "on " << d.active()->objectName().toStdString();
    sluitTotMenu(d);
}

INSTANTIATE_TEST_SUITE_P(Reeksen, AltEDanKlik,
    ::testing::Values(Reeks { "LijnDemoButton", "Button1" }, Reeks { "LijnDemoButton", "Button2" },
        Reeks { "LijnDemoButton", "Button5" }, Reeks { "LijnDemoButton", "Button7" },
        Reeks { "LijnDemoButton", "Button9" }, Reeks { "LijnDemoButton", "HelpButton" },
        Reeks { "LijnOefenButton", "HelpButton" }, Reeks { "KwadOefenButton", "HelpButton" },
        Reeks { "GrafOefButton", "HelpButton" }),
    [](const ::testing::TestParamInfo<Reeks>& info) {
        return std::string(info.param.menuKnop) + "_" + info.param.knop;
    });

// The click first, then Alt+E: the screen the click opened is on top, and the chooser below it
// does not close under it.
TEST(Schermwissel, KlikDanAltEEndsTheScreenOnTop)
{
    Driver d;
    d.click("LijnDemoButton");
    Screen* keuze = d.active();
    Screen* demo = &d.prog().Scherm(SchermId::LijnDemo1);
    postClick(d.get("Button1"));
    postAlt(d, 'e');
    laatAfhandelen();
    ASSERT_TRUE(EenActiefScherm(d));
    // The key was meant for the chooser, which is covered by the time it is handled: it is
    // dropped or, where the keyboard already follows the new screen, ends that one.
    EXPECT_TRUE(d.active() == demo || d.active() == keuze) << d.active()->objectName().toStdString();
    sluitTotMenu(d);
}

TEST(Schermwissel, AScreenDoesNotCloseWhileAScreenItOpenedIsAbove)
{
    Driver d;
    d.click("LijnDemoButton");
    Screen* keuze = d.active();
    d.click("Button1");
    Screen* demo = d.active();
    ASSERT_NE(demo, keuze);
    keuze->closeWith(1);
    keuze->close();
    Driver::processEvents();
    EXPECT_EQ(d.active(), demo);
    EXPECT_TRUE(demo->isVisible());
    sluitTotMenu(d);
}

// A shortcut presses its button at once, after the same field check a click gets.
TEST(Schermwissel, AShortcutActsAtOnceAfterTheFieldCheck)
{
    Driver d;
    d.click("LijnDemoButton");
    d.click("Button1");
    TLijnDemo1& demo = d.prog().LijnDemo1();
    d.type(QStringLiteral("bEdit"), QStringLiteral("--5"));
    QKeyEvent altT(QEvent::KeyPress, Qt::Key_T, Qt::AltModifier, QStringLiteral("t"));

    // The field refuses: the line is not drawn, now or later, and the focus stays in the field.
    QCoreApplication::sendEvent(demo.bEdit, &altT);
    ASSERT_EQ(d.takeMessages().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), demo.bEdit);
    QTest::qWait(300);
    EXPECT_FALSE(demo.Timer1->isActive());
    EXPECT_TRUE(d.takeMessages().empty());

    // A value it takes: the drawing starts within the same key press.
    d.type(QStringLiteral("bEdit"), QStringLiteral("2"));
    QCoreApplication::sendEvent(demo.bEdit, &altT);
    EXPECT_TRUE(d.takeMessages().empty());
    EXPECT_TRUE(demo.Timer1->isActive());
    EXPECT_EQ(demo.b, 2.0);
    sluitTotMenu(d);
}
