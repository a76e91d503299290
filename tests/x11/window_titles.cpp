// Window captions as the X server holds them: the desktop adds nothing to a screen's own title.
// Runs on a virtual X display (run_xvfb.sh).

#include "results/UitslagBlad.h"
#include "support/Driver.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

// The caption the window manager shows: the window's _NET_WM_NAME, read back with xprop.
QString venstertitel(QWidget* venster)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
        { QStringLiteral("-id"), QString::number(venster->winId()), QStringLiteral("_NET_WM_NAME") });
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("(xprop did not answer)");
    const QString uit = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype begin = uit.indexOf(QLatin1Char('"'));
    const qsizetype eind = uit.lastIndexOf(QLatin1Char('"'));
    return begin >= 0 && eind > begin ? uit.mid(begin + 1, eind - begin - 1) : uit;
}

// The caption once the window is up and the X server has it.
QString getoond(QWidget* venster, const QString& verwacht)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(venster));
    QString titel;
    for (int i = 0; i < 50 && (titel = venstertitel(venster)) != verwacht; ++i)
        QTest::qWait(40);
    return titel;
}

} // namespace

TEST(VensterTitel, ScreensAndTheResultsSheetShowTheirOwnTitleOnly)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTemporaryDir map;
    Driver d(map.filePath(QStringLiteral("uitslagen.sqlite")));
    EXPECT_EQ(getoond(&d.prog().Menu(), QStringLiteral("Tessar Algebra V1.1")),
        QStringLiteral("Tessar Algebra V1.1"));

    // A practice screen: its caption as the program set it ("Rechte Lijnen: Oefenen "), nothing after.
    d.click("LijnOefenButton");
    const QString oefenen = d.active()->windowTitle();
    EXPECT_EQ(oefenen, QStringLiteral("Rechte Lijnen: Oefenen "));
    EXPECT_EQ(getoond(d.active(), oefenen), oefenen);
    d.click("Eind");

    TUitslagBlad blad(*d.uitslagen(), TSessieUitslag {}, d.G().Schaal, &d.prog().Menu());
    blad.show();
    const QString uitslag = QStringLiteral("Uitslag — Tessar Algebra");
    EXPECT_EQ(getoond(&blad, uitslag), uitslag);
}
