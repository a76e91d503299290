#include "platform/Display.h"
#include "support/Driver.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>

using namespace tessar;
using namespace tessar::test;

namespace {

// The space for windows as the desktop gives it, and where a window's frame lies.
void VerwachtPassend(Screen* scherm, const Desktop& desktop)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scherm));
    Driver::processEvents();
    const QRect frame = scherm->frameGeometry();
    const QMargins m = scherm->windowHandle()->frameMargins();
    std::printf("%s: frame %dx%d at (%d, %d), margins %d %d %d %d; space %dx%d at (%d, %d)\n",
        qPrintable(scherm->windowTitle()), frame.width(), frame.height(), frame.x(), frame.y(), m.left(),
        m.top(), m.right(), m.bottom(), desktop.area.width(), desktop.area.height(), desktop.area.x(),
        desktop.area.y());
    // A Wayland client is not told where the compositor put it: the frame must fit the space.
    EXPECT_LE(frame.width(), desktop.area.width()) << qPrintable(scherm->windowTitle());
    EXPECT_LE(frame.height(), desktop.area.height()) << qPrintable(scherm->windowTitle());
    // The frame the program sized the screen for is the frame the desktop drew.
    EXPECT_EQ(scherm->outerWidth(), frame.width());
    EXPECT_EQ(scherm->outerHeight(), frame.height());
    // The status bar and its buttons lie inside the client area.
    if (QWidget* status = scherm->findChild<QWidget*>(QStringLiteral("StatusBalk")))
        EXPECT_LE(status->geometry().bottom(), scherm->height() - 1);
}

} // namespace

// On a Wayland compositor the menu and a topic screen open, fit the space the compositor gives
// to windows with their frames, and close again.
TEST(Wayland, ScreensFitTheSpaceOfTheDesktop)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    const Desktop desktop = probeDesktop();
    EXPECT_GT(desktop.frame.height(), 0) << "the program draws its own title bar on Wayland";
    Driver d(primaryDisplayMetrics());
    Screen* menu = d.active();
    VerwachtPassend(menu, desktop);
    for (const char* knop : { "LijnOefenButton", "GrafTestButton" }) {
        d.click(QString::fromLatin1(knop));
        Screen* scherm = d.active();
        ASSERT_NE(scherm, menu) << knop;
        VerwachtPassend(scherm, desktop);
        d.click(QStringLiteral("Eind"));
        EXPECT_FALSE(scherm->isVisible()) << knop;
        EXPECT_TRUE(menu->isVisible()) << knop;
    }
    d.click(QStringLiteral("Eind"));
    EXPECT_FALSE(menu->isVisible());
}
