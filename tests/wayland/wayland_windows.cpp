#include "platform/Display.h"
#include "results/Geschiedenis.h"
#include "results/NaamDialoog.h"
#include "support/Driver.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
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

// Types into a field of a shown window and lets it paint: a field paints its cursor through
// the platform's text input, which is where a compositor without a keyboard bites.
void TypIn(QLineEdit* veld, const QString& tekst)
{
    ASSERT_NE(veld, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(veld->window()));
    veld->setFocus(Qt::OtherFocusReason);
    Driver::typeKeys(veld, tekst);
    veld->repaint();
    Driver::processEvents();
    EXPECT_TRUE(veld->text().endsWith(tekst)) << qPrintable(veld->text());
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

// A practice screen with its answer field, the name dialog, the history and the file dialog open,
// take typing and paint on Wayland.
TEST(Wayland, FieldsTakeTypingAndPaint)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    Driver d(map.filePath(QStringLiteral("uitslagen.db")), primaryDisplayMetrics());
    d.click(QStringLiteral("LijnOefenButton"));
    Screen* scherm = d.active();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scherm));
    d.click(d.get(QStringLiteral("CheckBox1")));
    d.click(QStringLiteral("StartButton"));
    auto* veld = d.find<QLineEdit>(QStringLiteral("InvoerVeld"));
    ASSERT_NE(veld, nullptr);
    ASSERT_TRUE(veld->isVisible());
    TypIn(veld, QStringLiteral("3"));
    d.enter(QStringLiteral("InvoerVeld"));
    d.takeMessages();
    d.click(QStringLiteral("Eind"));
    d.click(QStringLiteral("Eind"));
    EXPECT_FALSE(scherm->isVisible());

    TNaamDialoog naam(QStringLiteral("Wie maakt de test?"), QString(), QString(), 1.0);
    naam.show();
    TypIn(naam.NaamVeld, QStringLiteral("Anna"));
    TypIn(naam.KlasVeld, QStringLiteral("2b"));
    naam.close();

    ASSERT_NE(d.uitslagen(), nullptr);
    TGeschiedenis geschiedenis(*d.uitslagen(), 1.0);
    geschiedenis.show();
    TypIn(geschiedenis.NaamFilter, QStringLiteral("An"));
    geschiedenis.close();

    QFileDialog bestand(nullptr, QStringLiteral("Opslaan"), map.path());
    bestand.setOption(QFileDialog::DontUseNativeDialog);
    bestand.setAcceptMode(QFileDialog::AcceptSave);
    bestand.show();
    TypIn(bestand.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), QStringLiteral("uitslag.csv"));
    bestand.close();
}
