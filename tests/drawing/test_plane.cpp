/*
 * Checks how Vlak maps a window in whole units to the pixels of a Bitmap and draws axes, grids,
 * points, lines, triangles and frames on it. The drawing tests wipe a bitmap, draw, and read back
 * single pixels or the recorded text rectangles. Expected places are worked out with PixelX and
 * PixelY, so the mapping tests at the top pin those two to plain numbers. The bitmap keeps its pen
 * and texts between calls and Vlak keeps the colour index KleurNr, which several tests expect back
 * unchanged.
 */
#include "math/drawing/LynAddIn.h"
#include "support/Borden.h"

#include <gtest/gtest.h>

#include <set>

using namespace tessar;

namespace {

Vlak venster(int xmin, int xmax, int ymin, int ymax)
{
    Vlak v;
    v.ZetVenster(xmin, xmax, ymin, ymax);
    return v;
}

// A board of 401 pixels over a window of 20 units has 400 steps, so one unit is exactly 20 pixels
// and whole coordinates need no rounding.
Bitmap bord(int w, int h)
{
    Bitmap b(w, h);
    b.font = Font { .pixelSize = 13 };
    return b;
}

bool zwart(const Bitmap& b, int x, int y) { return b.pixel(x, y) == QColor(Qt::black); }

} // namespace

// The window runs from the first to the last pixel, so the scale is the width minus one over the
// span: x = 0 on 401 pixels gives 10 / 20 * 400 = 200. Rows count downwards, so ymax is row 0. On
// 400 pixels the factor becomes 399, which yields the fractions noted beside the checks.
TEST(PixelMapping, MapsTheWindowEdgesAndRoundsHalfToEven)
{
    const Vlak v = venster(-10, 10, -10, 10);
    const Bitmap b401 = bord(401, 401);
    EXPECT_EQ(v.PixelX(b401, -10), 0);
    EXPECT_EQ(v.PixelX(b401, 0), 200);
    EXPECT_EQ(v.PixelX(b401, 10), 400);
    EXPECT_EQ(v.PixelY(b401, 10), 0);
    EXPECT_EQ(v.PixelY(b401, -10), 400);
    const Bitmap b400 = bord(400, 400);
    EXPECT_EQ(v.PixelX(b400, 0), 200); // Round(199.5)
    EXPECT_EQ(v.PixelX(b400, -5), 100); // Round(99.75)
    EXPECT_EQ(v.PixelX(b400, 2.5), 249); // Round(249.375)
    EXPECT_EQ(v.PixelY(b400, 0), 200);
}

TEST(PixelMapping, FarAwayPointsStayInRange)
{
    const Vlak v = venster(-10, 10, -10, 10);
    const Bitmap b = bord(401, 401);
    // A double this large does not fit an int, and converting it unbounded is undefined behaviour
    // in C++. The limits of 2e9 lie just inside the 32-bit range, and the y result is tested from
    // below because large y lies far above the board.
    EXPECT_LT(v.PixelX(b, 1e300), 2000000000);
    EXPECT_GT(v.PixelY(b, 1e300), -2000000000);
    // NaN compares false with every bound, so it needs an outcome of its own: pixel 0.
    EXPECT_EQ(v.PixelX(b, std::nan("")), 0);
}

// One window with the grid steps and axis numbers expected for it. The number sets leave out "0",
// which the test checks apart, and being sets they ignore drawing order and repeats.
struct Venster {
    // Becomes the suffix of the test name, where GoogleTest accepts only letters, digits and
    // underscores; hence "min10" for -10.
    const char* naam;
    int xmin, xmax, ymin, ymax;
    int stapX, stapY;
    std::set<QString> xGetallen, yGetallen;
};

class Rooster : public ::testing::TestWithParam<Venster> { };

TEST_P(Rooster, GridStepAndScaleNumbers)
{
    const Venster& p = GetParam();
    Vlak v = venster(p.xmin, p.xmax, p.ymin, p.ymax);
    EXPECT_EQ(Vlak::RoosterStap(p.xmin, p.xmax), p.stapX);
    EXPECT_EQ(Vlak::RoosterStap(p.ymin, p.ymax), p.stapY);

    Bitmap b = bord(401, 401);
    v.WisVlak(b, QColor(192, 192, 192));
    v.TekenAssen(b);
    v.TekenRooster(b);
    // The x numbers have their top one pixel below the row of the x axis.
    const int rij = v.PixelY(b, 0) + 1;
    std::set<QString> xs, ys;
    bool nul = false;
    for (const TextEntry& t : b.texts()) {
        if (t.text == QLatin1String("x") || t.text == QLatin1String("y"))
            continue;
        if (t.text == QLatin1String("0")) {
            nul = true;
            // The zero stands just right of the y axis, at x = 0.1; in the window from -10 to 10
            // that is 10.1 / 20 * 400 = column 202.
            EXPECT_EQ(t.rect.topLeft(), QPoint(v.PixelX(b, 0.1), rij));
            continue;
        }
        // A number at the end of an axis that would run into its letter stands across the axis.
        if (t.rect.y() == rij || t.rect.bottom() + 1 == v.PixelY(b, 0.3L) - 2) {
            // Either the number hangs under the axis, or it was moved above it with its lower edge
            // 2 pixels over y = 0.3. QRect::bottom() is the last row inside the rectangle, hence
            // the + 1 in the condition.
            xs.insert(t.text);
            // Centred on its tick.
            EXPECT_LE(std::abs(t.rect.center().x() - v.PixelX(b, t.text.toInt())), 1) << t.text.toStdString();
        } else {
            ys.insert(t.text);
            // A y number normally ends 2 pixels left of the y axis. One that was moved across
            // starts a space's width right of x = 0.3, and is exempt from that check.
            if (t.rect.left() != v.PixelX(b, 0.3L) + b.textWidth(QStringLiteral(" ")))
                EXPECT_EQ(t.rect.right() + 1, v.PixelX(b, 0) - 2) << t.text.toStdString();
        }
        // The letter's rectangle is trimmed by 4 pixels at top and bottom, so a slight vertical
        // overlap of the text boxes is allowed.
        for (const TextEntry& letter : b.texts())
            if (letter.text == QLatin1String("x") || letter.text == QLatin1String("y"))
                EXPECT_FALSE(letter.rect.adjusted(0, 4, 0, -4).intersects(t.rect))
                    << t.text.toStdString() << " runs into " << letter.text.toStdString();
    }
    EXPECT_TRUE(nul);
    EXPECT_EQ(xs, p.xGetallen);
    EXPECT_EQ(ys, p.yGetallen);
    // The dotted grid leaves gaps on a grid line between two ticks.
    const int gx = v.PixelX(b, p.stapX);
    int zwartePixels = 0;
    // Only the top 60 rows are counted, well above the x axis in each of these windows, so its
    // black line does not add to the count. A solid line would give 60 and a missing one 0.
    for (int y = 0; y < 60; ++y)
        zwartePixels += zwart(b, gx, y);
    EXPECT_GT(zwartePixels, 10);
    EXPECT_LT(zwartePixels, 50);
}

// The expected grid steps equal the span over 20, rounded: 32 / 20 = 1.6 gives 2, and 90 / 20 =
// 4.5 gives the even 4. The last window has unequal axes, so a mix-up of x and y shows.
INSTANTIATE_TEST_SUITE_P(Vensters, Rooster,
    ::testing::Values(Venster { "min10_10", -10, 10, -10, 10, 1, 1, { "-9", "-6", "-3", "3", "6", "9" },
                          { "-9", "-6", "-3", "3", "6", "9" } },
        Venster {
            "min50_50", -50, 50, -50, 50, 5, 5, { "-34", "-17", "17", "34" }, { "-34", "-17", "17", "34" } },
        Venster {
            "min45_45", -45, 45, -45, 45, 4, 4, { "-30", "-15", "15", "30" }, { "-30", "-15", "15", "30" } },
        Venster { "min16_16", -16, 16, -16, 16, 2, 2, { "-15", "-10", "-5", "5", "10", "15" },
            { "-15", "-10", "-5", "5", "10", "15" } },
        Venster { "x8_y16", -8, 8, -1, 16, 1, 1, { "-6", "-3", "3", "6" }, { "5", "10", "15" } }),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Assen, TicksAtEveryWholeNumberButZero)
{
    // On 801 pixels the row of y = 0.2 is 8 pixels above the axis for an edge of 10, but only 2
    // for an edge of 50.
    for (int rand : { 10, 50 }) {
        Vlak v = venster(-rand, rand, -rand, rand);
        Bitmap b = bord(801, 801);
        v.WisVlak(b, Qt::white);
        v.TekenAssen(b);
        const int boven = v.PixelY(b, 0.2); // on a tick, clear of the thick axis
        const int links = v.PixelX(b, 0.2);
        for (int k = -rand + 1; k < rand; ++k) {
            // The other axis runs through this pixel and is black whether or not there is a tick.
            if (k == 0)
                continue;
            EXPECT_TRUE(zwart(b, v.PixelX(b, k), boven)) << "x tick " << k;
            EXPECT_TRUE(zwart(b, links, v.PixelY(b, k))) << "y tick " << k;
        }
        // Between two ticks nothing stands above the axis.
        EXPECT_FALSE(zwart(b, v.PixelX(b, 1.5), boven));
        EXPECT_EQ(v.KleurNr, 1);
        ASSERT_NE(test::findText(b, QStringLiteral("x")), nullptr);
        ASSERT_NE(test::findText(b, QStringLiteral("y")), nullptr);
    }
}

TEST(Assen, SoberAxesNumberOnlyOneUnitInsideTheEdges)
{
    Vlak v = venster(-10, 10, -10, 10);
    Bitmap b = bord(401, 401);
    v.WisVlak(b, Qt::white);
    v.TekenAssenSober(b);
    const QStringList texts = test::texts(b);
    for (const char* t : { "0", "-9", "9", "x", "y" })
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    // One for each axis; the count compares whole strings, so "-9" does not add to it.
    EXPECT_EQ(texts.count(QStringLiteral("9")), 2);
    EXPECT_FALSE(texts.contains(QStringLiteral("3")));
    EXPECT_TRUE(zwart(b, v.PixelX(b, 9), v.PixelY(b, 0.2)));
    EXPECT_FALSE(zwart(b, v.PixelX(b, 5), v.PixelY(b, 0.2)));
}

TEST(Punten, LabelMovesAwayFromTheLeftAndBottomEdges)
{
    // The label normally starts 0.9 left of the point and 0.2 below it: (2, 3) gives (1.1, 2.8).
    // On the left edge it moves to 0.2 right of the point, on the bottom edge to 0.9 above it, so
    // that it stays on the board.
    Vlak v = venster(-10, 10, -10, 10);
    Bitmap b = bord(401, 401);
    v.WisVlak(b, Qt::white);
    v.TekenPunt(QStringLiteral("A"), b, 2, 3);
    v.TekenPunt(QStringLiteral("B"), b, -10, 3);
    v.TekenPunt(QStringLiteral("C"), b, 2, -10);
    EXPECT_EQ(
        test::findText(b, QStringLiteral("A"))->rect.topLeft(), QPoint(v.PixelX(b, 1.1), v.PixelY(b, 2.8)));
    EXPECT_EQ(
        test::findText(b, QStringLiteral("B"))->rect.topLeft(), QPoint(v.PixelX(b, -9.8), v.PixelY(b, 2.8)));
    EXPECT_EQ(
        test::findText(b, QStringLiteral("C"))->rect.topLeft(), QPoint(v.PixelX(b, 1.1), v.PixelY(b, -9.1)));
    EXPECT_EQ(test::findText(b, QStringLiteral("A"))->colour, QColor(Qt::black));
    // The disc takes the colour after the current one, and the colour index is left as found.
    EXPECT_EQ(b.pixel(v.PixelX(b, 2), v.PixelY(b, 3)), KleurVan(2));
    EXPECT_EQ(v.KleurNr, 1);
}

TEST(Kleuren, CycleAndFallBackToBlack)
{
    Vlak v;
    v.KleurNr = 7;
    v.VolgendeKleur();
    EXPECT_EQ(v.KleurNr, 1);
    v.VorigeKleur();
    EXPECT_EQ(v.KleurNr, 7);
    // An index past the seven colours gives black. The point at the end shows the same, since it
    // takes the colour after 7.
    v.KleurNr = 8;
    EXPECT_EQ(v.Kleur(), QColor(0, 0, 0));
    const QColor tabel[] = { { 0, 0, 255 }, { 0, 255, 0 }, { 255, 0, 0 }, { 255, 255, 0 }, { 255, 0, 255 },
        { 0, 255, 255 }, { 0, 128, 128 } };
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(KleurVan(i), tabel[i - 1]);

    // A point drawn at colour 7 comes out black: no wrap-around there.
    Bitmap b = bord(401, 401);
    v.WisVlak(b, Qt::white);
    v.KleurNr = 7;
    v.TekenPunt(QStringLiteral("P"), b, 0, 0);
    EXPECT_EQ(b.pixel(v.PixelX(b, 0), v.PixelY(b, 0)), QColor(Qt::black));
    EXPECT_EQ(v.KleurNr, 7);
}

TEST(Stip, SizeFollowsTheRadius)
{
    Vlak v = venster(-10, 10, -10, 10);
    Bitmap b = bord(401, 401);
    v.WisVlak(b, Qt::white);
    // The disc must reach 3 pixels from its centre and stop before 5; the pixel in between is left
    // open, as rounding of the outline may decide it.
    v.TekenStip(b, Qt::red, 0, 0, 1.5);
    EXPECT_EQ(b.pen.width, 2);
    const int px = v.PixelX(b, 0);
    const int py = v.PixelY(b, 0);
    EXPECT_EQ(b.pixel(px, py), QColor(Qt::red));
    EXPECT_EQ(b.pixel(px - 3, py), QColor(Qt::red));
    EXPECT_EQ(b.pixel(px, py - 3), QColor(Qt::red));
    EXPECT_EQ(b.pixel(px - 5, py), QColor(Qt::white));
    EXPECT_EQ(b.pixel(px + 5, py), QColor(Qt::white));
}

TEST(Lijnen, RunFromEdgeToEdgeAndKeepTheColourIndex)
{
    Vlak v = venster(-10, 10, -10, 10);
    Bitmap b = bord(401, 401);
    v.WisVlak(b, Qt::white);
    b.pen.width = 1;
    // The arguments are the colour index, the slope and the height at x = 0, so this is the level
    // line y = 3.
    v.TekenLijn(b, 3, 0, 3);
    const int y = v.PixelY(b, 3);
    for (int x : { 0, 100, 200, 400 })
        EXPECT_EQ(b.pixel(x, y), KleurVan(3)) << x;
    EXPECT_EQ(v.KleurNr, 1);
    // A steep line crosses the board and is clipped at the top and bottom.
    v.TekenLijn(b, 2, 10, 0);
    int geraakt = 0;
    // The line y = 10x passes through the origin, column 200. Eleven columns are searched because
    // the exact pixel of a steep line depends on how it is rasterised.
    for (int x = 195; x <= 205; ++x)
        geraakt += b.pixel(x, v.PixelY(b, 0)) == KleurVan(2);
    EXPECT_GE(geraakt, 1);
}

TEST(Helling, TriangleLegsInTheNextColour)
{
    Vlak v = venster(-10, 10, -10, 10);
    Bitmap b = bord(401, 401);
    v.WisVlak(b, Qt::white);
    // Colour 1 is for the segment from (0, 0) to (4, 2), and the legs take colour 2. The checks
    // use the middle of each side, clear of the corners where two colours meet.
    v.TekenHellingDriehoek(b, 1, 0, 0, 4, 2);
    EXPECT_EQ(b.pixel(v.PixelX(b, 2), v.PixelY(b, 0)), KleurVan(2)); // horizontal leg
    EXPECT_EQ(b.pixel(v.PixelX(b, 4), v.PixelY(b, 1)), KleurVan(2)); // vertical leg
    EXPECT_EQ(b.pixel(v.PixelX(b, 2), v.PixelY(b, 1)), KleurVan(1)); // the segment
    EXPECT_EQ(v.KleurNr, 1);
    EXPECT_EQ(b.pen.width, 2);
}

TEST(Kader, FramesTheBoardEdge)
{
    // No window is set, because the frame follows the bitmap's own size: 50 by 40 ends at column
    // 49 and row 39.
    Vlak v;
    Bitmap b = bord(50, 40);
    v.WisVlak(b, Qt::white);
    v.TekenKader(b, Qt::black);
    for (QPoint p :
        { QPoint(0, 0), QPoint(49, 0), QPoint(49, 39), QPoint(0, 39), QPoint(25, 0), QPoint(0, 20) })
        EXPECT_TRUE(zwart(b, p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_FALSE(zwart(b, 25, 20));
    EXPECT_EQ(b.pen.width, 1);
}
