#include "graphs/Grafieken.h"

#include <gtest/gtest.h>

using namespace tessar;

// A graph is said by its kind and, where readers may hear it, its formula with the numbers.
TEST(GrafiekWoorden, KindAndFormula)
{
    struct Geval {
        int32_t soort;
        double p;
        int32_t a, b;
        const char* woorden;
    };
    const Geval gevallen[] = {
        { kRechteLijn, 2, 1, -3, "rechte lijn y = 2 (x - 1) - 3" },
        { kParabool, 1, -2, 4, "parabool y = (x + 2) kwadraat + 4" },
        { kWortel, -0.5, 0, 0, "wortelgrafiek y = -1/2 wortel x" },
        { kHyperbool, 1, 3, 1, "hyperbool y = 1 gedeeld door (x - 3) + 1" },
        { kAbsoluut, 3, 0, -1, "absolute-waardegrafiek y = 3 absoluut x - 1" },
        { kInteger, 1, 1, 0, "integer-grafiek y = Int (x - 1)" },
    };
    for (const Geval& c : gevallen) {
        TGrafiek g;
        g.ZetP(c.p);
        g.GrafA = c.a;
        g.GrafB = c.b;
        EXPECT_EQ(GrafiekWoorden(c.soort, g, true).toStdString(), c.woorden);
    }
    TGrafiek g;
    EXPECT_EQ(GrafiekWoorden(kParabool, g, false).toStdString(), "parabool");
    EXPECT_EQ(GrafiekWoorden(0, g, true).toStdString(), "");
}
