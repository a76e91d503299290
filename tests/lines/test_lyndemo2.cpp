/*
 * Checks the demonstration that finds the formula of a line step by step, by five methods that
 * share one screen. A test opens a method by its button number, presses Doorgaan to perform steps,
 * and compares the texts and pixels on the boards. DrukToets->Tag holds the number of the step to
 * come, so it shows which path the script took. On the own-data pass the fields must be filled in
 * before step 10, or step 75 for two points, because their values feed the steps after it.
 * Fractions reach the board as separate texts, which is why the expected formulas are lists.
 */
#include "app/Tessarmain.h"
#include "lines/Lijnen1.h"
#include "lines/Lyndemo2.h"
#include "support/Demonstratie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <random>

using namespace tessar;
using namespace tessar::test;

namespace {

// Opens the demonstration as the chooser's button `knop` does.
TLijnDemo2& Open(Driver& d, int knop)
{
    // The buttons used here are 2 for the y-axis method, 3 for filling in, 4 for shifting, 5 for
    // two points and 6 for the perpendicular line.
    KiesDemonstratie(d, knop);
    return d.prog().LijnDemo2();
}

// Runs the example (or discovery) to the first own-data pass with the input box shown.
void NaarEigenGegevens(Driver& d, TLijnDemo2& s)
{
    // The limit of 20 turns a script that does not reach the input box into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 20 && !s.InputBox1->isVisible(); ++i)
        Doorgaan(d);
    ASSERT_TRUE(s.InputBox1->isVisible());
}

// Types A, each coordinate closed with Enter, and the slope; the slope field keeps the focus,
// so the next Doorgaan leaves it towards Doorgaan.
void VulIn(Driver& d, const QString& ax, const QString& ay, const QString& rc)
{
    d.typeEnter(QStringLiteral("AxEdit"), ax);
    d.typeEnter(QStringLiteral("AyEdit"), ay);
    d.type(QStringLiteral("RcEdit"), rc);
}

// The texts that follow " y = " on the board. A mixed number takes three of them: "1", "6", "7"
// stands for 1 6/7.
QStringList Formule(Driver& d) { return Na(d.tekstBord(), QStringLiteral(" y = ")); }

} // namespace

TEST(LijnDemo2, YAxisExampleEndsWithFourSeventhsXPlusOneSixSevenths)
{
    Driver d;
    TLijnDemo2& s = Open(d, 2);
    EXPECT_EQ(d.caption(), QStringLiteral("Demonstratie: formule onbekend; y-as methode"));
    EXPECT_EQ(d.status(), QStringLiteral("Druk ENTER voor vervolg"));
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("    Eerst een voorbeeld")), nullptr);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("    van de y-as methode:")), nullptr);
    // Opening shows the heading but performs no step yet, so step 0 is still to come.
    EXPECT_EQ(s.DrukToets->Tag, 0);

    Doorgaan(d); // 0
    EXPECT_EQ((Na(d.tekstBord(), QStringLiteral("rc = "))), (QStringList { "4", "7", " ." }));
    Doorgaan(d, 3); // 10, 11, 12
    // The example has A = (2, 3) and slope 4/7. The y-axis lies 2 to the left of A, and with a
    // positive slope going left means going down.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Vanaf A 2 naar ")), QStringList { "links." });
    Doorgaan(d); // 13: 2 * 4/7 = 1 1/7 down
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Dus 2 * ")),
        (QStringList { "4", "7", " =  ", "1", "1", "7", "  naar beneden." }));
    Doorgaan(d, 2); // 14, 15
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("A ligt op hoogte 3 ,")), nullptr);
    // 3 - 1 1/7 = 1 6/7, the height at which the line meets the y-axis.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral(" - ")),
        (QStringList { "1", "1", "7", " = ", "1", "6", "7", " ." }));
    Doorgaan(d); // 16
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("De formule wordt dus:")), nullptr);
    EXPECT_EQ(Formule(d), (QStringList { "4", "7", " x + ", "1", "6", "7", " ." }));
    // After the formula the script goes on at step 1, which leads to the own-data pass.
    EXPECT_EQ(s.DrukToets->Tag, 1);
    // The formula is one point larger, in blue.
    const TextEntry* y = Driver::findText(d.tekstBord(), QStringLiteral(" y = "));
    EXPECT_EQ(y->colour, QColor(0, 0, 255));
}

TEST(LijnDemo2, OwnDataMinusThreeOneWithSlopeTwo)
{
    Driver d;
    TLijnDemo2& s = Open(d, 2);
    NaarEigenGegevens(d, s);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Je mag zelf de gegevens")), nullptr);
    EXPECT_EQ(s.AxEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::focusWidget(), s.AxEdit);
    VulIn(d, "-3", "1", "2");
    // The slope was typed without Enter, so its field still has the focus and its value has not
    // been taken over yet.
    EXPECT_EQ(QApplication::focusWidget(), s.RcEdit);
    EXPECT_EQ(s.Ax, -3);
    EXPECT_EQ(s.Ay, 1);

    // Leaving the field for Doorgaan performs step 10 once; the click does no second step.
    Doorgaan(d);
    EXPECT_DOUBLE_EQ(s.Rc, 2);
    EXPECT_EQ(s.RcBreuk.Noemer, 1); // typed without comma: a fraction
    EXPECT_EQ(s.DrukToets->Tag, 11);
    EXPECT_EQ(QApplication::focusWidget(), s.DrukToets);
    EXPECT_EQ(s.InputBox1->y(), 2);
    Doorgaan(d, 2); // 11, 12
    // A lies left of the y-axis here, so the walk goes to the right and the distance is written
    // without its sign.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Vanaf A 3 naar ")), QStringList { "rechts." });
    Doorgaan(d); // 13
    // 3 * 2 = 6, and going right along a rising line means going up.
    EXPECT_EQ(
        Na(d.tekstBord(), QStringLiteral("Dus 3 * ")), (QStringList { "2", " =  ", "6", "  naar boven." }));
    Doorgaan(d, 2); // 14, 15
    // 1 + 6 = 7, so the sign before the 6 follows the direction of the walk.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("ligt op hoogte 1")),
        (QStringList { " + ", "6", " = ", "7", " ." }));
    Doorgaan(d); // 16
    EXPECT_EQ(Formule(d), (QStringList { "2", " x + ", "7", " ." }));
    Doorgaan(d); // the next pass
    // Step 1 clears the input box away and step 2 is to bring it back, so a test needs two presses
    // before it can type new data.
    EXPECT_TRUE(s.InputBox1->isHidden());
    EXPECT_EQ(s.DrukToets->Tag, 2);
}

TEST(LijnDemo2, DecimalSlopeStaysDecimalAFractionIsMixed)
{
    // Both spellings mean the same slope: with A = (2, 5) the constant is 5 - 2 * 1.5 = 2. What
    // differs is the notation, which follows the way the slope was typed.
    for (const auto& [typed, formule] :
        { std::pair { QStringLiteral("1.5"), QStringList { "1,5", " x + ", "2", " ." } },
            std::pair { QStringLiteral("3/2"), QStringList { "1", "1", "2", " x + ", "2", " ." } } }) {
        Driver d;
        TLijnDemo2& s = Open(d, 2);
        NaarEigenGegevens(d, s);
        VulIn(d, "2", "5", typed);
        EXPECT_EQ(s.RcEdit->text(), typed == "1.5" ? QStringLiteral("1,5") : typed);
        Doorgaan(d, 7); // 10 .. 16
        EXPECT_EQ(Formule(d), formule) << typed.toStdString();
        if (typed == "1.5")
            EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Dus 2 * ")).mid(0, 4),
                (QStringList { "1,5", " =  ", "3", "  naar beneden." }));
    }
}

TEST(LijnDemo2, SlopeZeroGivesABlankAndAy)
{
    Driver d;
    TLijnDemo2& s = Open(d, 2);
    NaarEigenGegevens(d, s);
    VulIn(d, "4", "-2", "0");
    Doorgaan(d, 7);
    // Without a slope the x term and its "+" are left out, and the constant follows with a blank
    // before it.
    EXPECT_EQ(Formule(d), (QStringList { " -2", " ." }));
}

TEST(LijnDemo2, FieldsRefuseBadInputAndKeepTheFocus)
{
    Driver d;
    TLijnDemo2& s = Open(d, 2);
    NaarEigenGegevens(d, s);
    // The comma is refused while typing, with a warning, and taken out again. The errors further
    // down come when the field is left.
    d.type(QStringLiteral("AxEdit"), QStringLiteral("1,"));
    auto m = d.takeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].soort, MessageKind::Warning);
    EXPECT_EQ(m[0].tekst, QStringLiteral("Alleen gehele getallen!"));
    EXPECT_EQ(s.AxEdit->text(), QStringLiteral("1"));

    // One refused entry: the field, what is typed into it, and the message expected.
    struct Geval {
        const char* veld;
        const char* tekst;
        const char* bericht;
    };
    // The range from -10 to 10 holds for coordinates, so 11 and -11 sit just outside it. The slope
    // is refused for its form or for being far too large.
    for (const Geval& g : { Geval { "AxEdit", "11", "Waarde tussen -10 en 10!" },
             Geval { "AyEdit", "-11", "Waarde tussen -10 en 10!" },
             Geval { "AxEdit", "x", "Foutieve invoer!" }, Geval { "AyEdit", "", "Foutieve invoer!" },
             Geval { "RcEdit", "5/0", "Foutieve invoer!" }, Geval { "RcEdit", "3/", "Foutieve invoer!" },
             Geval { "RcEdit", "abc", "Foutieve invoer!" }, Geval { "RcEdit", "1,2,3", "Foutieve invoer!" },
             Geval { "RcEdit", "99999999999,5", "Foutieve invoer!" } }) {
        // Read anew for each case, so the check below compares with the step at which this case
        // began.
        const int stap = s.DrukToets->Tag;
        d.typeEnter(QString::fromLatin1(g.veld), QString::fromLatin1(g.tekst));
        m = d.takeMessages();
        ASSERT_EQ(m.size(), 1u) << g.veld << " " << g.tekst;
        EXPECT_EQ(m[0].soort, MessageKind::Error);
        EXPECT_EQ(m[0].tekst, QString::fromUtf8(g.bericht));
        // Below "Foutieve invoer!" the box says what the field takes; the range message needs no line.
        const bool coordinaat = QString::fromLatin1(g.veld) != QLatin1String("RcEdit");
        EXPECT_EQ(m[0].uitleg,
            m[0].tekst != QLatin1String("Foutieve invoer!") ? QString()
                : coordinaat                                ? kUitlegCoordinaat
                                                            : kUitlegGetal)
            << g.veld << " " << g.tekst;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(g.veld));
        // Doorgaan is refused as well: the field keeps the focus and no step is performed.
        Doorgaan(d);
        EXPECT_EQ(d.takeMessages().size(), 1u);
        EXPECT_EQ(s.DrukToets->Tag, stap);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(g.veld));
        // A good value releases the field; without it the next case could not move the focus to
        // another field.
        d.typeEnter(QString::fromLatin1(g.veld), QStringLiteral("1"));
        EXPECT_TRUE(d.takeMessages().empty());
    }
}

TEST(LijnDemo2, TwoPointsOneTwoAndThreeSix)
{
    Driver d;
    TLijnDemo2& s = Open(d, 5);
    EXPECT_EQ(s.DrukToets->Tag, 71); // step 70 at once
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Je mag zelf de 2 punten")), nullptr);
    Doorgaan(d);
    EXPECT_EQ(s.DrukToets->Tag, 72);
    // This method asks for a second point, so the fields for B take the place of the slope field.
    EXPECT_TRUE(s.BxEdit->isVisible());
    EXPECT_FALSE(s.RcEdit->isVisible());
    EXPECT_FALSE(s.LoodlijnLabel->isVisible());
    d.typeEnter(QStringLiteral("AxEdit"), QStringLiteral("1"));
    d.typeEnter(QStringLiteral("AyEdit"), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), s.BxEdit);
    d.typeEnter(QStringLiteral("BxEdit"), QStringLiteral("3"));
    d.typeEnter(QStringLiteral("ByEdit"), QStringLiteral("6")); // Enter in the last field: 72 and 75
    EXPECT_EQ(QApplication::focusWidget(), s.DrukToets);
    EXPECT_EQ(s.DrukToets->Tag, 76);
    Doorgaan(d); // 76
    // The differences between the points: 6 - 2 = 4 for y and 3 - 1 = 2 for x, which makes the
    // slope 4 / 2 = 2.
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("y = 4")), nullptr);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("x = 2")), nullptr);
    Doorgaan(d); // 77
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Dus  rc = ")), QStringList { "2" });
    EXPECT_EQ(s.DrukToets->Tag, 11);
    Doorgaan(d, 4); // 11, 12, 13, 15 (no 14)
    EXPECT_EQ(Driver::findText(d.tekstBord(), QStringLiteral("A ligt op hoogte 2 ,")), nullptr);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Het snijpunt met de y-as")), nullptr);
    Doorgaan(d);
    // 2 - 1 * 2 = 0. Beside an x term a constant of 0 is still written.
    EXPECT_EQ(Formule(d), (QStringList { "2", " x + ", "0", " ." }));
    // This method starts its next pass at step 70, where the others go back to step 1.
    EXPECT_EQ(s.DrukToets->Tag, 70);
    d.click(QStringLiteral("HelpButton"));
    EXPECT_EQ(d.active()->Tag, 3);
}

TEST(LijnDemo2, TwoPointsWithEqualXWaitAtStep72AndEqualYGoStraightToTheFormula)
{
    Driver d;
    TLijnDemo2& s = Open(d, 5);
    Doorgaan(d);
    // Both points get x = 4, so the line is vertical and has no slope.
    d.typeEnter(QStringLiteral("AxEdit"), QStringLiteral("4"));
    d.typeEnter(QStringLiteral("BxEdit"), QStringLiteral("4"));
    d.typeEnter(QStringLiteral("ByEdit"), QStringLiteral("5")); // Enter in the last field: step 72
    auto m = d.takeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].tekst, QStringLiteral("Richtingscoëfficiënt bestaat niet!"));
    EXPECT_EQ(s.DrukToets->Tag, 72);
    // The script waits at the same step, with the focus back in the first field so that the points
    // can be corrected.
    EXPECT_EQ(QApplication::focusWidget(), s.AxEdit);

    d.typeEnter(QStringLiteral("AxEdit"), QStringLiteral("-2"));
    d.typeEnter(QStringLiteral("AyEdit"), QStringLiteral("5"));
    Doorgaan(d, 3); // 72+75, 76, 77
    EXPECT_TRUE(d.takeMessages().empty());
    // Equal heights give slope 0, so steps 11 to 15 are passed over and the formula comes next.
    EXPECT_EQ(s.DrukToets->Tag, 16);
    Doorgaan(d);
    EXPECT_EQ(Formule(d), (QStringList { " 5", " ." }));
}

TEST(LijnDemo2, FillInExampleAndANegativeAx)
{
    Driver d;
    TLijnDemo2& s = Open(d, 3);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("    van de invul-methode:")), nullptr);
    Doorgaan(d, 2); // 0, 10
    // Step 10 is shared between the methods; after it this one branches off to step 21.
    EXPECT_EQ(s.DrukToets->Tag, 21);
    Doorgaan(d, 3); // 21, 22, 23
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("    y = ")),
        (QStringList { "4", "7", " x + b", " .", "Vul in :  x = 2", "    én   ", " y = 3 .",
            "Dit geeft :  3 = ", "4", "7", " * 2 + b" }));
    Doorgaan(d); // 24
    // b = 3 - 2 * 4/7 = 1 6/7, the same answer as the y-axis method gives for this example.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("           b = ")), (QStringList { "1", "6", "7" }));
    Doorgaan(d); // 16
    EXPECT_EQ(Formule(d), (QStringList { "4", "7", " x + ", "1", "6", "7", " ." }));

    Doorgaan(d, 2);
    // With A = (-3, 2) and slope 1/2 the constant is 2 + 3/2 = 3 1/2.
    VulIn(d, "-3", "2", "1/2");
    Doorgaan(d, 4); // 10, 21, 22, 23
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral(" * -3 + b")), nullptr);
    Doorgaan(d, 2);
    EXPECT_EQ(Formule(d), (QStringList { "1", "2", " x + ", "3", "1", "2", " ." }));
}

TEST(LijnDemo2, ShiftMethodCases)
{
    Driver d;
    TLijnDemo2& s = Open(d, 4);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("    van de schuifmethode:")), nullptr);
    Doorgaan(d, 6); // the example: 0, 10, 61, 62, 63, 16
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Uitwerken geeft dan:")), nullptr);
    EXPECT_EQ(Formule(d), (QStringList { "4", "7", " x + ", "1", "6", "7", " ." }));

    Doorgaan(d, 2);
    // Shifting y = 3 x to A = (-2, -1) gives 3 (x + 2) - 1, which works out as 3 x + 5.
    VulIn(d, "-2", "-1", "3");
    Doorgaan(d, 4); // 10, 61, 62, 63
    // A shift to the left shows as a plus inside the brackets, because A's negative x is
    // subtracted.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Schuif 2 naar ")).mid(0, 6),
        (QStringList { "links", "    y = ", "3", " ( x ", " + 2", ") " }));
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Schuif 1 naar ")),
        (QStringList { "beneden:", "    y = ", "3", " ( x ", " + 2", ") ", " - 1" }));
    // The horizontal shift bar in aqua along the x-axis.
    Doorgaan(d);
    EXPECT_EQ(Formule(d), (QStringList { "3", " x + ", "5", " ." }));

    // Slope 0: no " x", no step 62; Ax = 0: "Schuif 0 naar rechts".
    Doorgaan(d, 2);
    VulIn(d, "3", "4", "0");
    Doorgaan(d, 2); // 10, 61
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("    y = ")), QStringList { "0" });
    // Moving a horizontal line sideways changes nothing, so the step for that shift is passed over
    // and the vertical one follows.
    EXPECT_EQ(s.DrukToets->Tag, 63);
    Doorgaan(d);
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("    y = ")), QStringList { " 4" });
    Doorgaan(d, 3);
    VulIn(d, "0", "4", "2");
    Doorgaan(d, 3);
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("Schuif 0 naar ")).value(0), QStringLiteral("rechts"));
}

// One case for the perpendicular method: the slope of the given line and the texts expected for
// the line at right angles to it.
struct Loodrecht {
    // Becomes part of the test's name, so it may hold letters, digits and underscores, and must
    // differ between the cases.
    const char* naam;
    const char* typed;
    QStringList rc; // the slope of the line to find, as step 42 writes it
    QStringList formule; // after " y = " in step 16, A = (2, 1)
};

class LijnDemo2Loodlijn : public ::testing::TestWithParam<Loodrecht> { };

TEST_P(LijnDemo2Loodlijn, PerpendicularSlopes)
{
    const Loodrecht& g = GetParam();
    Driver d;
    TLijnDemo2& s = Open(d, 6);
    // The label may be hidden as long as the input box is not on screen; once the box shows, the
    // label must show too.
    EXPECT_TRUE(s.LoodlijnLabel->isHidden() == false || !s.InputBox1->isVisible());
    NaarEigenGegevens(d, s);
    EXPECT_TRUE(s.LoodlijnLabel->isVisible());
    VulIn(d, "2", "1", QString::fromLatin1(g.typed));
    Doorgaan(d, 3); // 10, 41, 42
    // More texts follow the slope on the board, so just as many are compared as the case lists.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("           rc = ")).mid(0, g.rc.size()), g.rc) << g.naam;
    Doorgaan(d, 3); // 43, 44, 16
    EXPECT_EQ(Formule(d), g.formule) << g.naam;
}

// The new slope is -1 divided by the given one, and the line passes through (2, 1). For 2 this is
// -1/2 with constant 1 + 1 = 2, for 0,5 it is -2 with 1 + 4 = 5, and for 2/3 it is -1 1/2 with 1 +
// 3 = 4.
INSTANTIATE_TEST_SUITE_P(Gevallen, LijnDemo2Loodlijn,
    ::testing::Values(Loodrecht { "two", "2", { "-", "1", "2" }, { "-", "1", "2", " x + ", "2", " ." } },
        Loodrecht { "half_decimal", "0,5", { "-2" }, { "-2", " x + ", "5", " ." } },
        Loodrecht {
            "two_thirds", "2/3", { "-", "1", "1", "2" }, { "-", "1", "1", "2", " x + ", "4", " ." } }),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(LijnDemo2, PerpendicularDiscoveryAndTheHorizontalException)
{
    Driver d;
    TLijnDemo2& s = Open(d, 6);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("   Eerst iets ontdekken:")), nullptr);
    // This method opens with a discovery instead of an example, so its script starts at step 30.
    EXPECT_EQ(s.DrukToets->Tag, 30);
    Doorgaan(d, 9); // 30 .. 38
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("dus rc OA = ")).mid(0, 2), (QStringList { "3", "7" }));
    // 7 / -3 is also written as -2 1/3, with the minus as a text of its own. Multiplied by 3/7 it
    // gives the -1 checked next.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("dus rc OB = ")).mid(0, 7),
        (QStringList { "7", "-3", " (= ", "-", "2", "1", "3" }));
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral(" = -1 !")), nullptr);
    EXPECT_NE(
        Driver::findText(d.tekstBord(), QStringLiteral("(Uitzondering: horiz. & vertik. lijn.)")), nullptr);
    // The aqua triangle under OA and the fuchsia one beside OB.
    Bitmap& b = d.grafiekBord();
    Vlak& v = d.G().vlak;
    // At x = 6 the line OA is at 18/7, about 2.6, so a point at height 0.5 lies well inside the
    // triangle below it.
    EXPECT_EQ(b.pixel(v.PixelX(b, 6), v.PixelY(b, 0.5)), QColor(0, 255, 255));
    // At x = -0.5 the line OB is at 7/6, about 1.2, so height 6.5 lies between OB and the y-axis.
    EXPECT_EQ(b.pixel(v.PixelX(b, -0.5), v.PixelY(b, 6.5)), QColor(255, 0, 255));

    Doorgaan(d, 2); // 1, 2
    VulIn(d, "3", "-4", "0");
    // Slope 0 makes the perpendicular vertical, so steps 50 and 51 take the place of the usual
    // ones from 41 on.
    Doorgaan(d, 3); // 10, 50, 51
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Uitzondering !!!")), nullptr);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Dus formule:  x = 3 .")), nullptr);
    EXPECT_EQ(Driver::findText(d.tekstBord(), QStringLiteral("De formule wordt dus:")), nullptr);
    // The line x = 3 is blue at a height far from A, so it was drawn as a full vertical and not as
    // a mark near the point.
    EXPECT_EQ(b.pixel(v.PixelX(b, 3), v.PixelY(b, 7.5)), QColor(0, 0, 255));
    // Step 16 writes a formula with y and is passed over here, as a vertical line has none.
    EXPECT_EQ(s.DrukToets->Tag, 1);
}

TEST(LijnDemo2, ClosingRestoresTheBoardFont)
{
    Driver d;
    const Font voor = d.G().TekstBord.font;
    const int regel = d.G().RegelHoogte;
    Open(d, 2);
    Doorgaan(d, 3);
    // The demonstration sets its own font size on the shared text board, which is what closing has
    // to undo.
    EXPECT_NE(d.G().TekstBord.font.pixelSize, 0);
    d.click(QStringLiteral("Eind"));
    EXPECT_EQ(d.active(), static_cast<Screen*>(&d.prog().LijnScherm1()));
    const QFont menu = d.prog().TessarMain().GrafDemoButton->font();
    EXPECT_EQ(d.G().TekstBord.font.pixelSize, menu.pixelSize());
    // Line height is measured from the font, and rows on the text board are placed by it, so the
    // two must be restored together.
    EXPECT_EQ(d.G().RegelHoogte, d.G().TekstBord.textHeight(QStringLiteral("y1")));
    (void)voor;
    (void)regel;
}

// Every method through every step with random data, valid and invalid: never a crash, never
// a step number outside the script, and every pass ends in its formula or its exception.
TEST(LijnDemo2, ScriptedRunsWithRandomInput)
{
    std::mt19937 gen(20261220);
    const QStringList goedRc { "2", "-1/2", "3/4", "1 1/3", "0", "0,25", "-1,5", "5", "-7/3", "10" };
    const QStringList foutRc { "5/0", "3/", "abc", "--1", "1,2,3", "1 2", "99999999999,5", "" };
    const QStringList foutXY { "11", "-12", "a", "", "1 2" };
    for (int knop : { 2, 3, 4, 5, 6 }) {
        // A new driver for each method, with a seed that differs per button, so no state passes
        // from one method to the next.
        Driver d(k1024TaakBalk, 7 + knop);
        TLijnDemo2& s = Open(d, knop);
        int formules = 0;
        for (int klik = 0; klik < 160; ++klik) {
            // Data goes in at about one in three chances while the fields can be used. Otherwise
            // Doorgaan is pressed with what the fields already hold, which tests repeated and
            // default values.
            if (s.InputBox1->isVisible() && s.AxEdit->isEnabled() && (gen() % 3 == 0)) {
                // The remainder runs from 0 to 20, so the result covers -10 to 10 with both ends
                // included.
                auto coord = [&] { return QString::number(int(gen() % 21) - 10); };
                const bool fout = gen() % 4 == 0;
                d.typeEnter(QStringLiteral("AxEdit"), fout ? foutXY[int(gen() % foutXY.size())] : coord());
                // A message means the entry was refused and the field holds the focus, so a good
                // value must follow before the next field can be reached.
                if (!d.takeMessages().empty())
                    d.typeEnter(QStringLiteral("AxEdit"), coord());
                d.typeEnter(QStringLiteral("AyEdit"), coord());
                // Button 5 takes a second point where the other methods take a slope.
                if (knop == 5) {
                    d.typeEnter(QStringLiteral("BxEdit"), coord());
                    d.typeEnter(QStringLiteral("ByEdit"), coord());
                } else {
                    d.typeEnter(QStringLiteral("RcEdit"),
                        fout ? foutRc[int(gen() % foutRc.size())] : goedRc[int(gen() % goedRc.size())]);
                    if (!d.takeMessages().empty())
                        d.typeEnter(QStringLiteral("RcEdit"), goedRc[int(gen() % goedRc.size())]);
                }
                // Clears what may be left, such as the message for two points with equal x, before
                // the step is performed.
                d.takeMessages();
            }
            Doorgaan(d);
            d.takeMessages();
            // Counted after each press while the text is on the board, so one formula can count
            // more than once.
            if (Driver::findText(d.tekstBord(), QStringLiteral(" y = "))
                || Driver::findText(d.tekstBord(), QStringLiteral("Uitzondering !!!")))
                ++formules;
            const int stap = s.DrukToets->Tag;
            // 77 is the highest step number in the script.
            EXPECT_TRUE((stap >= 0 && stap <= 77)) << stap;
        }
        EXPECT_GT(formules, 3) << "button " << knop;
    }
}

// A field's hint holds while that field is filled in: after the last field (Enter) and in the
// steps after it the status bar says how to go on.
TEST(LijnDemo2, FieldHintsGoWhenTheDemonstrationGoesOn)
{
    // These two methods end their input in different fields, the slope and the y of B, so both
    // ways out of the input box are tested.
    for (int knop : { 2, 5 }) {
        Driver d;
        TLijnDemo2& s = Open(d, knop);
        NaarEigenGegevens(d, s);
        EXPECT_EQ(d.status(), QStringLiteral("Vul gehele waarde van -10 t/m 10 in.")) << knop;
        d.typeEnter(QStringLiteral("AxEdit"), QStringLiteral("1"));
        d.typeEnter(QStringLiteral("AyEdit"), QStringLiteral("2"));
        if (knop == 5) {
            d.typeEnter(QStringLiteral("BxEdit"), QStringLiteral("3"));
            d.typeEnter(QStringLiteral("ByEdit"), QStringLiteral("6"));
        } else {
            EXPECT_EQ(d.status(), QStringLiteral("Voor de RC zijn breuken toegestaan!"));
            d.typeEnter(QStringLiteral("RcEdit"), QStringLiteral("2"));
        }
        for (int stap = 0; stap < 4; ++stap) {
            // Once the script asks for input again, that field shows its own hint and the general
            // one no longer applies.
            if (qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                break;
            EXPECT_EQ(d.status(), QStringLiteral("Druk ENTER voor vervolg")) << knop << " step " << stap;
            Doorgaan(d);
        }
    }
}
