// Judging the answers of themes 1 to 14 (tolerance at levels 1 and 2, exact at level 3) and the
// worked answers, on items found by seed.
#include "lines/LijnHulp.h"

#include <functional>

using namespace tessar;
using namespace tessar::test;

namespace {

using Voorwaarde = std::function<bool(const TLijnOpgave&)>;

// The item a practice session draws first with this seed (the screen seeds at activation, and a
// practice theme choice draws nothing).
TLijnOpgave EersteItem(uint32_t seed, int thema, int niveau)
{
    // A fresh generator on each call makes the item depend on seed, theme and level alone, so a
    // seed found here gives the same item again when a Driver is built with it.
    Toeval t;
    t.ZetVasteSeed(seed);
    TLijnOpgave o;
    // The bounds follow the three generators: 1 to 4 point items, 5 to 8 formula items, higher
    // numbers intersection items. Theme 15 has its own generator, TrekVlakOpgave, so it must not
    // be passed in here.
    if (thema <= 4)
        TrekPuntOpgave(o, thema, niveau, t);
    else if (thema <= 8)
        TrekFormuleOpgave(o, thema, niveau, t);
    else
        TrekSnijOpgave(o, thema, niveau, t);
    return o;
}

// Tries the seeds upwards from 1 and returns the lowest one whose first item meets the condition.
// The result is repeatable, and with a condition that accepts everything it is simply 1.
uint32_t ZoekSeed(int thema, int niveau, const Voorwaarde& voorwaarde)
{
    for (uint32_t seed = 1; seed < 200000; ++seed)
        if (voorwaarde(EersteItem(seed, thema, niveau)))
            return seed;
    // ADD_FAILURE marks the test as failed but does not stop it, so a usable seed still has to be
    // returned; the caller then goes on with an item that does not meet its condition.
    ADD_FAILURE() << "no seed gives such an item";
    return 1;
}

bool Is(const TBreuk& b, int t, int n) { return BreukGelijk(b, Breuk(t, n)); }

// The texts a typeset fraction leaves in the log.
QStringList Stukken(const TBreuk& b)
{
    // The pieces come in the order sign, whole part, numerator, denominator. Minus one and a half
    // gives "-", "1", "1", "2"; a whole number has no fraction pieces, and zero gives a single "0"
    // instead of an empty list.
    QStringList s;
    if (b.Teken < 0)
        s << "-";
    if (b.Geheel != 0)
        s << QString::number(b.Geheel);
    if (b.Teller != 0)
        s << QString::number(b.Teller) << QString::number(b.Noemer);
    else if (b.Geheel == 0)
        s << "0";
    return s;
}

// The texts after the verdict: the worked answer.
QStringList NaUitslag(Driver& d, const QString& uitslag)
{
    const QStringList alles = Driver::texts(d.tekstBord());
    // indexOf compares whole texts, so the verdict must be passed with its trailing space where it
    // has one. Without a match the result is an empty list, which then fails against the expected
    // answer.
    const qsizetype i = alles.indexOf(uitslag);
    return i < 0 ? QStringList() : alles.mid(i + 1);
}

// One row of the table: item selects the seed, invoer is what the pupil types, and goed tells
// which of the two verdicts must appear.
struct Oordeel {
    const char* naam;
    int thema;
    int niveau;
    Voorwaarde item;
    QStringList invoer; // typed in turn; "*" types the right answer of that input
    bool goed;
};

} // namespace

class LijnOordeel : public ::testing::TestWithParam<Oordeel> { };

TEST_P(LijnOordeel, Judges)
{
    const Oordeel& g = GetParam();
    // The screen gets the seed that ZoekSeed tried out, so the first item it draws for this theme
    // and level is the one the condition described.
    Driver d(k1024TaakBalk, ZoekSeed(g.thema, g.niveau, g.item));
    Begin(d, "LijnOefenButton", { g.thema }, g.niveau);
    ASSERT_EQ(d.G().Thema, g.thema);
    for (const QString& tekst : g.invoer) {
        // The field must still be there before every input. For "formula_wrong_a_right_b" this
        // also shows that a wrong a does not end the attempt before b has been asked.
        ASSERT_TRUE(VeldZichtbaar(d));
        // JuistAntwoord is called at the moment of typing, after the earlier inputs have been
        // entered, so that "*" stands for the answer to the input now being asked.
        d.typeEnter("InvoerVeld", tekst == "*" ? JuistAntwoord(d) : tekst);
    }
    // An empty message list means that the texts were read as numbers: "45,4" has to be judged
    // wrong, not refused as unreadable.
    EXPECT_TRUE(d.messages().empty());
    // Both verdicts are checked, one present and the other absent, so a board that shows neither
    // or both fails as well.
    EXPECT_EQ(Driver::findText(d.tekstBord(), "GOED") != nullptr, g.goed);
    EXPECT_EQ(Driver::findText(d.tekstBord(), "Jammer! Tweede poging! ") != nullptr, !g.goed);
}

namespace {

// Conditions on the drawn item. They fix the right answer to a value whose notations matter: 3/4
// has an exact decimal form, 1/3 has none, and 3/2 can be typed as a mixed number or as an
// improper fraction.
auto DrieKwart = [](const TLijnOpgave& o) { return Is(o.Verwacht, 3, 4); };
auto Derde = [](const TLijnOpgave& o) { return Is(o.Verwacht, 1, 3); };
auto AnderhalfAntw = [](const TLijnOpgave& o) { return Is(o.Verwacht, 3, 2); };
auto SnijDerde = [](const TLijnOpgave& o) { return Is(o.SnijX, 1, 3); };
auto Hoek45 = [](const TLijnOpgave& o) { return o.Hoek == 45; };
auto Elk = [](const TLijnOpgave&) { return true; };

} // namespace

INSTANTIATE_TEST_SUITE_P(Tabel, LijnOordeel,
    ::testing::Values(Oordeel { "exact_fraction", 4, 3, DrieKwart, { "3/4" }, true },
        Oordeel { "exact_decimal", 4, 3, DrieKwart, { "0,75" }, true },
        Oordeel { "exact_decimal_no_zero", 4, 3, DrieKwart, { ",75" }, true },
        Oordeel { "exact_typed_point", 4, 3, DrieKwart, { "0.75" }, true },
        Oordeel { "exact_close_is_wrong", 4, 3, DrieKwart, { "0,7501" }, false },
        Oordeel { "exact_third_approximation_wrong", 1, 3, Derde, { "0,33" }, false },
        Oordeel { "tolerant_third_level1", 1, 1, Derde, { "0,33" }, true },
        Oordeel { "tolerant_third_level2", 1, 2, Derde, { "0,33" }, true },
        Oordeel { "tolerant_too_far", 1, 2, Derde, { "0,32" }, false },
        Oordeel { "mixed_number", 3, 3, AnderhalfAntw, { "1 1/2" }, true },
        Oordeel { "improper_fraction", 3, 3, AnderhalfAntw, { "3/2" }, true },
        Oordeel { "formula_right", 5, 3, Elk, { "*", "*" }, true },
        Oordeel { "formula_wrong_a_right_b", 7, 1, Elk, { "99", "*" }, false },
        Oordeel { "formula_theme6_only_b", 6, 3, Elk, { "*" }, true },
        Oordeel { "intersection_four_decimals", 10, 1, SnijDerde, { "0,3333", "*" }, true },
        Oordeel { "intersection_three_decimals", 10, 2, SnijDerde, { "0,333", "*" }, false },
        Oordeel { "intersection_exact", 10, 3, SnijDerde, { "1/3", "*" }, true },
        Oordeel { "intersection_exact_decimal_wrong", 10, 3, SnijDerde, { "0,33333", "*" }, false },
        Oordeel { "angle_with_decimal_zero", 13, 1, Hoek45, { "45,0" }, true },
        Oordeel { "angle_not_whole", 13, 3, Hoek45, { "45,4" }, false },
        Oordeel { "angle_whole", 13, 2, Hoek45, { "45" }, true }),
    [](const auto& info) { return std::string(info.param.naam); });

// The value 3/4 need not be the right a: the test looks at how an entered answer is repeated on
// the board and how the panel moves on to b.
TEST(LijnOordeel, EchoAndSecondPrompt)
{
    Driver d;
    Begin(d, "LijnOefenButton", { 5 });
    // Taken before typing, because entering a moves TekstY down; the heading "Ingegeven: " must
    // land on the row where the first prompt stood.
    const int rijA = d.G().TekstY;
    d.typeEnter("InvoerVeld", "3/4");
    const TextEntry* kop = Driver::findText(d.tekstBord(), "Ingegeven: ");
    ASSERT_TRUE(kop);
    EXPECT_TRUE(kop->bold);
    EXPECT_EQ(kop->rect.top(), rijA);
    const TextEntry* echo = Driver::findText(d.tekstBord(), "het getal a: 3/4");
    ASSERT_TRUE(echo);
    EXPECT_FALSE(echo->bold);
    EXPECT_EQ(echo->colour, QColor(0, 0, 0));
    EXPECT_EQ(Prompt(d), "het getal b:");
    // The echo pushes the next prompt down by 1.75 line heights, and the input panel has to follow
    // that same TekstY.
    EXPECT_EQ(d.G().TekstY, rijA + int(Round(1.75 * d.G().RegelHoogte)));
    EXPECT_EQ(d.find("InvoerPanel")->y(), d.G().TekstY);
    EXPECT_EQ(d.find<QLineEdit>("InvoerVeld")->text(), "0");
}

TEST(LijnUitwerking, WorkedAnswers)
{
    struct Geval {
        int thema;
        int niveau;
        Voorwaarde item;
        std::function<QStringList(const TLijnOpgave&)> tekst;
    };
    // Each case pairs a condition with a function that builds the expected pieces from the drawn
    // item, so the numbers are not tied to a particular seed.
    const std::vector<Geval> gevallen {
        { 1, 1, Elk,
            [](const TLijnOpgave& o) { return QStringList { "x-coördinaat = " } + Stukken(o.AntwX); } },
        { 3, 2, Elk,
            [](const TLijnOpgave& o) { return QStringList { "y-coördinaat = " } + Stukken(o.AntwY); } },
        { 5, 2, [](const TLijnOpgave& o) { return BreukWaarde(o.BGetal) < 0; },
            [](const TLijnOpgave& o) {
                // A negative b is written as a subtraction: the minus sits in " x - " and the
                // fraction follows without its sign. For b = -1/2 the pieces after the slope are "
                // x - ", "1", "2".
                return QStringList { "y = " } + Stukken(o.RC) + QStringList { " x - " }
                + Stukken(AbsBreuk(o.BGetal));
            } },
        { 8, 1, [](const TLijnOpgave& o) { return BreukTeken(o.BGetal) == 0; },
            [](const TLijnOpgave& o) {
                // A constant of zero is not dropped in the worked answer; it appears as " x + "
                // followed by "0".
                return QStringList { "y = " } + Stukken(o.RC) + QStringList { " x + ", "0" };
            } },
        { 11, 2, Elk,
            [](const TLijnOpgave& o) {
                return QStringList { "Snijpunt  ( " } + Stukken(o.SnijX) + QStringList { " , " }
                + Stukken(o.SnijY) + QStringList { " )" };
            } },
        { 14, 3, Elk,
            [](const TLijnOpgave& o) {
                return QStringList { QStringLiteral("De hoek is: %1 °").arg(o.Hoek) };
            } },
    };
    for (const Geval& g : gevallen) {
        // The worked answer must be the same whether the pupil was right at once or wrong twice;
        // only the verdict above it differs.
        for (bool goed : { true, false }) {
            Driver d(k1024TaakBalk, ZoekSeed(g.thema, g.niveau, g.item));
            Begin(d, "LijnOefenButton", { g.thema }, g.niveau);
            // A copy of the item as drawn, made before the answers go in, from which the expected
            // text is built.
            const TLijnOpgave o = LijnScherm(d).LijnOpgave();
            BeantwoordItem(d, goed);
            // A first wrong answer only leads to a second attempt. The verdict that introduces the
            // right answer needs a second wrong one, with ContinueButton pressed in between.
            if (!goed) {
                d.click("ContinueButton");
                BeantwoordItem(d, false);
            }
            const QString uitslag = goed ? "GOED" : "Jammer, het moet zijn ";
            const TextEntry* u = Driver::findText(d.tekstBord(), uitslag);
            ASSERT_TRUE(u) << g.thema;
            EXPECT_EQ(u->colour, QColor(0, 0, 255));
            EXPECT_EQ(NaUitslag(d, uitslag), g.tekst(o))
                << "theme " << g.thema << (goed ? " right" : " wrong");
            // Selects by position everything that lies wholly below the verdict line, which is the
            // worked answer, and requires it in black under the blue verdict.
            for (const TextEntry& t : d.tekstBord().texts())
                if (t.rect.top() > u->rect.bottom())
                    EXPECT_EQ(t.colour, QColor(0, 0, 0)) << t.text.toStdString();
        }
    }
}
