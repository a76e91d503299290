// The rectangle figures of the products screens, through their pixels.

#include "products/Rechthoek.h"
#include "screens/Gedeeld.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

const QColor kTestRood(255, 0, 0);

// The bitmap is 101 pixels wide and high for the 101 whole coordinates from -50 to 50, so the
// tests can name points in plane units.
struct Vlakje {
    TGedeeld G;
    Bitmap bord { 101, 101 };
    Vlakje()
    {
        G.Schaal = 1.6;
        G.vlak.ZetVenster(-50, 50, -50, 50);
        // Clearing to the button face gives every unpainted pixel a known colour, which the checks
        // for gaps compare with.
        G.vlak.WisVlak(bord, KnopKleur);
    }
    // Converts through the window in force at the time of the call, so a test that sets another
    // window reads in that one.
    QColor op(double x, double y) const { return bord.pixel(G.vlak.PixelX(bord, x), G.vlak.PixelY(bord, y)); }
};

} // namespace

TEST(TekenRechthoek, OutlineFilledAndHatched)
{
    {
        Vlakje v;
        TekenRechthoek(v.G, v.bord, kTestRood, Omtrek, -20, 30, 20, -10);
        EXPECT_EQ(v.op(-20, 0), kTestRood);
        EXPECT_EQ(v.op(20, 0), kTestRood);
        EXPECT_EQ(v.op(0, 30), kTestRood);
        EXPECT_EQ(v.op(0, -10), kTestRood);
        EXPECT_EQ(v.op(0, 10), KnopKleur) << "an outline is not filled";
        EXPECT_EQ(v.bord.pen.width, 1) << "the outline leaves the pen width alone";
    }
    {
        Vlakje v;
        TekenRechthoek(v.G, v.bord, kTestRood, Gevuld, -20, 30, 20, -10);
        EXPECT_EQ(v.op(0, 10), kTestRood);
        EXPECT_EQ(v.op(-15, 25), kTestRood);
        // The pen width and font colour set while filling stay on the bitmap after the call.
        EXPECT_EQ(v.bord.pen.width, 2);
        EXPECT_EQ(v.bord.font.colour, kTestRood);
    }
    {
        Vlakje v;
        TekenRechthoek(v.G, v.bord, kTestRood, Gearceerd, -45, 45, 45, -45);
        EXPECT_EQ(v.op(-45, 0), kTestRood) << "border";
        // The ninth pass is the diagonal from (x1, y2) to (x2, y1).
        EXPECT_EQ(v.op(0, 0), kTestRood);
        EXPECT_EQ(v.op(25, 25), kTestRood);
        EXPECT_EQ(v.op(-25, -25), kTestRood);
        // Between two hatch lines the button face shows.
        EXPECT_EQ(v.op(-40, 45 - 5 - 5), KnopKleur);
        // Here y - x is 40 + 35 = 75, as for (-40, 35) above: both points lie on one line parallel
        // to the diagonal.
        EXPECT_EQ(v.op(-35, 35 + 5), KnopKleur);
    }
}

TEST(TekenAfmetingA, SquareWithItsDimensions)
{
    Vlakje v;
    v.G.vlak.ZetVenster(-45, 45, -45, 45);
    TekenAfmetingA(v.G, v.bord, kTestRood);
    EXPECT_EQ(v.op(-26, 0), kTestRood);
    EXPECT_EQ(v.op(0, 35), kTestRood);
    // The sides are at x = -26 and y = 35, so both dimension lines run outside the square.
    EXPECT_EQ(v.op(-36, -5), kTestRood) << "the vertical dimension line";
    EXPECT_EQ(v.op(-10, 41.5), kTestRood) << "the horizontal dimension line";
    EXPECT_NE(Driver::findText(v.bord, QStringLiteral(" a ")), nullptr);
    EXPECT_NE(Driver::findText(v.bord, QStringLiteral("a")), nullptr);
}
