#include "app/Tessarmain.h"
#include "session/Sessie.h"
#include "support/Driver.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace tessar;
using tessar::test::Driver;

namespace {

// What running screens change of the shared state and a screen's construction could read.
struct Stand {
    int32_t xmin, xmax, ymin, ymax, kleurNr;
    Font tekstFont, grafiekFont;
    Pen tekstPen, grafiekPen;
    QColor tekstBrush, grafiekBrush;
    int32_t regelHoogte, tekstX, tekstY, links, boven;

    bool operator==(const Stand& o) const
    {
        return xmin == o.xmin && xmax == o.xmax && ymin == o.ymin && ymax == o.ymax && kleurNr == o.kleurNr
            && tekstFont.sameShape(o.tekstFont) && tekstFont.colour == o.tekstFont.colour
            && grafiekFont.sameShape(o.grafiekFont) && grafiekFont.colour == o.grafiekFont.colour
            && tekstPen == o.tekstPen && grafiekPen == o.grafiekPen && tekstBrush == o.tekstBrush
            && grafiekBrush == o.grafiekBrush && regelHoogte == o.regelHoogte && tekstX == o.tekstX
            && tekstY == o.tekstY && links == o.links && boven == o.boven;
    }
};

Stand standVan(const TGedeeld& g)
{
    const Vlak& v = g.vlak;
    return { v.XMin, v.XMax, v.YMin, v.YMax, v.KleurNr, g.TekstBord.font, g.GrafiekBord.font, g.TekstBord.pen,
        g.GrafiekBord.pen, g.TekstBord.brush.colour, g.GrafiekBord.brush.colour, g.RegelHoogte, g.TekstX,
        g.TekstY, g.GrafiekLinks, g.GrafiekBoven };
}

// Leaves the shared state as a screen that ran before might have: another window, another
// board font, pen and brush, another line height and writing position.
void verstoor(TGedeeld& g)
{
    g.vlak.ZetVenster(-50, 50, -30, 70);
    g.vlak.KleurNr = 5;
    for (Bitmap* bord : { &g.TekstBord, &g.GrafiekBord }) {
        bord->font = Font { .pixelSize = 31, .bold = true, .italic = true, .colour = QColor(0, 128, 0) };
        bord->pen = Pen { QColor(255, 0, 255), 3 };
        bord->brush = Brush { QColor(0, 255, 255), BrushStyle::Clear };
    }
    g.RegelHoogte = 40;
    g.TekstX = 77;
    g.TekstY = 99;
    g.GrafiekLinks = 3;
    g.GrafiekBoven = 4;
}

class LaterGemaakt : public ::testing::TestWithParam<SchermId> { };

} // namespace

// A screen made on first need looks the same whatever ran before it, and making it leaves the
// running screens' shared state alone.
TEST_P(LaterGemaakt, ComesOutAsAtStartAndLeavesTheSharedStateAlone)
{
    QImage eerst;
    {
        Driver d;
        eerst = d.prog().Scherm(GetParam()).grab().toImage();
    }
    Driver d;
    // A screen that ran before had the boards made.
    d.prog().BordenKlaar();
    verstoor(d.G());
    const Stand voor = standVan(d.G());
    const QImage later = d.prog().Scherm(GetParam()).grab().toImage();
    EXPECT_TRUE(standVan(d.G()) == voor);
    ASSERT_FALSE(eerst.isNull());
    EXPECT_EQ(later, eerst);
}

INSTANTIATE_TEST_SUITE_P(Schermen, LaterGemaakt,
    ::testing::Values(SchermId::LijnScherm2, SchermId::LijnScherm1, SchermId::LijnDemo1, SchermId::LijnDemo2,
        SchermId::LijnDemo4, SchermId::LijnDemo5, SchermId::ProdScherm2, SchermId::ProdScherm1,
        SchermId::GrafScherm, SchermId::HelpScherm),
    [](const auto& info) { return std::to_string(int(info.param)); });

// At start only the menu is made; the boards are sized for the practice screens' text and plane
// boxes all the same, at every display size and frame, whichever practice screen comes first.
TEST(Startgegevens, BoardsFitThePracticeScreensWithoutMakingThem)
{
    DisplayMetrics smalleRand = test::k800;
    smalleRand.frameWidth = 2;
    smalleRand.frameHeight = 20;
    for (const DisplayMetrics& display : { test::k640, test::k800, test::k1024TaakBalk, smalleRand }) {
        for (const SchermId id : { SchermId::LijnScherm2, SchermId::ProdScherm2, SchermId::GrafScherm }) {
            SCOPED_TRACE(testing::Message() << display.width << "x" << display.usableHeight << " frame "
                                            << display.frameHeight << ", screen " << int(id));
            Driver d(display);
            int schermen = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                schermen += qobject_cast<Screen*>(w) != nullptr;
            EXPECT_EQ(schermen, 1);

            const TGedeeld& g = d.G();
            const auto& s = static_cast<const TSessieScherm&>(d.prog().Scherm(id));
            const int zijde = std::min(s.GrafiekBox->width(), s.GrafiekBox->height()) - 2 * g.Marge;
            EXPECT_EQ(g.GrafiekBord.image().size(), QSize(zijde, zijde));
            EXPECT_EQ(g.TekstBord.image().size(), QSize(s.TekstBox->width(), s.GrafiekBox->height()));
            EXPECT_EQ(g.GrafiekBoven, (s.clientHeight() - s.StatusBalk->height() - zijde - g.Marge) / 2);
            EXPECT_EQ(g.GrafiekLinks, (s.GrafiekBox->width() - zijde - g.Marge) / 2);
            // The board font starts from the menu's topic buttons and shrinks to the board.
            const TStartgegevens& start = d.prog().Startgegevens();
            EXPECT_EQ(start.KnopFont.pixelSize, d.prog().TessarMain().GrafDemoButton->font().pixelSize());
            EXPECT_TRUE(start.TekstFont.sameShape(g.TekstBord.font));
            EXPECT_LE(start.TekstFont.pixelSize, start.KnopFont.pixelSize);
            EXPECT_LE(g.TekstBord.textWidth(QStringLiteral("+15 is het PRODUKT van +3 en +5")) + 10,
                g.TekstBord.width());
            EXPECT_EQ(start.RegelHoogte, g.RegelHoogte);
        }
    }
}

TEST(Startgegevens, StickerDrawnOnFirstNeedAtTheScale)
{
    Driver d;
    const TStartgegevens& s = d.prog().Startgegevens();
    const Bitmap& sticker = s.KiesDemoSticker();
    EXPECT_EQ(&sticker, &s.KiesDemoSticker());
    EXPECT_EQ(sticker.image().size(), QSize(Round(120 * s.Schaal), Round(50 * s.Schaal)));
    EXPECT_FALSE(s.HelpGlyph.isNull());
    EXPECT_FALSE(s.Logo.isEmpty());
}
