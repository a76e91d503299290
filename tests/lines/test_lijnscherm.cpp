// Pictures of the lines screen as a pupil sees it (written to /work/shots for looking at).
#include "lines/LijnHulp.h"

using namespace tessar;
using namespace tessar::test;

TEST(LijnScherm, Screenshots)
{
    {
        Driver d;
        d.click("LijnOefenButton");
        d.screenshot(QStringLiteral("/work/shots/lines_selection.png"));
    }
    for (int thema : { 5, 10, 15 }) {
        Driver d(k1024TaakBalk, 777u + unsigned(thema));
        Begin(d, "LijnOefenButton", { thema });
        EXPECT_EQ(d.G().Thema, thema);
        d.screenshot(QStringLiteral("/work/shots/lines_theme%1.png").arg(thema));
    }
}

TEST(LijnScherm, ScreenshotsOfJudgedItems)
{
    {
        Driver d(k1024TaakBalk, 31);
        Begin(d, "LijnOefenButton", { 5 }, 3);
        d.typeEnter("InvoerVeld", "1/2");
        d.typeEnter("InvoerVeld", "3");
        d.click("ContinueButton");
        d.typeEnter("InvoerVeld", "1/2");
        d.typeEnter("InvoerVeld", "3");
        EXPECT_EQ(d.G().AantalItems, 1);
        d.screenshot(QStringLiteral("/work/shots/lines_theme5_judged.png"));
    }
    {
        Driver d(k1024TaakBalk, 32);
        Begin(d, "LijnOefenButton", { 15 }, 2);
        for (int poging = 0; poging < 2; ++poging) {
            if (poging)
                d.click("ContinueButton");
            for (int i = 0; i < 4; ++i)
                d.typeEnter("InvoerVeld", i % 2 ? "<" : ">");
        }
        EXPECT_EQ(d.G().AantalItems, 1);
        d.screenshot(QStringLiteral("/work/shots/lines_theme15_marks.png"));
    }
}
