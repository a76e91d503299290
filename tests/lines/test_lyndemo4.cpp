/*
 * Plays the line bundle demonstration through its screen, with a fixed point (button 7) or a fixed
 * direction (button 8), and checks formulas, drawn lines, focus and messages. DrukToets->Tag holds
 * the step that comes next, so the tests read from it where the demonstration stands. A pass takes
 * the first values, then the slope or point, and ends with the formulas of steps 11 and 12.
 * DrukToets then hides and the buttons for a variation appear. A variation goes back to step 11,
 * so two Doorgaan presses must follow it before the next one.
 */
#include "lines/Lijnen1.h"
#include "lines/Lyndemo4.h"
#include "support/Demonstratie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <random>

using namespace tessar;
using namespace tessar::test;

namespace {

// Button 7 gives the bundle through a fixed point, button 8 the bundle with a fixed direction.
// Both modes run in the same TLijnDemo4 object, so the caller must use the fields that belong to
// the chosen mode.
TLijnDemo4& Open(Driver& d, int knop)
{
    KiesDemonstratie(d, knop);
    return d.prog().LijnDemo4();
}

// Fixed point: A and the slope typed, up to the worked answer (step 12 done).
void VastPunt(Driver& d, const QString& ax, const QString& ay, const QString& rc)
{
    // Needs a demonstration just opened with button 7, where step 2 is next. That step shows the
    // panel with the two coordinate fields, which must be there before anything is typed.
    Doorgaan(d); // 2
    d.typeEnter(QStringLiteral("AxEdit"), ax);
    d.typeEnter(QStringLiteral("AyEdit"), ay);
    // Enter in AyEdit has already moved the Tag to 5. This press performs that step and opens
    // RCInput for the slope.
    Doorgaan(d); // 5
    d.typeEnter(QStringLiteral("RCInput"), rc); // 9 and 10 at once
    Doorgaan(d, 2); // 11, 12
}

} // namespace

// One worked case in the order of the steps, where each check builds on the state left by the ones
// before. A ( 2 , -3 ) with slope 1/2 gives y = 1/2 ( x - 2 ) - 3, and 1/2 * -2 - 3 = -4 turns
// that into y = 1/2 x - 4.
TEST(LijnDemo4, FixedPointTwoMinusThreeWithAHalf)
{
    Driver d;
    TLijnDemo4& s = Open(d, 7);
    EXPECT_EQ(d.caption(), QStringLiteral("Demonstratie: lijnenbundel door vast punt"));
    EXPECT_EQ(s.DrukToets->Tag, 2);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Je mag zelf de gegevens")), nullptr);
    Doorgaan(d);
    EXPECT_TRUE(s.VastPuntPanel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), s.AxEdit);
    EXPECT_EQ(d.status(), QStringLiteral("Vul gehele waarde van -10 t/m 10 in."));
    d.typeEnter(QStringLiteral("AxEdit"), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), s.AyEdit);
    d.typeEnter(QStringLiteral("AyEdit"), QStringLiteral("-3"));
    EXPECT_EQ(QApplication::focusWidget(), s.DrukToets);
    EXPECT_EQ(s.DrukToets->Tag, 5);
    Doorgaan(d);
    // The point is locked once step 5 is done, so the slope typed next belongs to the A that the
    // fields show.
    EXPECT_FALSE(s.VastPuntPanel->isEnabled());
    EXPECT_TRUE(s.RcInputPanel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), s.RCInput);
    d.typeEnter(QStringLiteral("RCInput"), QStringLiteral("1/2"));
    EXPECT_EQ(s.DrukToets->Tag, 11); // 9 and 10 performed at once
    EXPECT_FALSE(s.RcInputPanel->isVisible());
    // A fraction reaches the board as separate texts for numerator and denominator, so 1/2 is
    // expected as "1" and "2". A whole number or a decimal is one text.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("      rc = ")), (QStringList { "1", "2" }));
    Doorgaan(d);
    EXPECT_EQ(
        Na(d.tekstBord(), QStringLiteral("   y = ")), (QStringList { "1", "2", " ( x ", " - 2) ", " - 3" }));
    Doorgaan(d);
    // The leading spaces tell the formulas apart: three before "y" for the form with A in it, one
    // for the form worked out.
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral(" y = ")), (QStringList { "1", "2", " x - ", "4", " ." }));
    EXPECT_FALSE(s.DrukToets->isVisible());
    EXPECT_TRUE(s.VastPuntGroupBox->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), s.Schoon1Button);
    // The line through A in blue.
    Bitmap& b = d.grafiekBord();
    Vlak& v = d.G().vlak;
    // At x = 6 the line has y = 1/2 * 6 - 4 = -1, so this pixel must lie on it.
    EXPECT_EQ(b.pixel(v.PixelX(b, 6), v.PixelY(b, -1)), QColor(0, 0, 255));
}

TEST(LijnDemo4, FixedPointWithADecimalAndWithSlopeZero)
{
    {
        // A slope typed as a decimal is not turned into a fraction, and its point becomes a comma.
        // With A ( -1 , 2 ) the constant is 0,25 * 1 + 2 = 2,25.
        Driver d;
        Open(d, 7);
        VastPunt(d, "-1", "2", "0.25");
        EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("   y = ")).mid(0, 4),
            (QStringList { "0,25", " ( x ", " + 1) ", " + 2" }));
        EXPECT_EQ(Na(d.tekstBord(), QStringLiteral(" y = ")), (QStringList { "0,25 x + 2,25", " ." }));
    }
    {
        Driver d;
        Open(d, 7);
        // With slope 0 the term with x drops out, so both formulas start with the y of A, which is
        // -4.
        VastPunt(d, "3", "-4", "0");
        EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("   y = ")).mid(0, 1), QStringList { " -4" });
        EXPECT_EQ(Na(d.tekstBord(), QStringLiteral(" y = ")), (QStringList { " -4", " ." }));
    }
}

// The size of a step depends on the slope. Below 2 it is 1/5, so 1/2 becomes 7/10 and 9/5 becomes
// 2. From 2 on it is 1 with the result rounded: 5/2 + 1 = 3 1/2 becomes 4, and 5/2 - 1 = 1 1/2
// becomes 2. The slope -2 also takes a whole step, to -3. A decimal keeps two places: 0,333 + 0,2
// is expected as 53/100.
TEST(LijnDemo4, LargerAndSmallerSlopes)
{
    struct Stap {
        const char* start;
        bool groter;
        // Sign, whole part, numerator and denominator: { -1, 3, 0, 1 } is -3 and { 1, 0, 7, 10 }
        // is 7/10.
        TBreuk uit;
    };
    for (const Stap& st : { Stap { "1/2", true, { 1, 0, 7, 10 } }, Stap { "9/5", true, { 1, 2, 0, 1 } },
             Stap { "2", true, { 1, 3, 0, 1 } }, Stap { "5/2", true, { 1, 4, 0, 1 } },
             Stap { "5/2", false, { 1, 2, 0, 1 } }, Stap { "-2", false, { -1, 3, 0, 1 } },
             Stap { "0,333", true, { 1, 0, 53, 100 } } }) {
        Driver d;
        TLijnDemo4& s = Open(d, 7);
        VastPunt(d, "1", "1", QString::fromLatin1(st.start));
        d.click(QString::fromLatin1(st.groter ? "GroterRcButton" : "KleinerRcButton"));
        EXPECT_EQ(s.rcBreuk, st.uit) << st.start;
        // The slope is held both as a fraction and as a real number. A variation has to change the
        // two together, or the formulas and the line would disagree.
        EXPECT_DOUBLE_EQ(s.rc, BreukWaarde(st.uit));
        // The new line is drawn at once; Doorgaan writes its formulas and the choice is back.
        EXPECT_EQ(s.DrukToets->Tag, 11);
        EXPECT_TRUE(s.DrukToets->isVisible());
        Doorgaan(d, 2);
        EXPECT_TRUE(s.VastPuntGroupBox->isVisible());
        EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("Uitwerken geeft dan:")), nullptr);
    }
}

TEST(LijnDemo4, GroterKleinerSequenceKeepsOldLinesInAqua)
{
    Driver d;
    TLijnDemo4& s = Open(d, 7);
    VastPunt(d, "0", "0", "1/2");
    // From 1/2, three steps up give 1 1/10, one down gives 9/10 and six up give 2 1/10. The row
    // passes 1, where a whole part appears, and 15/10, which must come out simplified as 1 1/2.
    const char* volgorde[]
        = { "GroterRcButton", "GroterRcButton", "GroterRcButton", "KleinerRcButton", "GroterRcButton",
              "GroterRcButton", "GroterRcButton", "GroterRcButton", "GroterRcButton", "GroterRcButton" };
    const TBreuk verwacht[] = { { 1, 0, 7, 10 }, { 1, 0, 9, 10 }, { 1, 1, 1, 10 }, { 1, 0, 9, 10 },
        { 1, 1, 1, 10 }, { 1, 1, 3, 10 }, { 1, 1, 1, 2 }, { 1, 1, 7, 10 }, { 1, 1, 9, 10 }, { 1, 2, 1, 10 } };
    for (size_t i = 0; i < std::size(volgorde); ++i) {
        d.click(QString::fromLatin1(volgorde[i]));
        EXPECT_EQ(s.rcBreuk, verwacht[i]) << i;
        // Steps 11 and 12 have to be finished first, because the buttons for the next variation
        // come back with the answer.
        Doorgaan(d, 2);
    }
    d.click(QStringLiteral("GroterRcButton")); // 2 1/10 >= 2: a whole step, rounded
    EXPECT_EQ(s.rcBreuk, (TBreuk { 1, 3, 0, 1 }));
    Doorgaan(d, 2);
    // All lines pass through the origin, so a point away from it belongs to one slope: ( 8 , 4 )
    // to 1/2 and ( 2 , 6 ) to 3. No other line of the sequence can colour these pixels.
    Bitmap& b = d.grafiekBord();
    Vlak& v = d.G().vlak;
    // The first line (slope 1/2) in aqua, the current one (3) in blue.
    EXPECT_EQ(b.pixel(v.PixelX(b, 8), v.PixelY(b, 4)), QColor(0, 255, 255));
    EXPECT_EQ(b.pixel(v.PixelX(b, 2), v.PixelY(b, 6)), QColor(0, 0, 255));

    // Starts a new pass in the same screen: the panel opens again and AxEdit keeps its last value,
    // but the old lines are gone from the plane.
    d.click(QStringLiteral("Schoon1Button"));
    EXPECT_TRUE(s.VastPuntPanel->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), s.AxEdit);
    EXPECT_EQ(s.AxEdit->text(), QStringLiteral("0"));
    EXPECT_NE(b.pixel(v.PixelX(b, 8), v.PixelY(b, 4)), QColor(0, 255, 255));
}

// Here the slope comes first and stays, while the point is typed after it and then moved by the
// four direction buttons.
TEST(LijnDemo4, FixedDirectionMovesThePoint)
{
    Driver d;
    TLijnDemo4& s = Open(d, 8);
    EXPECT_EQ(d.caption(), QStringLiteral("Demonstratie: lijnenbundel met vaste richting"));
    Doorgaan(d); // 2
    EXPECT_TRUE(s.VastRCPanel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), s.RcEdit);
    d.typeEnter(QStringLiteral("RcEdit"), QStringLiteral("-1/3"));
    EXPECT_EQ(QApplication::focusWidget(), s.DrukToets);
    Doorgaan(d); // 5
    EXPECT_EQ(QApplication::focusWidget(), s.AxInput);
    d.typeEnter(QStringLiteral("AxInput"), QStringLiteral("10"));
    d.typeEnter(QStringLiteral("AyInput"), QStringLiteral("1")); // Enter in the last field: 9+10
    EXPECT_EQ(QApplication::focusWidget(), s.DrukToets);
    EXPECT_EQ(s.DrukToets->Tag, 11);
    Doorgaan(d, 2); // 11, 12
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral(" Door punt A ( 10 , 1 ) :")), nullptr);
    EXPECT_TRUE(s.VastRCGroupBox->isVisible());
    // A click moves the point by 1 and may carry it beyond 10: ten clicks from x = 10 reach 20.
    for (int i = 0; i < 10; ++i) {
        d.click(QStringLiteral("RechtsButton"));
        Doorgaan(d, 2);
    }
    EXPECT_EQ(s.Ax, 20);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral(" Door punt A ( 20 , 1 ) :")), nullptr);
    // Down, left, up and up take ( 20 , 1 ) through ( 20 , 0 ), ( 19 , 0 ) and ( 19 , 1 ) to ( 19
    // , 2 ).
    for (const char* knop : { "OnderButton", "LinksButton", "BovenButton", "BovenButton" }) {
        d.click(QString::fromLatin1(knop));
        Doorgaan(d, 2);
    }
    EXPECT_EQ(s.Ax, 19);
    EXPECT_EQ(s.Ay, 2);
    EXPECT_EQ(Na(d.tekstBord(), QStringLiteral("   y = ")).mid(0, 5),
        (QStringList { "-", "1", "3", " ( x ", " - 19) " }));
    // The line y = -1/3 (x - 19) + 2 still crosses the window.
    Bitmap& b = d.grafiekBord();
    Vlak& v = d.G().vlak;
    // At x = 1 the line has y = -1/3 * (1 - 19) + 2 = 8.
    EXPECT_EQ(b.pixel(v.PixelX(b, 1), v.PixelY(b, 8)), QColor(0, 0, 255));
    d.click(QStringLiteral("HelpButton"));
    EXPECT_EQ(d.active()->Tag, 4);
}

TEST(LijnDemo4, FieldsRefuseBadInput)
{
    Driver d;
    TLijnDemo4& s = Open(d, 7);
    Doorgaan(d);
    // No Enter here: the comma is refused during typing, with a warning instead of the message for
    // a wrong value.
    d.type(QStringLiteral("AxEdit"), QStringLiteral(","));
    auto m = d.takeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].soort, MessageKind::Warning);
    EXPECT_EQ(m[0].tekst, QStringLiteral("Alleen gehele getallen!"));
    // 11 is a number outside the range and x is no number at all. The second gets an explanation
    // of what the field takes, the first has none, and both leave the focus in the field.
    for (const auto& [tekst, bericht] :
        { std::pair { "11", "Waarde tussen -10 en 10!" }, std::pair { "x", "Foutieve invoer!" } }) {
        d.typeEnter(QStringLiteral("AxEdit"), QString::fromLatin1(tekst));
        m = d.takeMessages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].tekst, QString::fromLatin1(bericht));
        EXPECT_EQ(
            m[0].uitleg, m[0].tekst == QLatin1String("Foutieve invoer!") ? kUitlegCoordinaat : QString());
        EXPECT_EQ(QApplication::focusWidget(), s.AxEdit);
    }
    d.typeEnter(QStringLiteral("AxEdit"), QStringLiteral("1"));
    d.typeEnter(QStringLiteral("AyEdit"), QStringLiteral("1"));
    Doorgaan(d);
    // A zero denominator, a missing one, letters and a number too large for a 32-bit int are
    // refused alike. The Tag stays at 9, which shows that no step was made with such a slope.
    for (const char* fout : { "5/0", "3/", "abc", "99999999999,5" }) {
        d.typeEnter(QStringLiteral("RCInput"), QString::fromLatin1(fout));
        m = d.takeMessages();
        ASSERT_EQ(m.size(), 1u) << fout;
        EXPECT_EQ(m[0].tekst, QStringLiteral("Foutieve invoer!"));
        EXPECT_EQ(m[0].uitleg, kUitlegGetal);
        EXPECT_EQ(QApplication::focusWidget(), s.RCInput);
        EXPECT_EQ(s.DrukToets->Tag, 9);
    }
}

// Both modes, many passes with random valid and invalid data and random variations.
TEST(LijnDemo4, ScriptedRunsWithRandomInput)
{
    // The fixed seed makes a failing run repeatable.
    std::mt19937 gen(99);
    const QStringList rcs { "1/2", "-2", "0", "0,333", "7/3", "-1 1/5", "3", "5/0", "x", "1,9", "2147483647",
        "-1/2000000000" };
    for (int knop : { 7, 8 }) {
        Driver d(k1024TaakBalk, 3);
        TLijnDemo4& s = Open(d, knop);
        int antwoorden = 0;
        // The first pass starts with Doorgaan, the later ones with the button that clears the
        // plane, so they run on the state that earlier variations left behind.
        for (int pass = 0; pass < 8; ++pass) {
            if (pass > 0)
                d.click(knop == 7 ? QStringLiteral("Schoon1Button") : QStringLiteral("Schoon2Button"));
            else
                Doorgaan(d);
            auto punt = [&](const char* x, const char* y) {
                for (const char* veld : { x, y }) {
                    // Gives -12 to 12, so 11 and 12 of either sign are refused now and then. The
                    // second try stays within -10 to 10 and must be accepted for the pass to go
                    // on.
                    d.typeEnter(QString::fromLatin1(veld), QString::number(int(gen() % 25) - 12));
                    if (!d.takeMessages().empty())
                        d.typeEnter(QString::fromLatin1(veld), QString::number(int(gen() % 21) - 10));
                }
            };
            auto helling = [&](const char* veld) {
                // Texts such as 5/0 and x are refused and then replaced by 1/3.
                d.typeEnter(QString::fromLatin1(veld), rcs[int(gen() % rcs.size())]);
                if (!d.takeMessages().empty())
                    d.typeEnter(QString::fromLatin1(veld), QStringLiteral("1/3"));
            };
            if (knop == 7) {
                punt("AxEdit", "AyEdit");
                Doorgaan(d);
                helling("RCInput");
            } else {
                helling("RcEdit");
                Doorgaan(d);
                punt("AxInput", "AyInput");
            }
            Doorgaan(d, 2);
            // Stops the test at once, since the variation buttons below can be clicked only when
            // the answer is complete.
            ASSERT_TRUE(s.DrukToets->isHidden()) << "pass " << pass << " step " << s.DrukToets->Tag;
            ++antwoorden;
            const QStringList knoppen = knop == 7
                ? QStringList { "GroterRcButton", "KleinerRcButton" }
                : QStringList { "RechtsButton", "LinksButton", "BovenButton", "OnderButton" };
            // Zero to five variations, so a pass without one occurs too.
            for (int v = int(gen() % 6); v > 0; --v) {
                d.click(knoppen[int(gen() % knoppen.size())]);
                Doorgaan(d, 2);
                ASSERT_TRUE(s.DrukToets->isHidden());
            }
            EXPECT_TRUE(std::isfinite(s.rc));
        }
        EXPECT_EQ(antwoorden, 8);
    }
}

// Leaving the slope field with a click on Doorgaan performs the step once: the click itself makes
// no second one. Enter on Doorgaan performs a step as a click does.
TEST(LijnDemo4, LeavingTheSlopeForDoorgaanStepsOnce)
{
    Driver d;
    TLijnDemo4& s = Open(d, 7);
    Doorgaan(d);
    d.typeEnter(QStringLiteral("AxEdit"), QStringLiteral("2"));
    d.typeEnter(QStringLiteral("AyEdit"), QStringLiteral("1"));
    Doorgaan(d);
    // Typed without Enter, so the slope has not been taken yet. The press on Doorgaan makes the
    // field lose the focus, which performs steps 9 and 10 and brings the Tag to 11. The text of
    // step 11 must still be absent then.
    d.type(QStringLiteral("RCInput"), QStringLiteral("3/4"));
    Doorgaan(d);
    EXPECT_EQ(s.DrukToets->Tag, 11);
    EXPECT_EQ(Driver::findText(d.tekstBord(), QStringLiteral("De Schuifformule wordt :")), nullptr);
    QTest::keyClick(s.DrukToets, Qt::Key_Return);
    EXPECT_EQ(s.DrukToets->Tag, 12);
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("De Schuifformule wordt :")), nullptr);
}
