/*
 * Checks the Dutch sentence GrafiekWoorden makes of a graph: ten graphs go through with the
 * formula asked for, then a default graph shows what comes out without the formula and for kind 0.
 */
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
    // The numbers are chosen for what speech changes: an a of -2 is said as x plus 2, a b of 0 is
    // left out, a p of -1 becomes a bare min, and a p of 1 is silent for the parabola but spoken
    // for the hyperbola.
    const Geval gevallen[] = {
        { kRechteLijn, 2, 1, -3, "rechte lijn y is 2 haakje openen x min 1 haakje sluiten min 3" },
        { kParabool, 1, -2, 4, "parabool y is haakje openen x plus 2 haakje sluiten kwadraat plus 4" },
        { kParaboolUit, -1, 3, 0, "parabool y is min haakje openen x min 3 haakje sluiten kwadraat" },
        { kWortel, -0.5, 0, 0, "wortelgrafiek y is min een half wortel uit x" },
        { kWortel, 2, 4, 1, "wortelgrafiek y is 2 wortel uit (x min 4) plus 1" },
        { kHyperbool, 1, 3, 1, "hyperbool y is 1 gedeeld door (x min 3) plus 1" },
        { kHyperbool, -2.5, -1, 0, "hyperbool y is min 2 en 1 half gedeeld door (x plus 1)" },
        { kAbsoluut, 3, 0, -1, "absolute-waardegrafiek y is 3 absolute waarde van x min 1" },
        { kAbsoluut, 1, 2, 0, "absolute-waardegrafiek y is absolute waarde van (x min 2)" },
        { kInteger, 1, 1, 0, "integer-grafiek y is entier van (x min 1)" },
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
