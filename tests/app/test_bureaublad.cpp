#include "app/Tessarmain.h"
#include "lines/Lijnen2.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

// A desktop with a 32-pixel panel at the top and the frame weston draws (3 pixels at the sides
// and bottom, a 30-pixel title bar): the screens fill the space under the panel, frame
// included, and are placed at its corner; the scaling rule is applied to that space.
TEST(Bureaublad, ScreensFillTheSpaceUnderAPanelWithTheirFrame)
{
    const DisplayMetrics paneelBoven { 1024, 768, 736, 0, 32, 6, 33 };
    Driver d(paneelBoven);
    EXPECT_EQ(d.G().SchermHoogte, 736);
    EXPECT_DOUBLE_EQ(d.G().Schaal, 1.6);
    for (Screen* scherm :
        { static_cast<Screen*>(&d.prog().TessarMain()), static_cast<Screen*>(&d.prog().LijnScherm2()) }) {
        EXPECT_EQ(scherm->outerWidth(), 1024);
        EXPECT_EQ(scherm->outerHeight(), 736);
        EXPECT_EQ(scherm->clientWidth(), 1018);
        EXPECT_EQ(scherm->clientHeight(), 703);
        QWidget* status = scherm->findChild<QWidget*>(QStringLiteral("StatusBalk"));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->geometry().bottom(), 702);
        EXPECT_EQ(status->width(), 1018);
    }
    EXPECT_EQ(d.prog().TessarMain().pos(), QPoint(0, 32));
    d.click(QStringLiteral("LijnOefenButton"));
    EXPECT_EQ(d.active()->pos(), QPoint(0, 32));
}
