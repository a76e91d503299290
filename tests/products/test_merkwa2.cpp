// The products practice and test screen worked through the driver: selection, the texts of
// seeded items, the echoes, the decision, the points and refused input.

#include "ProdSessie.h"

#include "app/Tessarmain.h"

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::test;

namespace {

const QColor kTestBlauw(0, 0, 255);

} // namespace

TEST(ProdScherm2, PracticeAndTestSelection)
{
    Driver d;
    d.click("KwadOefenButton");
    auto& s = d.prog().ProdScherm2();
    ASSERT_EQ(d.active(), &s);
    EXPECT_EQ(d.caption(), QStringLiteral("Kwadraten: Oefenen "));
    EXPECT_EQ(s.KeuzeBox->title(), QStringLiteral("Oefenen  « Thema-Selectie »"));
    EXPECT_EQ(s.NivoBox->itemCount(), 2);
    EXPECT_EQ(s.NivoBox->button(0)->text(), QStringLiteral(" Durver"));
    EXPECT_EQ(s.NivoBox->button(1)->text(), QStringLiteral(" Prof !!"));
    EXPECT_EQ(s.KeuzeBox->findChildren<QCheckBox*>().size(), 6);
    EXPECT_EQ(d.find<QCheckBox>("CheckBox5")->text(), QStringLiteral(" Cirkel snijden met lijn"));
    EXPECT_EQ(s.VormLabels[1]->text(), QStringLiteral("a² + .. a + .. =  ?"));
    EXPECT_EQ(s.GevraagdLabels[2]->text(), QStringLiteral("x"));
    EXPECT_FALSE(s.StartButton->isEnabled());
    d.click("CheckBox3");
    EXPECT_TRUE(s.StartButton->isEnabled());
    d.click("Eind");
    ASSERT_EQ(d.active(), static_cast<Screen*>(&d.prog().TessarMain()));

    d.click("KwadTestButton");
    EXPECT_EQ(d.caption(), QStringLiteral("Kwadraten: Test "));
    EXPECT_EQ(s.KeuzeBox->title(), QStringLiteral("Kwadraat-Test « Thema-Selectie »"));
    EXPECT_NE(Driver::findText(d.tekstBord(), QStringLiteral("minstens drie thema's")), nullptr);
    // A test opens with the six themes ticked, so the clicks below take themes away: 6 - 3 = 3 is
    // still enough, and the fourth click leaves two.
    EXPECT_TRUE(s.StartButton->isEnabled());
    d.click("CheckBox1");
    d.click("CheckBox2");
    d.click("CheckBox3");
    EXPECT_TRUE(s.StartButton->isEnabled()) << "three themes are enough for a test";
    d.click("CheckBox4");
    EXPECT_FALSE(s.StartButton->isEnabled());
}

struct TekstGeval {
    const char* naam;
    int thema;
    int niveau;
    // Used twice: to search for a seed, and to check that the screen drew what that seed promises.
    std::function<bool(const TProdVragen&)> item;
    std::vector<const char*> teksten;
};

class SeededTexts : public ::testing::TestWithParam<TekstGeval> { };

TEST_P(SeededTexts, AppearAsWritten)
{
    const TekstGeval& g = GetParam();
    // The seed is found with a separate random source and store, so the session shows the same
    // item only if the screen makes the same first draw.
    ProdSessie sessie(SeedVoor(g.thema, g.niveau, g.item), { g.thema }, g.niveau);
    ASSERT_TRUE(g.item(sessie.v())) << "the screen drew another item than the store";
    for (const char* t : g.teksten)
        EXPECT_TRUE(sessie.toont(QString::fromUtf8(t)))
            << t << "\n"
            << sessie.d->texts(sessie.G().TekstBord).join('\n').toStdString();
    const TextEntry* kop = Driver::findText(sessie.G().TekstBord, QStringLiteral("Gegeven:"));
    ASSERT_NE(kop, nullptr);
    EXPECT_EQ(kop->colour, kTestBlauw);
    EXPECT_TRUE(kop->bold);
    // The heading stands a quarter of a row below the top, so its height follows the row height,
    // while the left margin is a fixed 10 pixels.
    EXPECT_EQ(kop->rect.topLeft(), QPoint(10, int(Round(0.25 * sessie.G().RegelHoogte))));
    EXPECT_EQ(sessie.s->InvoerPanel->y(), 360);
    EXPECT_TRUE(sessie.s->InvoerVeld->hasFocus());
    EXPECT_EQ(sessie.s->InvoerVeld->text(), QStringLiteral("0"));
    // In the caption Item is followed by the number of the theme, not by a count of items.
    EXPECT_EQ(
        sessie.d->caption(), QStringLiteral("Kwadraten: Oefenen    (Item: %1  Poging: 1)").arg(g.thema));
}

// The expected lines follow from the drawn numbers. For the parabola with h -2, p 1 and q 3, (x +
// 2)² less (x - 1)(x - 3) leaves 8x + 1. The hyperbola with h 2 has the line y = x - 2, and (5 -
// 2) · (5 - 2) = 9. Terms with 0 are left out: 0 and -4 give a² - 4a, 3 and -3 give a² - 9.
INSTANTIATE_TEST_SUITE_P(Items, SeededTexts,
    ::testing::Values(TekstGeval { "uitwerken_product", 1, 1, [](auto& v) { return Paar(v, 3, -5); },
                          { " a + 3  bij  a - 5", "(a + 3)·(a - 5)", " = a ² + .... ·a + .....", "a ² + ",
                              ".....", " ·a + ....." } },
        TekstGeval { "uitwerken_kwadraat", 1, 1, [](auto& v) { return Paar(v, 4, 4); }, { "(a + 4) ² =" } },
        TekstGeval { "ontbinden", 2, 1, [](auto& v) { return Paar(v, 2, 3); },
            { "a ² + 5a + 6", "= ( a + .... ) · ( a + .... )", "Wat zijn de afmetingen ?" } },
        TekstGeval { "ontbinden_nul", 2, 1, [](auto& v) { return Paar(v, 0, -4); }, { "a ² - 4a" } },
        TekstGeval { "ontbinden_verschil", 2, 1, [](auto& v) { return Paar(v, 3, -3); }, { "a² - 9" } },
        TekstGeval { "rechthoek", 3, 1, [](auto& v) { return Paar(v, 5, -3); },
            { "blauwe rechthoek is 15", "x · (x + 2 ) = 15", " Hoe groot is x ?" } },
        TekstGeval { "rechthoek_prof", 3, 2, [](auto& v) { return Paar(v, 5, -3) && v.PlusR == 4; },
            { "(x + 4 ) · (x + 6 ) = 15" } },
        TekstGeval { "parabool", 4, 1, [](auto& v) { return Paar(v, 2, -3); },
            { "Parabool :", "y  =  x ²", "Lijn:  y =  - x + 6", "Welke x-coördinaten" } },
        TekstGeval { "parabool_prof", 4, 2, [](auto& v) { return v.VerschuivingH == -2 && Paar(v, 1, 3); },
            { "y  =  (x + 2 ) ²", "Lijn:  y =  8 x + 1" } },
        TekstGeval { "cirkel", 5, 1,
            [](auto& v) { return v.MiddenA == 1 && v.MiddenB == 7 && v.GetalP == -1 && v.PuntT == 4; },
            { "Cirkel :", "( x - 1 ) ² + ( y - 7 ) ² = 13", "Lijn:  y =  4" } },
        TekstGeval { "hyperbool", 6, 2, [](auto& v) { return v.VerschuivingH == 2 && Paar(v, 5, -1); },
            { "Hyperbool :", "(x - 2 ) · y = 9", "Lijn:  y =   x - 2" } }),
    [](const auto& info) { return std::string(info.param.naam); });

// The item 3 and -5 asks for the sum -2 first and the product -15 second.
TEST(ProdScherm2, Theme1EchoesFirstInputZeroAndJudgesInOrder)
{
    ProdSessie sessie(SeedVoor(1, 1, [](auto& v) { return Paar(v, 3, -5); }), { 1 }, 1);
    EXPECT_EQ(sessie.prompt(), QStringLiteral("De eerste .... ="));
    // 0 is a real answer here, though the field also starts at 0: the echo must write it as - 0a
    // and not leave dots.
    sessie.antwoord(0);
    EXPECT_TRUE(sessie.toont(QStringLiteral("Ingegeven:  a ² - 0a + ....")));
    EXPECT_EQ(sessie.rij(10), QStringLiteral("a ² + ..... ·a + ......"));
    EXPECT_EQ(sessie.prompt(), QStringLiteral("De tweede .... ="));
    EXPECT_TRUE(sessie.s->TerugButton->isVisible());
    EXPECT_EQ(sessie.s->InvoerPanel->y(), 412);
    // One number of the two is not judged, so the attempt still counts as the first.
    EXPECT_EQ(sessie.G().Poging, 1);

    sessie.antwoord(0);
    EXPECT_EQ(sessie.rij(12), QStringLiteral("Ingegeven: a ² - 0a - 0         "));
    EXPECT_EQ(sessie.rij(10), QStringLiteral("a ² + ..... ·a + ......"));
    EXPECT_TRUE(sessie.toont(QStringLiteral("Jammer! Tweede poging!")));
    EXPECT_FALSE(sessie.s->TerugButton->isVisible());
    EXPECT_EQ(sessie.G().Poging, 2);

    // The constant first and the coefficient second is wrong: theme 1 keeps the order.
    sessie.d->click("ContinueButton");
    EXPECT_EQ(sessie.d->caption(), QStringLiteral("Kwadraten: Oefenen    (Item: 1  Poging: 2)"));
    sessie.antwoord(-15);
    sessie.antwoord(-2);
    EXPECT_TRUE(sessie.toont(QStringLiteral("Ingegeven: a ² - 15a - 2         ")));
    EXPECT_TRUE(sessie.toont(QStringLiteral("Jammer !")));
    EXPECT_TRUE(sessie.toont(QStringLiteral("Het was: a ² - 2a - 15")));
    // No points, one item finished: the count after uit goes up when an item is closed, here by
    // the second wrong attempt.
    EXPECT_EQ(sessie.score(), QStringLiteral("000 uit 001"));
    const TextEntry* oordeel = Driver::findText(sessie.G().TekstBord, QStringLiteral("Jammer !"));
    const int rh = sessie.G().RegelHoogte;
    // Row and offset are rounded separately and then added, which can differ by a pixel from
    // rounding 13.75 rows in one go.
    EXPECT_EQ(oordeel->rect.y(), int(Round(12.0 * rh) + Round(1.75 * rh)));
    EXPECT_EQ(Driver::findText(sessie.G().TekstBord, QStringLiteral("Het was: a ² - 2a - 15"))->rect.y(),
        oordeel->rect.y() + int(Round(1.7 * rh)));
}

// 3 and -3 have the sum 0, so the worked answer must drop the term of a and read a ² - 9.
TEST(ProdScherm2, Theme1WorkedAnswerWithoutTermOfA)
{
    ProdSessie sessie(SeedVoor(1, 1, [](auto& v) { return Paar(v, 3, -3); }), { 1 }, 1);
    sessie.antwoord(0);
    sessie.antwoord(-9);
    EXPECT_TRUE(sessie.toont(QStringLiteral("GOED !")));
    EXPECT_TRUE(sessie.toont(QStringLiteral("Het was: a ² - 9")));
    EXPECT_EQ(sessie.score(), QStringLiteral("002 uit 001"));
}

// A zero answer typed with a minus sign is the same zero: right at the first attempt.
TEST(ProdScherm2, MinusZeroIsZero)
{
    ProdSessie sessie(SeedVoor(1, 2, [](auto& v) { return Paar(v, 4, -4); }), { 1 }, 2);
    sessie.antwoord(QStringLiteral("-0"));
    sessie.antwoord(-16);
    EXPECT_TRUE(sessie.d->messages().empty());
    EXPECT_TRUE(sessie.toont(QStringLiteral("GOED !")));
    // 4 and -4 ask for 0 and -16; level 2 at the first attempt is worth 4 points, twice the level
    // 1 score.
    EXPECT_EQ(sessie.score(), QStringLiteral("004 uit 001"));
}

// One answer of two numbers in typed order, with the verdict it must get.
struct VolgordeGeval {
    const char* naam;
    int thema;
    int niveau;
    std::function<bool(const TProdVragen&)> item;
    int eerste;
    int tweede;
    bool goed;
    const char* echo; // a text of the echo after both inputs
    const char* uitwerking;
};

class EitherOrder : public ::testing::TestWithParam<VolgordeGeval> { };

TEST_P(EitherOrder, IsJudged)
{
    const VolgordeGeval& g = GetParam();
    ProdSessie sessie(SeedVoor(g.thema, g.niveau, g.item), { g.thema }, g.niveau);
    sessie.antwoord(g.eerste);
    sessie.antwoord(g.tweede);
    EXPECT_TRUE(sessie.toont(QString::fromUtf8(g.echo)))
        << sessie.d->texts(sessie.G().TekstBord).join('\n').toStdString();
    EXPECT_EQ(sessie.toont(QStringLiteral("GOED !")), g.goed);
    EXPECT_EQ(sessie.toont(QStringLiteral("Jammer! Tweede poging!")), !g.goed);
    EXPECT_EQ(sessie.toont(QString::fromUtf8(g.uitwerking)), g.goed);
}

// Theme 1 asks for sum and product, so 6 and 5 instead of 5 and 6 is wrong. In the other themes
// here the numbers are interchangeable, yet the worked answer keeps the stored order: typing 3 and
// -1 for the circle gives -1 en 3. One right number is not enough, as -4 with -2 shows for the
// item -4 and 2. Twice 0 is wrong for a touching line, because the rules of theme 4 bar p and q
// both being 0.
INSTANTIATE_TEST_SUITE_P(Themes, EitherOrder,
    ::testing::Values(VolgordeGeval { "uitwerken_in_volgorde", 1, 1, [](auto& v) { return Paar(v, 2, 3); }, 5,
                          6, true, "Ingegeven: a ² + 5a + 6         ", "Het was: a ² + 5a + 6" },
        VolgordeGeval { "uitwerken_omgekeerd", 1, 1, [](auto& v) { return Paar(v, 2, 3); }, 6, 5, false,
            "Ingegeven: a ² + 6a + 5         ", "" },
        VolgordeGeval { "ontbinden_ene_volgorde", 2, 1, [](auto& v) { return Paar(v, 2, 3); }, 2, 3, true,
            "Ingegeven:  (a + 2) · (a + 3)          ", "Het was:  (a + 2) · ( a + 3)" },
        VolgordeGeval { "ontbinden_andere_volgorde", 2, 1, [](auto& v) { return Paar(v, 2, 3); }, 3, 2, true,
            "Ingegeven:  (a + 3) · (a + 2)          ", "Het was:  (a + 2) · ( a + 3)" },
        VolgordeGeval { "ontbinden_nul_eerst", 2, 1, [](auto& v) { return Paar(v, 0, 5); }, 0, 5, true,
            "Ingegeven:  (a - 0) · (a + 5)          ", "Het was: a · ( a + 5)" },
        VolgordeGeval { "ontbinden_nul_laatst", 2, 1, [](auto& v) { return Paar(v, 0, 5); }, 5, 0, true,
            "Ingegeven:  (a + 5) · (a - 0)          ", "Het was: a · ( a + 5)" },
        VolgordeGeval { "ontbinden_fout", 2, 1, [](auto& v) { return Paar(v, -4, 2); }, -4, -2, false,
            "Ingegeven:  (a - 4) · (a - 2)          ", "" },
        VolgordeGeval { "parabool_omgekeerd", 4, 1, [](auto& v) { return Paar(v, 2, -3); }, -3, 2, true,
            "en  2", "Het waren: 2 en -3" },
        VolgordeGeval { "parabool_raakpunt", 4, 2, [](auto& v) { return v.GetalP == v.GetalQ; }, 0, 0, false,
            "en  0", "" },
        VolgordeGeval { "cirkel_omgekeerd", 5, 1,
            [](auto& v) { return v.MiddenA == 1 && v.MiddenB == 7 && v.GetalP == -1 && v.PuntT == 4; }, 3, -1,
            true, "en  -1", "Het waren: -1 en 3" },
        VolgordeGeval { "hyperbool_omgekeerd", 6, 2,
            [](auto& v) { return v.VerschuivingH == 2 && Paar(v, 5, -1); }, -1, 5, true, "en  5",
            "Het waren: 5 en -1" }),
    [](const auto& info) { return std::string(info.param.naam); });

// Where the line touches the parabola p equals q, and the one x has to be typed twice: the second
// question is asked all the same.
TEST(ProdScherm2, TouchingLineIsTheSameNumberTwice)
{
    ProdSessie sessie(SeedVoor(4, 2, [](auto& v) { return v.GetalP == v.GetalQ; }), { 4 }, 2);
    const int p = sessie.v().GetalP;
    sessie.antwoord(p);
    EXPECT_EQ(sessie.prompt(), QStringLiteral("De andere x:"));
    sessie.antwoord(p);
    EXPECT_TRUE(sessie.toont(QStringLiteral("GOED !")));
    EXPECT_EQ(sessie.score(), QStringLiteral("004 uit 001"));
}

TEST(ProdScherm2, IntersectionEchoContinuesOnTheFirstRow)
{
    ProdSessie sessie(SeedVoor(4, 1, [](auto& v) { return Paar(v, 2, -3); }), { 4 }, 1);
    sessie.antwoord(QStringLiteral(" -3"));
    EXPECT_EQ(sessie.rij(12), QStringLiteral("Ingegeven:   -3  "));
    sessie.antwoord(2);
    // The second number is added to the row of the first; rij joins the pieces by their left edge,
    // so the order on screen is checked as well.
    EXPECT_EQ(sessie.rij(12), QStringLiteral("Ingegeven:   -3  en  2"));
}

TEST(ProdScherm2, Theme3OtherRootIsWrongAndPointsAtLevel2)
{
    // Asks for an item with r above 0 whose answer -q - r is not positive, for example p 5, q -3,
    // r 4 with x = -1 and sides 3 and 5.
    ProdSessie sessie(
        SeedVoor(3, 2, [](auto& v) { return v.PlusR > 0 && -v.GetalQ - v.PlusR <= 0; }), { 3 }, 2);
    // A copy, not a reference: it must keep the first item's numbers to compare with after
    // Doorgaan.
    const TProdVragen v = sessie.v();
    EXPECT_EQ(sessie.prompt(), QStringLiteral("   x ="));
    // This root satisfies the equation as well but makes both sides negative: with p 5, q -3, r 4
    // and s 6 it is x = -9, and (-5) · (-3) = 15. A length cannot be negative, so it counts as
    // wrong.
    sessie.antwoord(-v.GetalP - v.PlusR); // the other root of the equation
    EXPECT_EQ(sessie.rij(12), QStringLiteral("Ingegeven:  %1  ").arg(-v.GetalP - v.PlusR));
    EXPECT_TRUE(sessie.toont(QStringLiteral("Jammer! Tweede poging!")));
    // A first wrong attempt does not close the item, so neither number moves.
    EXPECT_EQ(sessie.score(), QStringLiteral("000 uit 000"));

    // Doorgaan presents the same item again: same numbers, same figure.
    const QImage figuur = sessie.G().GrafiekBord.image();
    sessie.d->click("ContinueButton");
    EXPECT_EQ(sessie.v().GetalP, v.GetalP);
    EXPECT_EQ(sessie.v().GetalQ, v.GetalQ);
    EXPECT_EQ(sessie.G().GrafiekBord.image(), figuur);
    EXPECT_FALSE(sessie.toont(QStringLiteral("Jammer! Tweede poging!")));
    sessie.antwoord(-v.GetalQ - v.PlusR);
    EXPECT_TRUE(sessie.toont(QStringLiteral("GOED !")));
    EXPECT_TRUE(sessie.toont(QStringLiteral("Het was: %1").arg(-v.GetalQ - v.PlusR)));
    EXPECT_EQ(sessie.score(), QStringLiteral("002 uit 001")) << "level 2, second attempt";

    sessie.d->click("ContinueButton");
    // The next item is whatever the seed brings, so its answer is worked out from the store; 2 + 4
    // makes 6.
    sessie.antwoord(-sessie.v().GetalQ - sessie.v().PlusR);
    EXPECT_EQ(sessie.score(), QStringLiteral("006 uit 002")) << "level 2, first attempt";
}

TEST(ProdScherm2, RefusesWhatIsNoWholeNumber)
{
    ProdSessie sessie(SeedVoor(3, 1, [](auto& v) { return Paar(v, 5, -3); }), { 3 }, 1);
    // Refused in turn: a decimal number, a fraction, an empty field, a letter, a blank behind the
    // number and a number too large for 32 bits.
    for (const char* tekst : { "2.5", "3/1", "", "x", "3 ", "99999999999" }) {
        SCOPED_TRACE(tekst);
        // Typed and entered in two steps, because the point turns into a comma while typing and
        // that is looked at before Enter.
        sessie.d->type("InvoerVeld", QString::fromUtf8(tekst));
        if (QByteArray(tekst) == "2.5")
            EXPECT_EQ(sessie.s->InvoerVeld->text(), QStringLiteral("2,5"));
        sessie.d->enter("InvoerVeld");
        // The messages are taken out in each round, otherwise those of earlier inputs would add up
        // and the count of one would fail.
        const auto berichten = sessie.d->takeMessages();
        ASSERT_EQ(berichten.size(), 1u);
        EXPECT_EQ(berichten[0].soort, MessageKind::Error);
        EXPECT_EQ(berichten[0].tekst, QStringLiteral("Foutieve invoer!"));
        EXPECT_EQ(berichten[0].uitleg, kUitlegGeheel);
        EXPECT_TRUE(sessie.s->InvoerPanel->isVisible());
        EXPECT_TRUE(sessie.s->InvoerVeld->hasFocus());
        EXPECT_EQ(sessie.G().Poging, 1);
        EXPECT_FALSE(sessie.toont(QStringLiteral("Ingegeven:  ")));
    }
    // The platform's whole-number syntax: leading blanks, a sign, or '$' and hexadecimal digits.
    sessie.antwoord(QStringLiteral("  +$3"));
    // $3 is hexadecimal 3, and with a plus sign and blanks in front it still equals the answer -q
    // = 3.
    EXPECT_TRUE(sessie.d->takeMessages().empty());
    EXPECT_TRUE(sessie.toont(QStringLiteral("GOED !")));
}

TEST(ProdScherm2, TerugButtonAsksTheFirstNumberAgain)
{
    ProdSessie sessie(SeedVoor(2, 1, [](auto& v) { return Paar(v, 2, 3); }), { 2 }, 1);
    sessie.antwoord(7);
    EXPECT_TRUE(sessie.toont(QStringLiteral("Ingegeven:  (a + 7) · (a + ....)")));
    EXPECT_EQ(sessie.rij(10), QStringLiteral("( a + .... ) · ( a + .... )"));
    const QImage figuur = sessie.G().GrafiekBord.image();
    sessie.d->type("InvoerVeld", QStringLiteral("1,5")); // not judged: the field is left towards TerugButton
    sessie.d->click("TerugButton");
    EXPECT_TRUE(sessie.d->takeMessages().empty());
    EXPECT_EQ(sessie.prompt(), QStringLiteral("De ene .... ="));
    EXPECT_FALSE(sessie.s->TerugButton->isVisible());
    // Going back takes the echo away, while the given expression and the figure stay as they were.
    EXPECT_FALSE(sessie.toont(QStringLiteral("Ingegeven:  (a + 7) · (a + ....)")));
    EXPECT_TRUE(sessie.toont(QStringLiteral("a ² + 5a + 6")));
    EXPECT_EQ(sessie.G().GrafiekBord.image(), figuur);
    EXPECT_EQ(sessie.G().Poging, 1);
    sessie.antwoord(3);
    sessie.antwoord(2);
    EXPECT_TRUE(sessie.toont(QStringLiteral("GOED !")));
    // Full points for a first attempt: using the button has cost nothing.
    EXPECT_EQ(sessie.score(), QStringLiteral("002 uit 001"));
}

TEST(ProdScherm2, ExtremeWholeNumbersAreEchoedAndJudged)
{
    ProdSessie sessie(SeedVoor(1, 1, [](auto& v) { return Paar(v, 2, 3); }), { 1 }, 1);
    // The smallest 32-bit number has no positive counterpart in 32 bits, so the echo cannot get
    // its digits by plain negation and put a minus sign in front.
    sessie.antwoord(QStringLiteral("-2147483648"));
    EXPECT_TRUE(sessie.toont(QStringLiteral("Ingegeven:  a ² - 2147483648a + ....")));
    sessie.antwoord(QStringLiteral("-2147483648"));
    EXPECT_EQ(sessie.rij(12), QStringLiteral("Ingegeven: a ² - 2147483648a - 2147483648         "));
    EXPECT_TRUE(sessie.toont(QStringLiteral("Jammer! Tweede poging!")));
    sessie.d->click("ContinueButton");
    sessie.antwoord(QStringLiteral("2147483647"));
    sessie.antwoord(QStringLiteral("2147483647"));
    EXPECT_TRUE(sessie.toont(QStringLiteral("Jammer !")));
    EXPECT_TRUE(sessie.d->takeMessages().empty());
}

TEST(ProdScherm2, EveryVisitStartsWithNoPairMarked)
{
    ProdSessie sessie(7, { 2 }, 1);
    // A reference this time: it has to show what the screen does to its own store when it is left
    // and opened again.
    const TProdVragen& v = sessie.v();
    ASSERT_TRUE(v.Gebruikt(v.GetalP, v.GetalQ));
    sessie.d->click("Eind"); // back to the selection: the marks stay
    EXPECT_TRUE(v.Gebruikt(v.GetalP, v.GetalQ));
    EXPECT_GT(v.TrekTeller, 0);
    sessie.d->click("Eind"); // back to the menu
    sessie.d->click("KwadOefenButton");
    // Entering from the menu clears counter and marks, where going back to the selection did not.
    EXPECT_EQ(v.TrekTeller, 0);
    EXPECT_FALSE(v.Gebruikt(v.GetalP, v.GetalQ));
}

TEST(ProdScherm2, HelpContextsAndFocusAfterHelp)
{
    ProdSessie sessie(SeedVoor(2, 1, [](auto& v) { return Paar(v, 2, 3); }), { 2 }, 1);
    // An unfinished number: if it were judged on leaving the field, it would be refused with a
    // message.
    sessie.d->type("InvoerVeld", QStringLiteral("2,"));
    sessie.d->click("HelpButton");
    EXPECT_TRUE(sessie.d->takeMessages().empty()) << "leaving the field towards help judges nothing";
    ASSERT_NE(sessie.d->active(), static_cast<Screen*>(sessie.s));
    // Help opens on the context of the moment: 9 while an item is asked, 8 on the theme selection.
    EXPECT_EQ(sessie.d->active()->Tag, 9);
    sessie.d->click("OKButton");
    ASSERT_EQ(sessie.d->active(), static_cast<Screen*>(sessie.s));
    EXPECT_TRUE(sessie.s->InvoerVeld->hasFocus());
    EXPECT_EQ(sessie.G().Poging, 1);
    EXPECT_TRUE(sessie.toont(QStringLiteral("a ² + 5a + 6")));

    sessie.d->click("Eind");
    sessie.d->click("HelpButton");
    EXPECT_EQ(sessie.d->active()->Tag, 8);
    sessie.d->click("OKButton");
}
