/*
 * Checks the functions that set fractions, a delta, roots and absolute values at a pen position on
 * a bitmap. TekenBreuk and TekenBreukTekst return the x where the next piece may start, while the
 * other three move the x passed to them, so calls can be chained along a line. Texts are compared
 * through the bitmap's log of entries, in drawing order, and lines through single pixels. Expected
 * places are built from text sizes measured on the same bitmap, so they do not depend on the font
 * that is installed.
 */
#include "math/drawing/Typeset.h"
#include "math/kernel/Wiskhulp.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tessar;

namespace {

// Rounds before the cast, since a bare cast would drop the fraction: 1.25 times a width of 7 is
// 8.75 and must become 9, not 8.
int R(long double x) { return static_cast<int>(Round(x)); }

struct Geschreven {
    QString tekst;
    int x, y;
};

// GoogleTest builds a new fixture for each test, so every test starts with an empty log and a
// blank bitmap.
class Zetwerk : public ::testing::Test {
protected:
    Zetwerk()
        : bord(300, 120)
    {
        bord.font = Font { .pixelSize = 13 };
        bord.brush.style = BrushStyle::Clear;
    }

    std::vector<Geschreven> log() const
    {
        std::vector<Geschreven> uit;
        for (const TextEntry& t : bord.texts())
            uit.push_back({ t.text, t.rect.x(), t.rect.y() });
        return uit;
    }

    void VerwachtLog(const std::vector<Geschreven>& verwacht) const
    {
        const auto echt = log();
        // The sizes must agree before the loop may index both lists. ASSERT_EQ leaves only this
        // helper; the calling test goes on.
        ASSERT_EQ(echt.size(), verwacht.size());
        for (size_t i = 0; i < echt.size(); ++i) {
            EXPECT_EQ(echt[i].tekst, verwacht[i].tekst) << i;
            EXPECT_EQ(echt[i].x, verwacht[i].x) << echt[i].tekst.toStdString();
            EXPECT_EQ(echt[i].y, verwacht[i].y) << echt[i].tekst.toStdString();
        }
    }

    bool Kleur(int x, int y, const QColor& kleur) const { return bord.pixel(x, y) == kleur; }

    // A horizontal line on row y from x1 to x2: the row itself is exact, the ends may differ by the
    // canvas's end-point rule (one pixel).
    void VerwachtStreep(int x1, int x2, int y, const QColor& kleur) const
    {
        for (int x = x1 + 1; x < x2; ++x)
            EXPECT_TRUE(Kleur(x, y, kleur)) << "(" << x << ", " << y << ")";
        // The thickness of one pixel is tested at the middle only, away from the ends where other
        // lines may join. For x1 = 10 and x2 = 24 the colour is required on 11 to 23, and must be
        // absent above and below 17 and at 8 and 26.
        const int midden = (x1 + x2) / 2;
        EXPECT_FALSE(Kleur(midden, y - 1, kleur)) << "row above " << y;
        EXPECT_FALSE(Kleur(midden, y + 1, kleur)) << "row below " << y;
        EXPECT_FALSE(Kleur(x1 - 2, y, kleur));
        EXPECT_FALSE(Kleur(x2 + 2, y, kleur));
    }

    // A vertical line in column x from y1 to y2, likewise.
    void VerwachtPaal(int x, int y1, int y2, const QColor& kleur) const
    {
        for (int y = y1 + 1; y < y2; ++y)
            EXPECT_TRUE(Kleur(x, y, kleur)) << "(" << x << ", " << y << ")";
        const int midden = (y1 + y2) / 2;
        EXPECT_FALSE(Kleur(x - 1, midden, kleur)) << "column left of " << x;
        EXPECT_FALSE(Kleur(x + 1, midden, kleur)) << "column right of " << x;
        EXPECT_FALSE(Kleur(x, y1 - 2, kleur));
        EXPECT_FALSE(Kleur(x, y2 + 2, kleur));
    }

    // Measures with the font the bitmap has now. The tests call this after drawing too, so they
    // rely on the drawing leaving the font size as it was.
    int W(const char* s) const { return bord.textWidth(QString::fromUtf8(s)); }
    int H(const char* s) const { return bord.textHeight(QString::fromUtf8(s)); }

    Bitmap bord;
    const QColor blauw = Qt::blue;
    const QColor rood = Qt::red;
    static constexpr int x0 = 10;
    // Numerators and the roof of a root rise above this row, so it lies well below the top edge.
    static constexpr int y0 = 40;
};

TEST_F(Zetwerk, GemengdeBreukMetTeken)
{
    // The fields are sign, whole part, numerator and denominator, here -1 3/4. For a text height
    // of 16 the numerator starts 8 pixels above y0, the line lies 10 below it (9.6 rounded) and
    // the denominator starts 12 below.
    const int na = TekenBreuk({ -1, 1, 3, 4 }, bord, x0, y0, blauw);
    const int h = H("1");
    const int xg = x0 + 2 * W("-");
    const int xb = xg + R(1.25L * W("1"));
    const int w = std::max(W("3"), W("4"));
    VerwachtLog({ { "-", x0, y0 }, { "1", xg, y0 }, { "3", xb + R(0.5L * (w - W("3"))), y0 - R(0.5L * h) },
        { "4", xb + R(0.5L * (w - W("4"))), y0 + R(0.75L * h) } });
    EXPECT_EQ(na, xb + w);
    for (const TextEntry& t : bord.texts())
        EXPECT_EQ(t.colour, blauw) << t.text.toStdString();
    EXPECT_EQ(bord.font.colour, blauw);
    VerwachtStreep(xb, xb + w, y0 + R(0.6L * h), blauw);
}

TEST_F(Zetwerk, TellerGecentreerdBovenBredeNoemer)
{
    // A whole part of 0 is not written. The wider of the two numbers sets the width: with "12" 14
    // pixels wide and "1" 7, the numerator shifts 3.5, rounded to 4.
    const int na = TekenBreuk({ 1, 0, 1, 12 }, bord, x0, y0, rood);
    const int h = H("0");
    VerwachtLog(
        { { "1", x0 + R(0.5L * (W("12") - W("1"))), y0 - R(0.5L * h) }, { "12", x0, y0 + R(0.75L * h) } });
    EXPECT_EQ(na, x0 + W("12"));
    VerwachtStreep(x0, x0 + W("12"), y0 + R(0.6L * h), rood);
}

TEST_F(Zetwerk, GeheleGetallenEnNul)
{
    // A whole number still advances by 1.25 times its width, the same gap as before a fraction,
    // whereas a bare zero below advances by exactly its width.
    EXPECT_EQ(TekenBreuk({ 1, 5, 0, 1 }, bord, x0, y0, blauw), x0 + R(1.25L * W("5")));
    VerwachtLog({ { "5", x0, y0 } });

    // The log keeps growing, so earlier entries would make the size check fail.
    bord.clearTexts();
    EXPECT_EQ(TekenBreuk({ 1, 0, 0, 1 }, bord, x0, y0, blauw), x0 + W("0"));
    VerwachtLog({ { "0", x0, y0 } });

    bord.clearTexts();
    // Zero has no sign: a minus zero is written "0" as well.
    EXPECT_EQ(TekenBreuk({ -1, 0, 0, 1 }, bord, x0, y0, blauw), x0 + W("0"));
    VerwachtLog({ { "0", x0, y0 } });
}

TEST_F(Zetwerk, NoemerNulToontFout)
{
    // The second value has a sign and a whole part as well, yet only the error text appears and x
    // comes back unmoved.
    for (const TBreuk b : { TBreuk { 1, 0, 1, 0 }, TBreuk { -1, 3, 1, 0 } }) {
        bord.clearTexts();
        EXPECT_EQ(TekenBreuk(b, bord, x0, y0, rood), x0);
        VerwachtLog({ { "Error /0", x0, y0 } });
        EXPECT_EQ(bord.texts().front().colour, rood);
    }
}

TEST_F(Zetwerk, BreukTekst)
{
    const int na = TekenBreukTekst(QStringLiteral("p"), QStringLiteral(" x + 3 "), bord, x0, y0, blauw);
    // The height is measured over both texts joined. The spaces around " x + 3 " count in the
    // width, so the line extends past the visible letters.
    const int h = H("p x + 3 ");
    const int w = W(" x + 3 ");
    VerwachtLog(
        { { "p", x0 + R(0.5L * (w - W("p"))), y0 - R(0.5L * h) }, { " x + 3 ", x0, y0 + R(0.75L * h) } });
    EXPECT_EQ(na, x0 + w);
    VerwachtStreep(x0, x0 + w, y0 + R(0.6L * h), blauw);
}

TEST_F(Zetwerk, Delta)
{
    int x = x0;
    TekenDelta(x, y0, bord, rood);
    const int a = R(0.8L * H("n"));
    const int w = W("N");
    EXPECT_EQ(x, x0 + R(1.5L * w));
    EXPECT_TRUE(bord.texts().empty());
    VerwachtStreep(x0, x0 + w, y0 + a, rood);
    // The apex: the middle column is coloured at 0.2 of the height a, and the pixel above it is
    // not.
    EXPECT_TRUE(Kleur(x0 + R(0.5L * w), y0 + R(0.2L * a), rood));
    EXPECT_FALSE(Kleur(x0 + R(0.5L * w), y0 + R(0.2L * a) - 1, rood));
    // Hollow: the middle of the triangle stays white.
    EXPECT_TRUE(Kleur(x0 + R(0.5L * w), y0 + a - 2, Qt::white));
}

TEST_F(Zetwerk, Wortel)
{
    // Black differs from the line colour passed in, so the check below can tell which of the two
    // the text took.
    bord.font.colour = Qt::black;
    int x = x0;
    TekenWortel(x, y0, QStringLiteral("13"), rood, bord);
    const int h = H("A");
    const int w = W("W");
    const int l = W("13  ");
    EXPECT_EQ(x, x0 + l + w);
    VerwachtLog({ { "13", x0 + w + W(" "), y0 } });
    // The text keeps the font colour; only the lines take the given colour.
    EXPECT_EQ(bord.texts().front().colour, QColor(Qt::black));
    const int boven = y0 - R(0.2L * h);
    VerwachtStreep(x0 + w, x0 + w + l, boven, rood);
    VerwachtPaal(x0 + w + l, boven, y0, rood);
    // The hook starts at the left on row y0 and reaches its lowest point, one text height down,
    // halfway along the width w.
    EXPECT_TRUE(Kleur(x0, y0, rood));
    EXPECT_TRUE(Kleur(x0 + R(0.5L * w), y0 + h, rood));
}

TEST_F(Zetwerk, Absoluut)
{
    bord.font.colour = Qt::black;
    int x = x0;
    TekenAbsoluut(x, y0, QStringLiteral("-3"), blauw, bord);
    const int h = H("A");
    const int w = W("n");
    EXPECT_EQ(x, x0 + W("-3  ") + 2 * w);
    VerwachtLog({ { "-3", x0 + w + W(" "), y0 } });
    VerwachtPaal(x0 + R(0.5L * w), y0 - R(0.1L * h), y0 + h, blauw);
    // The right bar stands three spaces' width past the start of the text area, though x advances
    // by two spaces and twice w.
    VerwachtPaal(x0 + w + W("-3   "), y0 - R(0.1L * h), y0 + h, blauw);
}

TEST_F(Zetwerk, OpeenvolgendeAanroepenSluitenAan)
{
    int x = x0;
    // The returned x goes straight into TekenDelta, which then moves it on from there without any
    // gap added by the caller.
    x = TekenBreuk({ 1, 0, 1, 2 }, bord, x, y0, blauw);
    const int naBreuk = x;
    TekenDelta(x, y0, bord, blauw);
    EXPECT_EQ(naBreuk, x0 + std::max(W("1"), W("2")));
    EXPECT_EQ(x, naBreuk + R(1.5L * W("N")));
}

} // namespace
