// Theme 15: the half-plane item, its texts, reading, marks, TerugButton and the hatch.
#include "lines/LijnHulp.h"

using namespace tessar;
using namespace tessar::test;

namespace {

const QColor kTestBlauw { 0, 0, 255 };
const QColor kTestRood { 255, 0, 0 };

// Puts one half-plane item on the screen: the constructor starts theme 15 with the given seed and
// level. The item's arrays number the relations from 1 to 4. The helpers read the item at the
// moment of the call, so they follow what the screen holds then.
struct Vlakdeel {
    explicit Vlakdeel(uint32_t seed = 12345, int niveau = 1)
        : d(k1024TaakBalk, seed)
    {
        Begin(d, "LijnOefenButton", { 15 }, niveau);
    }
    const TVlakOpgave& o() { return LijnScherm(d).VlakOpgave(); }
    QString Teken(int r, bool goed)
    {
        // The right sign is > for a positive JuistTeken and < otherwise; comparing with `goed`
        // keeps or flips it. With JuistTeken -1 and goed false, false == false holds, so the
        // result is >, the wrong sign.
        const bool groter = (o().JuistTeken[size_t(r)] > 0) == goed;
        return groter ? ">" : "<";
    }
    // Enters the four signs, `goed` telling per relation whether it is the right one.
    void Vul(std::array<bool, 4> goed)
    {
        // Enter closes one relation and brings up the next, so the signs must go in from 1 to 4.
        // The array counts from 0, hence r - 1.
        for (int r = 1; r <= 4; ++r)
            d.typeEnter("InvoerVeld", Teken(r, goed[size_t(r - 1)]));
    }
    // Turns a place in text lines into pixels: with a line height of 20, row 2.75 lies at 55.
    int Rij(double r) { return int(Round(r * d.G().RegelHoogte)); }
    Driver d;
};

// Counts the texts equal to `tekst` as a whole; a count of 0 proves that a text is absent.
int Aantal(Driver& d, const QString& tekst) { return int(Driver::texts(d.tekstBord()).count(tekst)); }

} // namespace

TEST(Vlakdeel, TheItemTexts)
{
    Vlakdeel v;
    Driver& d = v.d;
    const Bitmap& b = d.tekstBord();
    // The whole board is compared, so a text too many or in another order fails as well.
    const QStringList verwacht { "Gegeven:", "De formules van de lijnen:",
        v.o().Links[1] + "= " + QString::number(v.o().GrensX),
        v.o().Links[2] + "= " + QString::number(v.o().GrensY),
        v.o().Links[3] + "= " + QString::number(v.o().Constante[3]),
        v.o().Links[4] + "= " + QString::number(v.o().Constante[4]),
        "Gevraagd :", "Kijk goed naar het gebied", "en vul het teken  <  of  >  in." };
    EXPECT_EQ(Driver::texts(b), verwacht);
    // Two sample strings give the column widths. A left-hand side ends at its column, so its left
    // edge is the column minus its own width, and the = signs come out beneath each other.
    const int kolom1 = b.textWidth("-13 x + 3 y");
    const int kolom2 = b.textWidth("          15 x + 30 y > 12    ");
    // Indexed by the text's place on the board, so the first two values merely stand in for the
    // headings. The formulas form two rows of two: texts 2 and 3 at 2.75 lines, 4 and 5 at 4.0.
    const double rijen[] = { 0, 0, 2.75, 2.75, 4.0, 4.0 };
    for (int i = 2; i < 6; ++i) {
        const TextEntry& t = b.texts()[size_t(i)];
        const int r = i - 1;
        EXPECT_EQ(t.rect.left(), (r % 2 ? kolom1 : kolom2) - b.textWidth(v.o().Links[size_t(r)]))
            << "aligned at '='";
        EXPECT_EQ(t.rect.top(), v.Rij(rijen[i]));
        EXPECT_EQ(t.colour, kTestBlauw);
    }
    EXPECT_EQ(Driver::findText(b, "Kijk goed naar het gebied")->colour, kTestRood);
    EXPECT_TRUE(Driver::findText(b, "Gevraagd :")->bold);
    EXPECT_EQ(Prompt(d), v.o().Relatie[1]);
    EXPECT_EQ(d.find<QLineEdit>("InvoerVeld")->text(), "");
    EXPECT_EQ(d.find("InvoerPanel")->y(), v.Rij(11.25));
    EXPECT_EQ(d.status(), "Vul in: < of >");
}

TEST(Vlakdeel, ReadsOnlyLessOrGreater)
{
    Vlakdeel v;
    Driver& d = v.d;
    // A refused sign gives one message and leaves the panel at relation 1, so all five tries meet
    // the same question.
    for (const char* fout : { "=", "<=", ".", "1", "" }) {
        d.typeEnter("InvoerVeld", fout);
        const auto berichten = d.takeMessages();
        ASSERT_EQ(berichten.size(), 1u) << fout;
        EXPECT_EQ(berichten[0].tekst, "Foutieve invoer!\nGeef in  <  of  >");
        EXPECT_TRUE(berichten[0].uitleg.isEmpty()) << "the message says itself what the field takes";
        EXPECT_EQ(LijnScherm(d).InvoerPanelTag, 1);
    }
    // Typed without Enter, so the point stays in the field to be looked at.
    d.type("InvoerVeld", ".");
    EXPECT_EQ(d.find<QLineEdit>("InvoerVeld")->text(), ".") << "no comma for a point here";
    const QString teken = v.Teken(1, true);
    // Blanks around the sign are accepted, and the echo shows the sign without them.
    d.typeEnter("InvoerVeld", " " + teken + " ");
    EXPECT_TRUE(d.messages().empty());
    QString echo = v.o().Relatie[1];
    echo.replace('?', teken);
    const TextEntry* e = Driver::findText(d.tekstBord(), echo);
    ASSERT_TRUE(e);
    // Relation r is echoed at 1.25 r + 8.85 lines, which is 10.1 for r = 1.
    EXPECT_EQ(e->rect.top(), v.Rij(10.1));
    EXPECT_TRUE(Driver::findText(d.tekstBord(), "Ingegeven:")->bold);
    EXPECT_EQ(Prompt(d), v.o().Relatie[2]);
}

TEST(Vlakdeel, AllRightAtTheFirstAttempt)
{
    Vlakdeel v(12345, 2);
    v.Vul({ true, true, true, true });
    EXPECT_EQ(Aantal(v.d, "Prima! Allemaal goed!"), 1);
    EXPECT_EQ(Aantal(v.d, "GOED!") + Aantal(v.d, "FOUT!"), 0) << "marks only at the second attempt";
    EXPECT_EQ(v.d.G().Punten, 4);
    EXPECT_EQ(v.d.find<QLabel>("ScoreLabel")->text(), "004 uit 001");
}

TEST(Vlakdeel, ThreeRightThenSecondAttemptWithMarks)
{
    Vlakdeel v(12345, 3);
    Driver& d = v.d;
    // One wrong sign out of four, so the board must count 3 and offer the second attempt.
    v.Vul({ true, false, true, true });
    EXPECT_EQ(Driver::texts(d.tekstBord()).mid(Driver::texts(d.tekstBord()).indexOf("Jammer! ")),
        QStringList({ "Jammer! ", "Slechts 3 goed!", "Tweede poging!" }));
    EXPECT_EQ(Driver::findText(d.tekstBord(), "Tweede poging!")->colour, kTestRood);
    EXPECT_EQ(d.G().Poging, 2);
    // The item is counted after its last attempt: still 0 here, 1 at the end of the test.
    EXPECT_EQ(d.G().AantalItems, 0);
    const QImage figuur = d.grafiekBord().image();
    d.click("ContinueButton");
    EXPECT_EQ(d.grafiekBord().image(), figuur) << "the same figure for the second attempt";
    // Relations 1 and 3 are wrong this time, so the odd rows must read FOUT! and the even rows
    // GOED!.
    v.Vul({ false, true, false, true });
    for (int r = 1; r <= 4; ++r) {
        const int rij = v.Rij(r * 1.25 + 8.85);
        bool gevonden = false;
        // The same mark stands in two rows, so it is looked up by row as well as by text. The rows
        // lie at 10.1, 11.35, 12.6 and 13.85 lines.
        for (const TextEntry& t : d.tekstBord().texts())
            if (t.rect.top() == rij && (t.text == "GOED!" || t.text == "FOUT!")) {
                EXPECT_EQ(t.text, r % 2 ? "FOUT!" : "GOED!") << "relation " << r;
                EXPECT_EQ(t.colour, kTestRood);
                EXPECT_TRUE(t.bold);
                gevonden = true;
            }
        EXPECT_TRUE(gevonden) << "relation " << r;
    }
    EXPECT_EQ(Aantal(d, "Slechts 2 goed!"), 1);
    EXPECT_EQ(d.G().AantalItems, 1);
    // Two right out of four at the second attempt earn nothing, and Poging returns to 0 once the
    // item is closed.
    EXPECT_EQ(d.G().Punten, 0);
    EXPECT_EQ(d.G().Poging, 0);
}

TEST(Vlakdeel, SecondAttemptAllRightGivesLevelPoints)
{
    Vlakdeel v(777, 3);
    v.Vul({ false, false, false, false });
    EXPECT_EQ(Aantal(v.d, "Geen enkele goed!"), 1);
    v.d.click("ContinueButton");
    v.Vul({ true, true, true, true });
    EXPECT_EQ(Aantal(v.d, "GOED!"), 4);
    EXPECT_EQ(v.d.G().Punten, 3);
    EXPECT_EQ(v.d.find<QLabel>("ScoreLabel")->text(), "003 uit 001");
}

TEST(Vlakdeel, TerugButtonStepsBackOneRelation)
{
    Vlakdeel v;
    Driver& d = v.d;
    const QImage figuur = d.grafiekBord().image();
    d.typeEnter("InvoerVeld", v.Teken(1, true));
    d.typeEnter("InvoerVeld", v.Teken(2, true));
    ASSERT_EQ(Prompt(d), v.o().Relatie[3]);
    d.click("TerugButton");
    EXPECT_EQ(Prompt(d), v.o().Relatie[2]);
    EXPECT_EQ(LijnScherm(d).InvoerPanelTag, 2);
    EXPECT_EQ(d.G().Poging, 1);
    // The panel stands one and a half lines under the echo of relation 1. The two parts are
    // rounded apart, because one rounding of the sum can differ by a pixel.
    EXPECT_EQ(d.find("InvoerPanel")->y(), v.Rij(1 * 1.25 + 8.85) + int(Round(1.5 * d.G().RegelHoogte)));
    d.click("TerugButton");
    EXPECT_EQ(Prompt(d), v.o().Relatie[1]);
    EXPECT_EQ(LijnScherm(d).InvoerPanelTag, 1);
    EXPECT_EQ(d.G().Poging, 1);
    EXPECT_EQ(d.grafiekBord().image(), figuur);
    EXPECT_FALSE(Driver::findText(d.tekstBord(), "Ingegeven:")) << "the text board is written anew";
    v.Vul({ true, true, true, true });
    EXPECT_EQ(Aantal(d, "Prima! Allemaal goed!"), 1);
}

TEST(Vlakdeel, TheHatchFillsThePointsCell)
{
    for (uint32_t seed : { 1u, 2u, 3u, 4u, 5u }) {
        Vlakdeel v(seed);
        const Bitmap& bord = v.d.grafiekBord();
        const Vlak& p = v.d.G().vlak;
        // Counts the yellow pixels in the 9 by 9 square around a point given in the plane's units,
        // skipping pixels off the board. A hatch leaves gaps, so one pixel would prove nothing.
        auto geelRond = [&](long double x, long double y) {
            const int px = p.PixelX(bord, x);
            const int py = p.PixelY(bord, y);
            int geel = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx)
                    if (bord.image().rect().contains(px + dx, py + dy)
                        && bord.pixel(px + dx, py + dy) == QColor(255, 255, 0))
                        ++geel;
            return geel;
        };
        const TVlakOpgave& o = v.o();
        EXPECT_GT(geelRond(o.PuntX, o.PuntY), 0) << "seed " << seed;
        // Across the vertical line lies another cell, which stays unhatched.
        const long double spiegel = 2 * o.GrensX - o.PuntX;
        // Mirroring 5 in the line x = 2 gives 2 * 2 - 5 = -1. A mirrored point outside the plane
        // or within one unit of its edge is left out of the check.
        if (spiegel > p.XMin + 1 && spiegel < p.XMax - 1)
            EXPECT_EQ(geelRond(spiegel, o.PuntY + 0.5L), 0) << "seed " << seed;
        // The axes lie on top of the hatch.
        EXPECT_EQ(bord.pixel(p.PixelX(bord, 0), p.PixelY(bord, o.PuntY + 0.5L)), QColor(0, 0, 0));
    }
}
