/*
 * Draws text, fractions, roots and a coordinate plane on bitmaps and checks the Dutch words that
 * spokenText gives back for them. The fixture tests build up lines piece by piece with a shared
 * pen position, so the order of the calls is the order of the sentence. The plane tests draw
 * through Vlak instead, and the last one checks the wording of numbers, lines and colours without
 * a bitmap.
 */
#include "math/drawing/LynAddIn.h"
#include "math/drawing/Typeset.h"
#include "platform/Access.h"

#include <gtest/gtest.h>

using namespace tessar;

namespace {

// With vanaf 0 the whole bitmap is said; a value from mark() limits it to what was drawn after
// that mark.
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
    // TekenBreuk returns the x where the next piece goes, so storing it keeps the following text
    // on the same line.
    void Breuk(TBreuk b) { x = TekenBreuk(b, bord, x, y, Qt::blue); }
    // Lines start at y 20, 60, 100 and 140. The fourth lies below the 120 pixel high bitmap, yet
    // its words are expected too.
    void NieuweRegel()
    {
        x = 10;
        y += 40;
    }

    Bitmap bord;
    int32_t x = 10, y = 20;
};

} // namespace

// A typeset mixed number is said in words; the pieces around it keep their places, and a line
// that is one formula is said as one.
TEST_F(Gesproken, FractionsAreSaidInWords)
{
    Schrijf(QStringLiteral("S ("));
    // The four values are sign, whole part, numerator and denominator: { -1, 2, 1, 2 } is "min 2
    // en 1 half". Without a whole part the numerator becomes a word, as in "min drie vierde", and
    // a zero loses its sign.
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
    NieuweRegel();
    Schrijf(QStringLiteral("y = "));
    Breuk({ -1, 0, 1, 3 });
    Schrijf(QStringLiteral(" x + "));
    Breuk({ 1, 2, 1, 3 });
    // The second line holds two values joined by "en" and keeps its "=" signs; the last is one
    // formula, so "=" and "+" become "is" and "plus".
    EXPECT_EQ(Woorden(bord),
        std::string("S (min 2 en 1 half, 4 en 1 half)\na = min drie vierde en b = 5\n0\n"
                    "y is min een derde x plus 2 en 1 derde"));
}

TEST_F(Gesproken, AFractionInAFormulaIsSaidAsADivision)
{
    Schrijf(QStringLiteral("y = "));
    // A numerator or denominator of more than one term is said in brackets, "(x min a)", so the
    // listener hears where it ends. Plain 1 over 2 is said as "een half", not as a division.
    x = TekenBreukTekst(QStringLiteral("p"), QStringLiteral("x - a"), bord, x, y, Qt::black);
    Schrijf(QStringLiteral(" + b"));
    NieuweRegel();
    x = TekenBreukTekst(QStringLiteral("1"), QStringLiteral("2"), bord, x, y, Qt::black);
    Schrijf(QStringLiteral(" deel"));
    NieuweRegel();
    TekenWortel(x, y, QStringLiteral("x - a"), Qt::black, bord);
    NieuweRegel();
    Schrijf(QStringLiteral("y = p · "));
    TekenAbsoluut(x, y, QStringLiteral("x - a"), Qt::black, bord);
    Schrijf(QStringLiteral("+ b"));
    EXPECT_EQ(Woorden(bord),
        std::string("y is p gedeeld door (x min a) plus b\neen half deel\nwortel uit (x min a)\n"
                    "y is p keer absolute waarde van (x min a) plus b"));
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
    // Covers y 0 to 49, which takes in the fraction on the first line but not GOED, written at y
    // 60.
    bord.fillRect(QRect(0, 0, 400, 50));
    EXPECT_EQ(Woorden(bord), std::string("GOED"));
    Bitmap kopie(400, 120);
    // Nothing is written on kopie itself, so its words can only have come along with the drawn
    // bitmap.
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
    // The last two arguments are slope and intercept: 0.5 and -3 give "een half x min 3". In the
    // next line, -1 and 0 give just "min x", with the factor 1 and the zero term left unsaid.
    vlak.TekenLijn(bord, 1, 0.5L, -3);
    vlak.TekenLijn(bord, 3, -1, 0);
    vlak.KleurNr = 2;
    vlak.TekenPunt(QStringLiteral("A"), bord, -2.5L, 4.5L);
    EXPECT_EQ(Woorden(bord),
        std::string("assenstelsel, x van -10 tot 10, y van -10 tot 10\n"
                    "lijn y is een half x min 3, blauw\n"
                    "lijn y is min x, rood\n"
                    "punt A (min 2 en 1 half, 4 en 1 half), rood"));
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
    // Values close to a simple fraction are said as one, so 2.0L / 3 is "twee derde". Others are
    // rounded to six decimals: 0.123456789 becomes "0 komma 123457".
    for (const Geval& g : { Geval { 0, "0" }, Geval { -7, "min 7" }, Geval { 2.0L / 3, "twee derde" },
             Geval { -1.75L, "min 1 en 3 vierde" }, Geval { 0.123456789L, "0 komma 123457" },
             Geval { -0.123456789L, "min 0 komma 123457" } })
        EXPECT_EQ(GetalWoorden(g.v).toStdString(), g.woorden);
    // A slope of 0 drops the x term, and a slope of 1 is said as a bare "x".
    EXPECT_EQ(LijnWoorden(0, -2).toStdString(), "y is min 2");
    EXPECT_EQ(LijnWoorden(1, 2.5L).toStdString(), "y is x plus 2 en 1 half");
    EXPECT_EQ(LijnWoorden(-3, -0.5L).toStdString(), "y is min 3 x min een half");
    EXPECT_EQ(KleurNaam(KleurVan(7)).toStdString(), "blauwgroen");
}
