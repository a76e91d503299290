#include "math/drawing/LynAddIn.h"
#include "math/drawing/Typeset.h"
#include "platform/Access.h"

#include <gtest/gtest.h>

using namespace tessar;

namespace {

std::string Woorden(const Bitmap& bord, quint64 vanaf = 0) { return spokenText(bord, vanaf).toStdString(); }

class Gesproken : public ::testing::Test {
protected:
    Gesproken()
        : bord(400, 120)
    {
        bord.font = Font { .pixelSize = 15 };
        bord.brush.style = BrushStyle::Clear;
    }

    void Schrijf(const QString& tekst) { SchrijfTekst(x, y, tekst, Qt::black, bord); }
    void Breuk(TBreuk b) { x = TekenBreuk(b, bord, x, y, Qt::blue); }
    void NieuweRegel()
    {
        x = 10;
        y += 40;
    }

    Bitmap bord;
    int32_t x = 10, y = 20;
};

} // namespace

// A typeset mixed number is one word, its sign attached; the pieces around it keep their places.
TEST_F(Gesproken, FractionsAreReadAsThePupilWritesThem)
{
    Schrijf(QStringLiteral("S ("));
    Breuk({ -1, 2, 1, 2 });
    Schrijf(QStringLiteral(", "));
    Breuk({ 1, 4, 1, 2 });
    Schrijf(QStringLiteral(")"));
    NieuweRegel();
    Schrijf(QStringLiteral("a = "));
    Breuk({ -1, 0, 3, 4 });
    Schrijf(QStringLiteral(" en b = "));
    Breuk({ 1, 5, 0, 1 });
    NieuweRegel();
    Breuk({ -1, 0, 0, 1 });
    EXPECT_EQ(Woorden(bord), std::string("S (-2 1/2, 4 1/2)\na = -3/4 en b = 5\n-0"));
}

TEST_F(Gesproken, AFractionInAFormulaIsSaidAsADivision)
{
    Schrijf(QStringLiteral("y = "));
    x = TekenBreukTekst(QStringLiteral("p"), QStringLiteral("x - a"), bord, x, y, Qt::black);
    Schrijf(QStringLiteral(" + b"));
    NieuweRegel();
    x = TekenBreukTekst(QStringLiteral("1"), QStringLiteral("2"), bord, x, y, Qt::black);
    Schrijf(QStringLiteral(" deel"));
    NieuweRegel();
    TekenWortel(x, y, QStringLiteral("x - a"), Qt::black, bord);
    EXPECT_EQ(Woorden(bord), std::string("y = p gedeeld door (x - a) + b\n1/2 deel\nwortel (x - a)"));
}

// Covering a fraction removes what it said; what is drawn after a mark is told apart.
TEST_F(Gesproken, NotesGoWithWhatTheyDescribe)
{
    Breuk({ 1, 1, 1, 3 });
    const quint64 mark = bord.mark();
    NieuweRegel();
    Schrijf(QStringLiteral("GOED"));
    EXPECT_EQ(Woorden(bord, mark), "GOED");
    bord.brush.style = BrushStyle::Solid;
    bord.fillRect(QRect(0, 0, 400, 50));
    EXPECT_EQ(Woorden(bord), std::string("GOED"));
    Bitmap kopie(400, 120);
    kopie.draw(0, 0, bord);
    EXPECT_EQ(Woorden(kopie), "GOED");
}

// The plane is described by what is drawn on it, not by its scale numbers and axis letters.
TEST(GesprokenVlak, ThePlaneSaysItsWindowLinesAndPoints)
{
    Bitmap bord(401, 401);
    bord.font = Font { .pixelSize = 13 };
    Vlak vlak;
    vlak.WisVlak(bord, Qt::white);
    vlak.TekenRooster(bord);
    vlak.TekenAssen(bord);
    vlak.TekenLijn(bord, 1, 0.5L, -3);
    vlak.TekenLijn(bord, 3, -1, 0);
    vlak.KleurNr = 2;
    vlak.TekenPunt(QStringLiteral("A"), bord, -2.5L, 4.5L);
    EXPECT_EQ(Woorden(bord),
        std::string("assenstelsel, x van -10 tot 10, y van -10 tot 10\n"
                    "lijn y = 1/2 x - 3, blauw\n"
                    "lijn y = -x, rood\n"
                    "punt A (-2 1/2, 4 1/2), rood"));
    // A new item clears the plane and what it said.
    vlak.WisVlak(bord, Qt::white);
    EXPECT_EQ(Woorden(bord), "");
}

TEST(GesprokenVlak, NumbersAndColours)
{
    struct Geval {
        long double v;
        const char* woorden;
    };
    for (const Geval& g : { Geval { 0, "0" }, Geval { -7, "-7" }, Geval { 2.0L / 3, "2/3" },
             Geval { -1.75L, "-1 3/4" }, Geval { 0.123456789L, "0,123457" } })
        EXPECT_EQ(GetalWoorden(g.v).toStdString(), g.woorden);
    EXPECT_EQ(LijnWoorden(0, -2).toStdString(), "y = -2");
    EXPECT_EQ(LijnWoorden(1, 2.5L).toStdString(), "y = x + 2 1/2");
    EXPECT_EQ(KleurNaam(KleurVan(7)).toStdString(), "blauwgroen");
}
