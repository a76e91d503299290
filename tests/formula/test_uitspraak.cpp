/*
 * Checks that formulas written as text or built in code are spoken as Dutch words. LeesFormule
 * turns a text into a formula tree or nothing, FormuleWoorden puts a tree into words, and
 * ZegFormule goes from text to words, giving the text back unchanged when it is no formula. One
 * test runs a table of texts through all three, one feeds ZegFormule prose and broken formulas,
 * and the last builds trees by hand to reach cases that written text does not produce in the same
 * way. The tables are constant and the tests share no other state.
 */
#include "math/formula/Formule.h"

#include <gtest/gtest.h>

using namespace tessar;
using namespace tessar::formule;

namespace {

// One row of the table: a written formula and the exact words expected for it. The comparison is
// on the whole string, so a changed space or bracket in the words also counts as a difference.
struct Paar {
    // Spacing is mostly free: "a²" and "a ²" read alike, and so do "1/2" and "1 / 2". Between two
    // numbers a space has meaning, as "1 3/4" is a mixed number. Two whole numbers with a slash
    // form a fraction, not reduced, so "6 / 3" is "zes derde", while "1/x" and "5/0" are read as
    // divisions.
    const char* tekst;
    // In a plain fraction small numerators are words and large ones digits: "11/20" starts with
    // "elf", "21/25" with "21". Denominators are words up to "twintigste" and digits with an
    // ending after that, as in "21ste" and "102de". In a mixed number the numerator stays a digit:
    // "1 en 3 vierde". A product is spoken with "keer" only where its sign is written. An empty
    // string here marks a text that must not be read as a formula.
    const char* woorden;
};

// Formulas as the boards, captions and echoes write them, and how a teacher reads them aloud.
const Paar kParen[] = {
    // Whole numbers, fractions and mixed numbers.
    { "0", "0" },
    { "7", "7" },
    { "-7", "min 7" },
    { "125", "125" },
    { "1/2", "een half" },
    { "3/2", "drie halve" },
    { "-1/2", "min een half" },
    { "2/3", "twee derde" },
    { "1/3", "een derde" },
    { "-1/3", "min een derde" },
    { "3/4", "drie vierde" },
    { "1/4", "een vierde" },
    { "4/5", "vier vijfde" },
    { "5/6", "vijf zesde" },
    { "6/7", "zes zevende" },
    { "3/8", "drie achtste" },
    { "7/9", "zeven negende" },
    { "9/10", "negen tiende" },
    { "1/11", "een elfde" },
    { "5/12", "vijf twaalfde" },
    { "2/13", "twee dertiende" },
    { "3/14", "drie veertiende" },
    { "4/15", "vier vijftiende" },
    { "7/16", "zeven zestiende" },
    { "8/17", "acht zeventiende" },
    { "5/18", "vijf achttiende" },
    { "10/19", "tien negentiende" },
    { "11/20", "elf twintigste" },
    { "1/21", "een 21ste" },
    { "1/25", "een 25ste" },
    { "3/100", "drie 100ste" },
    { "1/102", "een 102de" },
    { "21/25", "21 25ste" },
    { "7/4", "zeven vierde" },
    { "6/4", "zes vierde" },
    { "-7/4", "min zeven vierde" },
    { "1 3/4", "1 en 3 vierde" },
    { "-1 3/4", "min 1 en 3 vierde" },
    { "2 1/2", "2 en 1 half" },
    { "-2 1/2", "min 2 en 1 half" },
    { "2 1/3", "2 en 1 derde" },
    { "3 2/5", "3 en 2 vijfde" },
    { "10 5/8", "10 en 5 achtste" },
    { "-0 1/2", "min een half" },
    // Decimal numbers keep their comma as a word.
    { "0,75", "0 komma 75" },
    { "2,5", "2 komma 5" },
    { "-1,25", "min 1 komma 25" },
    { "12,125", "12 komma 125" },
    // Letters and names.
    { "x", "x" },
    { "a", "a" },
    { "rc", "rc" },
    { "Δy", "Delta y" },
    { "Δx", "Delta x" },
    { "-x", "min x" },
    { "- a", "min a" },
    // Sums and differences.
    { "a + b", "a plus b" },
    { "a - b", "a min b" },
    { "x + 3", "x plus 3" },
    { "x - 3", "x min 3" },
    { "x - a", "x min a" },
    { "a + 8", "a plus 8" },
    { "a - 10", "a min 10" },
    { "a + b + c", "a plus b plus c" },
    { "a - b - c", "a min b min c" },
    { "a - b + c", "a min b plus c" },
    { "-a + b", "min a plus b" },
    { "x + 1/2", "x plus een half" },
    { "x - 2 1/3", "x min 2 en 1 derde" },
    { "a − b", "a min b" },
    { "+3", "3" },
    { "x + -3", "x plus min 3" },
    // Products with and without their sign.
    { "2x", "2 x" },
    { "2 x", "2 x" },
    { "-2x", "min 2 x" },
    { "ax", "a x" },
    { "a x", "a x" },
    { "2ab", "2 a b" },
    { "a · b", "a keer b" },
    { "·", "" },
    { "2 · 3", "2 keer 3" },
    { "a·b", "a keer b" },
    { "2 * x", "2 keer x" },
    { "3 × 4", "3 keer 4" },
    { "p · x", "p keer x" },
    { "2 · a · b", "2 keer a keer b" },
    { "-1/3 x", "min een derde x" },
    { "1/2 x", "een half x" },
    { "0,75 x", "0 komma 75 x" },
    { "2a + 3b", "2 a plus 3 b" },
    { "2 · a + 3", "2 keer a plus 3" },
    { "a · (b + c)", "a keer haakje openen b plus c haakje sluiten" },
    { "p (x - a)", "p haakje openen x min a haakje sluiten" },
    { "2(x - 1)", "2 haakje openen x min 1 haakje sluiten" },
    { "-(x + 1)", "min haakje openen x plus 1 haakje sluiten" },
    { "(a - b)·(a + b)", "haakje openen a min b haakje sluiten keer haakje openen a plus b haakje sluiten" },
    { "(a + 3)·(a - 5)", "haakje openen a plus 3 haakje sluiten keer haakje openen a min 5 haakje sluiten" },
    { "(a + 3)(a - 5)", "haakje openen a plus 3 haakje sluiten haakje openen a min 5 haakje sluiten" },
    { "( a + 3 ) · ( a + 4 )",
        "haakje openen a plus 3 haakje sluiten keer haakje openen a plus 4 haakje sluiten" },
    // Powers.
    { "a²", "a kwadraat" },
    { "a ²", "a kwadraat" },
    { "x²", "x kwadraat" },
    { "x³", "x tot de derde" },
    { "x^4", "x tot de macht 4" },
    { "x^n", "x tot de macht n" },
    { "2^10", "2 tot de macht 10" },
    { "x^(n + 1)", "x tot de macht (n plus 1)" },
    { "2x²", "2 x kwadraat" },
    { "-x²", "min x kwadraat" },
    { "(-x)²", "haakje openen min x haakje sluiten kwadraat" },
    { "(a + b) ²", "haakje openen a plus b haakje sluiten kwadraat" },
    { "(a + b)²", "haakje openen a plus b haakje sluiten kwadraat" },
    { "(a - b) ²", "haakje openen a min b haakje sluiten kwadraat" },
    { "(a + 5) ²", "haakje openen a plus 5 haakje sluiten kwadraat" },
    { "(a - 10) ²", "haakje openen a min 10 haakje sluiten kwadraat" },
    { "(x - a)²", "haakje openen x min a haakje sluiten kwadraat" },
    { "(2a)²", "haakje openen 2 a haakje sluiten kwadraat" },
    { "a² + b²", "a kwadraat plus b kwadraat" },
    { "a² - b²", "a kwadraat min b kwadraat" },
    { "a ² - b ²", "a kwadraat min b kwadraat" },
    { "a² + 2ab + b²", "a kwadraat plus 2 a b plus b kwadraat" },
    { "a² - 2ab + b²", "a kwadraat min 2 a b plus b kwadraat" },
    { "a ² + 2·a·b + b ²", "a kwadraat plus 2 keer a keer b plus b kwadraat" },
    { "x² + y²", "x kwadraat plus y kwadraat" },
    { "x ² + y ² = 25", "x kwadraat plus y kwadraat is 25" },
    { "a ² + 8a + 16", "a kwadraat plus 8 a plus 16" },
    { "a ² - 3a - 10", "a kwadraat min 3 a min 10" },
    { "a ² + 9a + 8", "a kwadraat plus 9 a plus 8" },
    { "a ² + a - 2", "a kwadraat plus a min 2" },
    { "a ² - a", "a kwadraat min a" },
    { "a ² - 0a", "a kwadraat min 0 a" },
    // The fill-in places of the products questions.
    { "....", "puntjes" },
    { ".....", "puntjes" },
    { "…", "puntjes" },
    { "a ² + .... ·a + .....", "a kwadraat plus puntjes keer a plus puntjes" },
    { "a ² + ..... ·a + ......", "a kwadraat plus puntjes keer a plus puntjes" },
    { "a ² + 2a + ....", "a kwadraat plus 2 a plus puntjes" },
    { "a ² - 3a + ....", "a kwadraat min 3 a plus puntjes" },
    { "( a + .... ) · ( a + .... )",
        "haakje openen a plus puntjes haakje sluiten keer haakje openen a plus puntjes haakje sluiten" },
    { "= ( a + .... ) · ( a + .... )", "" },
    { "(a + 3) · (a + ....)",
        "haakje openen a plus 3 haakje sluiten keer haakje openen a plus puntjes haakje sluiten" },
    { "(a + 3)·(a - 5) = a ² + .... ·a + .....",
        "haakje openen a plus 3 haakje sluiten keer haakje openen a min 5 haakje sluiten is a kwadraat plus "
        "puntjes "
        "keer a plus puntjes" },
    { "(a + 4) ² = a ² + .... ·a + .....",
        "haakje openen a plus 4 haakje sluiten kwadraat is a kwadraat plus puntjes keer a plus puntjes" },
    { "a ² + 7a + 12 = ( a + .... ) · ( a + .... )",
        "a kwadraat plus 7 a plus 12 is haakje openen a plus puntjes haakje sluiten keer haakje openen a "
        "plus "
        "puntjes haakje sluiten" },
    // Quotients.
    { "a / b", "a gedeeld door b" },
    { "1 / x", "1 gedeeld door x" },
    { "p / x", "p gedeeld door x" },
    { "1/x", "1 gedeeld door x" },
    { "1 / (x - 3)", "1 gedeeld door (x min 3)" },
    { "p / (x - a)", "p gedeeld door (x min a)" },
    { "p / (x - a) + b", "p gedeeld door (x min a) plus b" },
    { "(x + 1) / (x - 1)", "(x plus 1) gedeeld door (x min 1)" },
    { "2x / 3", "(2 x) gedeeld door 3" },
    { "6 / 3", "zes derde" },
    { "1 / 2", "een half" },
    { "5/0", "5 gedeeld door 0" },
    { "Δy / Δx", "Delta y gedeeld door Delta x" },
    { "rc = Δy / Δx", "rc is Delta y gedeeld door Delta x" },
    { "a : b", "a gedeeld door b" },
    // Roots.
    { "√x", "wortel uit x" },
    { "√2", "wortel uit 2" },
    { "√ 16", "wortel uit 16" },
    { "√(x - a)", "wortel uit (x min a)" },
    { "√(x + 4)", "wortel uit (x plus 4)" },
    { "√(x - 1/2)", "wortel uit (x min een half)" },
    { "√(a² + b²)", "wortel uit (a kwadraat plus b kwadraat)" },
    { "2√x", "2 wortel uit x" },
    { "-√x", "min wortel uit x" },
    { "p · √(x - a) + b", "p keer wortel uit (x min a) plus b" },
    { "√x²", "wortel uit (x kwadraat)" },
    { "√(x)", "wortel uit (x)" },
    { "√(2x)", "wortel uit (2 x)" },
    // Absolute values.
    { "|x|", "absolute waarde van x" },
    { "|-3|", "absolute waarde van (min 3)" },
    { "|x - a|", "absolute waarde van (x min a)" },
    { "|x + 2|", "absolute waarde van (x plus 2)" },
    { "| x - a |", "absolute waarde van (x min a)" },
    { "2|x|", "2 absolute waarde van x" },
    { "-|x - 1|", "min absolute waarde van (x min 1)" },
    { "p · |x - a| + b", "p keer absolute waarde van (x min a) plus b" },
    { "|x| + |y|", "absolute waarde van x plus absolute waarde van y" },
    { "|√x - 2|", "absolute waarde van (wortel uit x min 2)" },
    { "√|x|", "wortel uit (absolute waarde van x)" },
    // Whole parts.
    { "Int (x - a)", "entier van (x min a)" },
    { "Int x", "entier van x" },
    { "p · Int (x - a) + b", "p keer entier van (x min a) plus b" },
    { "y = p · Int (x - a) + b", "y is p keer entier van (x min a) plus b" },
    // Relations.
    { "y = 2x + 3", "y is 2 x plus 3" },
    { "y = x", "y is x" },
    { "y = -x + 1", "y is min x plus 1" },
    { "y = 0,75 x + 1,5", "y is 0 komma 75 x plus 1 komma 5" },
    { "y = -1/3 x + 2 1/3", "y is min een derde x plus 2 en 1 derde" },
    { "y = 2 1/2 x - 1 3/4", "y is 2 en 1 half x min 1 en 3 vierde" },
    { "y = ax + b", "y is a x plus b" },
    { "y = a x + b", "y is a x plus b" },
    { "y = p (x - a) + b", "y is p haakje openen x min a haakje sluiten plus b" },
    { "y = p x + q", "y is p x plus q" },
    { "y = p (x - a) ² + b", "y is p haakje openen x min a haakje sluiten kwadraat plus b" },
    { "y = p x ² + q x + r", "y is p x kwadraat plus q x plus r" },
    { "y = p · √(x - a) + b", "y is p keer wortel uit (x min a) plus b" },
    { "y = p · |x - a| + b", "y is p keer absolute waarde van (x min a) plus b" },
    { "y = p / (x - a) + b", "y is p gedeeld door (x min a) plus b" },
    { "y = 2 (x - 1) - 3", "y is 2 haakje openen x min 1 haakje sluiten min 3" },
    { "y = (x + 2)² + 4", "y is haakje openen x plus 2 haakje sluiten kwadraat plus 4" },
    { "y = -1/2 √x", "y is min een half wortel uit x" },
    { "y = 3 |x| - 1", "y is 3 absolute waarde van x min 1" },
    { "y = 1 / (x - 3) + 1", "y is 1 gedeeld door (x min 3) plus 1" },
    { "x = 4", "x is 4" },
    { "y = -1", "y is min 1" },
    { "x = -2 1/2", "x is min 2 en 1 half" },
    { "b = 1,5", "b is 1 komma 5" },
    { "rc = 2/3", "rc is twee derde" },
    { "rc = -3", "rc is min 3" },
    { "a = b = c", "a is b is c" },
    { "y < 2x + 1", "y kleiner dan 2 x plus 1" },
    { "y > -x", "y groter dan min x" },
    { "y <= 3", "y kleiner dan of gelijk aan 3" },
    { "y >= x - 1", "y groter dan of gelijk aan x min 1" },
    { "y ≤ 2x", "y kleiner dan of gelijk aan 2 x" },
    { "y ≥ 1/2 x + 3", "y groter dan of gelijk aan een half x plus 3" },
    { "x ≠ 0", "x is niet 0" },
    { "(a + b) ² = a ² + 2ab + b ²",
        "haakje openen a plus b haakje sluiten kwadraat is a kwadraat plus 2 a b plus b kwadraat" },
    { "(a - b)·(a + b) = a² - b²",
        "haakje openen a min b haakje sluiten keer haakje openen a plus b haakje sluiten is a kwadraat min b "
        "kwadraat" },
    { "(a + 8)·(a + 1) = a ² + 9a + 8",
        "haakje openen a plus 8 haakje sluiten keer haakje openen a plus 1 haakje sluiten is a kwadraat plus "
        "9 a plus 8" },
    { "(a - 2)·(a + 3) = a ² + a - 6",
        "haakje openen a min 2 haakje sluiten keer haakje openen a plus 3 haakje sluiten is a kwadraat plus "
        "a min 6" },
    { "x ² + y ² = 2x + 3", "x kwadraat plus y kwadraat is 2 x plus 3" },
    { "y = 1/x", "y is 1 gedeeld door x" },
    { "y = x ² - 4", "y is x kwadraat min 4" },
    { "y - 3 = 2 (x - 1)", "y min 3 is 2 haakje openen x min 1 haakje sluiten" },
};

// Texts that are no formula, or prose with a sign in it, are spoken as they are written.
const char* const kGeenFormule[] = { "", " ", "hoek ?", "x ?", "Doorgaan", "Twee punten + x", "Rechte Lijn",
    "Gegeven: A ( 2, 3 )", "(a + b", "a + b)", "|x", "a +", "= 3", "√", "2 ++", "x = ", "y = 2x + 3 !",
    "Formule + formule", "De eerste .... =", "Int", "a,", "€ 5" };

} // namespace

// The table also fixes how brackets are heard. Around a factor or the base of a power, written
// brackets are spoken as "haakje openen" and "haakje sluiten". As part of a quotient, or under a
// root, absolute value, Int or exponent, the group keeps round brackets in the text instead. Those
// brackets also appear where none were written: "2x / 3" gives "(2 x) gedeeld door 3" and "√x²"
// gives "wortel uit (x kwadraat)", so that the listener knows how far the operation reaches.
TEST(Uitspraak, FormulasInDutchWords)
{
    // Guards against a table that has been cut short, since the loop below would pass without
    // complaint on few rows or none. The u suffix keeps the comparison with the unsigned std::size
    // free of a signedness warning.
    ASSERT_GE(std::size(kParen), 200u);
    for (const Paar& p : kParen) {
        // LeesFormule gives an optional: it holds a tree only when the text as a whole is a
        // formula.
        const auto f = LeesFormule(p.tekst);
        // Looks at the first character, because comparing two const char pointers with == would
        // compare addresses and not the text.
        if (*p.woorden == '\0') {
            EXPECT_FALSE(f.has_value()) << "'" << p.tekst << "' is no formula";
            // The fallback belongs to ZegFormule: the caller gets the text itself, so there is
            // always something to speak.
            EXPECT_EQ(ZegFormule(p.tekst), p.tekst);
            continue;
        }
        // Must be an ASSERT, as the next line dereferences f and that is undefined for an empty
        // optional. The price is that one unreadable row ends the test and leaves the later rows
        // untried; the EXPECT checks below let the loop go on.
        ASSERT_TRUE(f.has_value()) << "'" << p.tekst << "'";
        // The tree is put into words here and the text directly in the next check. When only the
        // next one fails, the cause lies in ZegFormule and not in the reading or the wording.
        EXPECT_EQ(FormuleWoorden(*f), p.woorden) << "'" << p.tekst << "'";
        EXPECT_EQ(ZegFormule(p.tekst), p.woorden) << "'" << p.tekst << "'";
    }
}

// A text is taken as a formula whole or not at all. "a + b)" and "2 ++" contain a readable part,
// but that part must not be spoken alone, and in "y = 2x + 3 !" a single stray sign at the end is
// enough to keep all of it as written. "Twee punten + x" shows that a plus sign does not turn
// prose into a formula.
TEST(Uitspraak, TextsThatAreNoFormulaStayAsWritten)
{
    for (const char* tekst : kGeenFormule)
        EXPECT_EQ(ZegFormule(tekst), tekst) << "'" << tekst << "'";
}

// A formula built in code reads as the same formula read from its text.
TEST(Uitspraak, BuiltFormulasSpeakAsTheirText)
{
    // The tree of y = p · √(x - a) + b. The equation is at the top, the sum below it, and the
    // product with the root is the first term of that sum. The difference goes into the root
    // without Haakjes.
    const TFormule wortel
        = Gelijk(Naam("y"), Som(Maal(Naam("p"), Wortel(Verschil(Naam("x"), Naam("a")))), Naam("b")));
    // The brackets around x min a come from the wording itself, because the root covers more than
    // one term. The result equals that of the table row for the same formula, where the brackets
    // were typed.
    EXPECT_EQ(FormuleWoorden(wortel), "y is p keer wortel uit (x min a) plus b");
    // Haakjes is a node of its own that stands for brackets the writer put there, and so it is
    // spoken. The same square without that node, further down, gives "(a plus b) kwadraat".
    EXPECT_EQ(FormuleWoorden(Kwadraat(Haakjes(Som(Naam("a"), Naam("b"))))),
        "haakje openen a plus b haakje sluiten kwadraat");
    // A difference as divisor is grouped in the same way as under a root; otherwise "p gedeeld
    // door x min a" would sound like p / x - a.
    EXPECT_EQ(FormuleWoorden(Deling(Naam("p"), Verschil(Naam("x"), Naam("a")))), "p gedeeld door (x min a)");
    // Adding a negative number becomes a subtraction. This differs from the text "x + -3", which
    // keeps both signs and is read as "x plus min 3".
    EXPECT_EQ(FormuleWoorden(PlusGetal(Naam("x"), -3)), "x min 3");
    // Zero is not dropped, so the sum keeps both its terms.
    EXPECT_EQ(FormuleWoorden(PlusGetal(Naam("x"), 0)), "x plus 0");
    // The fields are sign, whole part, numerator and denominator: -1, 1, 3 and 4 make -1 3/4. The
    // sign holds for the whole number and is spoken once, in front.
    EXPECT_EQ(FormuleWoorden(Getal(TBreuk { -1, 1, 3, 4 })), "min 1 en 3 vierde");
    // A fraction value with denominator 0 has no reading as a number and gets fixed words. The
    // text "5/0" goes another way: it is read as a division and spoken as "5 gedeeld door 0".
    EXPECT_EQ(FormuleWoorden(Getal(TBreuk { 1, 0, 1, 0 })), "deling door nul");
    // A part built without brackets is still heard as one group.
    EXPECT_EQ(FormuleWoorden(Verschil(Naam("a"), Som(Naam("b"), Naam("c")))), "a min (b plus c)");
    // Without the group the words would be "a plus b keer c", which is how a + b · c sounds.
    EXPECT_EQ(FormuleWoorden(Maal(Som(Naam("a"), Naam("b")), Naam("c"))), "(a plus b) keer c");
    // Ungrouped this would sound like a + b², since "kwadraat" is heard with the term just before
    // it.
    EXPECT_EQ(FormuleWoorden(Kwadraat(Som(Naam("a"), Naam("b")))), "(a plus b) kwadraat");
    // "min a plus b" is already the reading of "-a + b", where the minus belongs to a alone. The
    // group keeps the two apart: for a = 2 and b = 3 they are -5 and 1.
    EXPECT_EQ(FormuleWoorden(Tegengesteld(Som(Naam("a"), Naam("b")))), "min (a plus b)");
}
