// The lines screen as a pupil works it: the selection, items of three themes and judged items.
#include "lines/LijnHulp.h"

using namespace tessar;
using namespace tessar::test;

TEST(LijnScherm, ItemsOfThreeThemes)
{
    {
        Driver d;
        d.click("LijnOefenButton");
        // The cast gives both sides the same pointer type, so the comparison is about which screen
        // is active.
        EXPECT_EQ(d.active(), static_cast<Screen*>(&d.prog().LijnScherm2()));
        EXPECT_TRUE(d.find("KeuzeBox")->isVisible());
    }
    for (int thema : { 5, 10, 15 }) {
        // A new Driver for each theme, with seeds 782, 787 and 792. As only one theme is selected,
        // the drawn theme has to be that one.
        Driver d(k1024TaakBalk, 777u + unsigned(thema));
        Begin(d, "LijnOefenButton", { thema });
        EXPECT_EQ(d.G().Thema, thema);
    }
}

TEST(LijnScherm, JudgedItems)
{
    {
        Driver d(k1024TaakBalk, 31);
        Begin(d, "LijnOefenButton", { 5 }, 3);
        d.typeEnter("InvoerVeld", "1/2");
        d.typeEnter("InvoerVeld", "3");
        // Formula items take two answers per attempt, and the second attempt starts only after
        // this click. Four answers together still count as one item.
        d.click("ContinueButton");
        d.typeEnter("InvoerVeld", "1/2");
        d.typeEnter("InvoerVeld", "3");
        EXPECT_EQ(d.G().AantalItems, 1);
    }
    {
        Driver d(k1024TaakBalk, 32);
        Begin(d, "LijnOefenButton", { 15 }, 2);
        for (int poging = 0; poging < 2; ++poging) {
            if (poging)
                d.click("ContinueButton");
            // An attempt at theme 15 takes four signs, one per relation, typed here as ">", "<",
            // ">", "<". The item is counted once after the two rounds.
            for (int i = 0; i < 4; ++i)
                d.typeEnter("InvoerVeld", i % 2 ? "<" : ">");
        }
        EXPECT_EQ(d.G().AantalItems, 1);
    }
}
