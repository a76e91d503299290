/*
 * Draws on small white bitmaps and checks the result in two ways: by the colour of chosen pixels,
 * and by the log of texts and notes that a bitmap keeps beside its pixels. Pen and brush are state
 * of the bitmap, so each test sets them before the drawing call that uses them. The cases cover
 * the log, pens, shapes, filling and resizing.
 */
#include "canvas/Bitmap.h"
#include "support/Borden.h"

#include <gtest/gtest.h>

using namespace tessar;

namespace {
// The brush stays white on the returned bitmap, so a test that wants another fill must set it.
Bitmap wit(int w, int h)
{
    Bitmap b(w, h);
    b.brush.colour = Qt::white;
    b.fillRect(QRect(0, 0, w, h));
    return b;
}
} // namespace

TEST(TextLog, RecordsTextsAndForgetsWhatAFillCovers)
{
    Bitmap b = wit(200, 100);
    b.font = Font { .pixelSize = 15, .bold = true, .colour = Qt::blue };
    b.brush.style = BrushStyle::Clear;
    b.textOut(10, 20, QStringLiteral("GOED"));
    b.textOut(100, 20, QStringLiteral("rechts"));
    ASSERT_EQ(b.texts().size(), 2u);
    const TextEntry& t = b.texts().front();
    EXPECT_EQ(
        t.rect, QRect(10, 20, b.textWidth(QStringLiteral("GOED")), b.textHeight(QStringLiteral("GOED"))));
    EXPECT_EQ(t.colour, QColor(Qt::blue));
    EXPECT_TRUE(t.bold);
    EXPECT_EQ(t.pixelSize, 15);

    b.brush.style = BrushStyle::Solid;
    // The fill covers x 0 to 89: it wipes the text at 10 and leaves the one starting at 100.
    b.fillRect(QRect(0, 0, 90, 100));
    ASSERT_EQ(b.texts().size(), 1u);
    EXPECT_EQ(b.texts().front().text, QStringLiteral("rechts"));

    // Copying carries the texts along, moved to the destination.
    Bitmap doel = wit(400, 200);
    doel.draw(50, 60, b);
    ASSERT_EQ(doel.texts().size(), 1u);
    // The text's place plus the offset of the copy: (100 + 50, 20 + 60).
    EXPECT_EQ(doel.texts().front().rect.topLeft(), QPoint(150, 80));

    // A note of something beyond the board's edge (a point outside the plane) goes when the
    // whole board is covered, and not before.
    b.addNote({ QStringLiteral("punt (12, 3)"), QRect(250, 40, 8, 8), Note::Kind::Figure, 40, 0 });
    // The note starts at x 250 on a board 200 wide, so no fill within the board can reach its
    // rectangle.
    b.fillRect(QRect(0, 0, 150, 100));
    EXPECT_EQ(b.notes().size(), 1u);
    b.fillRect(QRect(0, 0, 200, 100));
    EXPECT_TRUE(b.notes().empty());
    EXPECT_TRUE(b.texts().empty());
}

TEST(Pens, DottedCopyAndBlackModes)
{
    Bitmap b = wit(60, 10);
    b.pen = Pen { Qt::red, 1, PenStyle::Dot, PenMode::Copy };
    b.moveTo(0, 5);
    b.lineTo(59, 5);
    int rood = 0;
    for (int x = 0; x < 60; ++x)
        rood += b.pixel(x, 5) == QColor(Qt::red);
    EXPECT_GT(rood, 20);
    EXPECT_LT(rood, 40);

    // Black mode overrides the red of the pen. Row 2 is still white, so the dotted line in row 5
    // cannot affect the check.
    b.pen = Pen { Qt::red, 1, PenStyle::Solid, PenMode::Black };
    b.moveTo(0, 2);
    b.lineTo(59, 2);
    EXPECT_EQ(b.pixel(30, 2), QColor(Qt::black));
}

TEST(Shapes, CornerRectanglesStopOneShortOfTheSecondCorner)
{
    Bitmap b = wit(20, 20);
    b.pen = Pen { Qt::black, 1 };
    b.brush = Brush { Qt::red, BrushStyle::Solid };
    // Covers pixels 2 to 9 both ways, outline included.
    b.rectangle(2, 2, 10, 10);
    EXPECT_EQ(b.pixel(2, 2), QColor(Qt::black));
    EXPECT_EQ(b.pixel(9, 9), QColor(Qt::black));
    EXPECT_EQ(b.pixel(10, 10), QColor(Qt::white));
    EXPECT_EQ(b.pixel(5, 5), QColor(Qt::red));
}

TEST(Shapes, PieRunsCounterClockwiseBetweenItsRays)
{
    Bitmap b = wit(101, 101);
    b.pen = Pen { Qt::black, 1 };
    b.brush = Brush { Qt::green, BrushStyle::Solid };
    // From the ray to the right to the ray upward: the upper right quarter.
    b.pie(0, 0, 101, 101, 100, 50, 50, 0);
    // The sample points lie 25 pixels from the centre both ways, about 35 in all and well within
    // the radius of 50, so only the angle decides their colour.
    EXPECT_EQ(b.pixel(75, 25), QColor(Qt::green));
    EXPECT_EQ(b.pixel(25, 25), QColor(Qt::white));
    EXPECT_EQ(b.pixel(75, 75), QColor(Qt::white));
}

TEST(FloodFill, StopsAtTheBorderColourAndHatchesWithGaps)
{
    Bitmap b = wit(60, 60);
    b.pen = Pen { Qt::black, 1 };
    b.brush.style = BrushStyle::Clear;
    b.rectangle(10, 10, 50, 50);
    b.brush = Brush { Qt::blue, BrushStyle::DiagCross };
    b.floodFill(30, 30, Qt::black);
    int blauw = 0;
    // This counter hides the helper wit for the rest of the test. It counts every pixel that is
    // not blue, among the 38 x 38 inside the outline.
    int wit = 0;
    for (int y = 11; y < 49; ++y)
        for (int x = 11; x < 49; ++x)
            (b.pixel(x, y) == QColor(Qt::blue) ? blauw : wit) += 1;
    EXPECT_GT(blauw, 100);
    EXPECT_GT(wit, blauw); // gaps of the hatch stay as they were
    for (int x = 0; x < 60; ++x)
        EXPECT_NE(b.pixel(x, 5), QColor(Qt::blue)); // outside the border nothing changes

    b.brush = Brush { Qt::yellow, BrushStyle::Solid };
    // Starts outside the frame and must flow round it to the opposite corner without crossing the
    // black outline.
    b.floodFill(2, 2, Qt::black);
    EXPECT_EQ(b.pixel(2, 2), QColor(Qt::yellow));
    EXPECT_EQ(b.pixel(59, 59), QColor(Qt::yellow));
    EXPECT_NE(b.pixel(30, 30), QColor(Qt::yellow));
}

TEST(Sizes, ResizeKeepsWhatFits)
{
    Bitmap b = wit(10, 10);
    b.brush = Brush { Qt::red, BrushStyle::Solid };
    b.fillRect(QRect(0, 0, 5, 5));
    b.setSize(20, 20);
    EXPECT_EQ(b.width(), 20);
    EXPECT_EQ(b.pixel(2, 2), QColor(Qt::red));
    // Beyond the new 20 x 20 size, where pixel returns an invalid colour.
    EXPECT_FALSE(b.pixel(25, 25).isValid());
}
