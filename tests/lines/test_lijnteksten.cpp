// The texts of seeded items of themes 1 to 14 as the text log shows them: text, row, colour, style.
#include "lines/LijnHulp.h"

#include <functional>

using namespace tessar;
using namespace tessar::test;

namespace {

const QColor kGroen { 0, 128, 0 };
const QColor kBlauw { 0, 0, 255 };
const QColor kRood { 255, 0, 0 };

// One expected entry of the text log. Bold is off by default, so only the headings have to set it.
struct Regel {
    QString tekst;
    double rij; // in RegelHoogte; negative: a typeset fraction piece, row not checked
    QColor kleur;
    bool vet = false;
};

QString N(int n) { return QString::number(n); }

// Adds the entries a typeset fraction leaves in the log: sign, whole part, numerator and
// denominator, each separately. For -2/3 these are "-", "2" and "3". Their row of -1 switches off
// the position checks.
void Breuk(std::vector<Regel>& r, const TBreuk& b, const QColor& kleur)
{
    if (b.Teken < 0)
        r.push_back({ "-", -1, kleur });
    if (b.Geheel != 0)
        r.push_back({ N(b.Geheel), -1, kleur });
    if (b.Teller != 0) {
        r.push_back({ N(b.Teller), -1, kleur });
        r.push_back({ N(b.Noemer), -1, kleur });
    } else if (b.Geheel == 0) {
        r.push_back({ "0", -1, kleur });
    }
}

// Builds the expected log from the drawn item. The entries must be added in the order in which the
// screen writes them, because the test compares index by index.
std::vector<Regel> Verwacht(int thema, const TLijnOpgave& o)
{
    std::vector<Regel> r { { "Gegeven:", 0.25, kGroen, true } };
    if (thema <= 4) {
        if (thema <= 2) {
            r.push_back({ "Lijn m gaat door de punten :", 1.5, kBlauw });
            r.push_back(
                { "A ( " + N(o.XA) + ", " + N(o.YA) + " )  en  B ( " + N(o.XB) + ", " + N(o.YB) + " ) ", 3.0,
                    kBlauw });
        } else {
            r.push_back({ "Lijn m gaat door :  A ( " + N(o.XA) + ", " + N(o.YA) + " )", 1.5, kBlauw });
            r.push_back({ "met rc = ", 3.0, kBlauw });
            Breuk(r, o.RC, kBlauw);
        }
        r.push_back({ "Gevraagd:", 4.5, kGroen, true });
        const QString c = N(o.GegevenCoord);
        // Themes 2 and 3 give x and ask for y. The two variants are not mirror images: the first
        // sentence ends with a full stop here and without one in the other branch.
        if (thema == 2 || thema == 3) {
            r.push_back({ "Het punt ( " + c + " , y ) ligt op m.", 6.0, kRood });
            r.push_back({ "Dus x-coördinaat = " + c, 7.5, kRood });
            r.push_back({ "Hoe groot is de y-coördinaat ?", 9.0, kRood });
        } else {
            r.push_back({ "Het punt ( x , " + c + " ) ligt op m", 6.0, kRood });
            r.push_back({ "Dus y-coördinaat = " + c, 7.5, kRood });
            r.push_back({ "Hoe groot is de x-coördinaat ?", 9.0, kRood });
        }
    } else if (thema <= 8) {
        r.push_back({ "Lijn m met formule y = ax + b", 1.5, kBlauw });
        r.push_back({ "gaat door ( " + N(o.XA) + " , " + N(o.YA) + " ) ", 2.75, kBlauw });
        if (thema == 5)
            r.push_back({ "en door ( " + N(o.XB) + " , " + N(o.YB) + " )", 4.0, kBlauw });
        if (thema == 6) {
            r.push_back({ "en heeft rc = ", 4.5, kBlauw });
            Breuk(r, o.RC, kBlauw);
        }
        // Themes 7 and 8 use row 4.0 for the relation to the given line, where theme 5 puts its
        // second point, and add that line in red beneath it.
        if (thema >= 7) {
            r.push_back({ thema == 7 ? "en is evenwijdig met" : "en staat loodrecht op", 4.0, kBlauw });
            r.push_back({ GegevenLijnTekst(thema, o.P, o.Q, o.C), 5.25, kRood });
        }
        r.push_back({ "Gevraagd:", 7.0, kGroen, true });
    } else {
        // Themes 9 to 11 and 12 to 14 run through the same three pairs. The blue line is an
        // equation only in 11 and 14, the red one a formula only in 10 and 13; in 9 and 12 a blue
        // formula meets a red equation.
        const bool blauwVgl = thema == 11 || thema == 14;
        const bool roodFormule = thema == 10 || thema == 13;
        r.push_back({ "Bij de blauwe lijn hoort :", 1.5, kBlauw });
        r.push_back(
            { blauwVgl ? VergelijkingTekst(o.P1, o.Q1, o.R1) : FormuleTekst(o.P1, o.Q1), 2.75, kBlauw });
        r.push_back({ "Bij de rode lijn hoort :", 4.0, kRood });
        r.push_back(
            { roodFormule ? FormuleTekst(o.P2, o.Q2) : VergelijkingTekst(o.P2, o.Q2, o.R2), 5.25, kRood });
        r.push_back({ "Gevraagd:", 6.75, kGroen, true });
        if (thema <= 11) {
            r.push_back({ "Coördinaten Snijpunt  ( x , y ) ?", 8.0, kGroen });
        } else {
            r.push_back({ "Bereken de hoek tussen de", 8.0, kGroen });
            r.push_back({ "lijnen in graden nauwkeurig.", 9.0, kGroen });
        }
    }
    return r;
}

struct Vraag {
    QString prompt;
    double rij;
    QString hint;
};

// What the input panel must show before anything is typed. Theme 6 starts with b because its slope
// is given, and the angle themes have their own hint, since they ask for whole degrees instead of
// fractions.
Vraag EersteVraag(int thema)
{
    if (thema <= 4)
        return { thema == 2 || thema == 3 ? "y-coörd.:" : "x-coörd.:", 11.0, "Breuken zijn toegestaan" };
    if (thema <= 8)
        return { thema == 6 ? "het getal b:" : "het getal a:", 9.0, "Breuken zijn toegestaan" };
    if (thema <= 11)
        return { "x-coörd.:", 10.0, "Breuken zijn toegestaan" };
    return { "hoek : ", 11.0, "Hoek in hele graden nauwkeurig" };
}

} // namespace

class LijnTeksten : public ::testing::TestWithParam<int> { };

TEST_P(LijnTeksten, OfASeededItem)
{
    const int thema = GetParam();
    for (int niveau : { 1, 3 }) {
        // The factor 7 is larger than the highest level, so no two combinations share a seed:
        // theme 5 at level 3 gets 3000 + 38 = 3038.
        Driver d(k1024TaakBalk, 3000u + unsigned(thema * 7 + niveau));
        Begin(d, "LijnOefenButton", { thema }, niveau);
        // The numbers come from the item the screen drew, so the test covers wording, order,
        // colour and place, while the values themselves are left to the generator tests.
        const std::vector<Regel> verwacht = Verwacht(thema, LijnScherm(d).LijnOpgave());
        const auto& log = d.tekstBord().texts();
        // Must be fatal: the loop indexes both lists with the same i. On a mismatch the whole log
        // is printed to show which line is extra or absent.
        ASSERT_EQ(log.size(), verwacht.size()) << Driver::texts(d.tekstBord()).join(" | ").toStdString();
        const int rh = d.G().RegelHoogte;
        for (size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].text, verwacht[i].tekst);
            EXPECT_EQ(log[i].colour, verwacht[i].kleur) << verwacht[i].tekst.toStdString();
            EXPECT_EQ(log[i].bold, verwacht[i].vet) << verwacht[i].tekst.toStdString();
            if (verwacht[i].rij >= 0) {
                // Rows are multiples of the line height, rounded once after multiplying. Row 1.5
                // at a line height of 30 starts at pixel 45.
                EXPECT_EQ(log[i].rect.top(), int(Round(verwacht[i].rij * rh)))
                    << verwacht[i].tekst.toStdString();
                // Of the positioned lines only "met rc = " is indented, to 45; the similar "en
                // heeft rc = " of theme 6 starts at 10 like the rest.
                const bool ingesprongen = verwacht[i].tekst == "met rc = ";
                EXPECT_EQ(log[i].rect.left(), ingesprongen ? 45 : 10) << verwacht[i].tekst.toStdString();
            }
        }
        const Vraag vraag = EersteVraag(thema);
        EXPECT_EQ(Prompt(d), vraag.prompt);
        EXPECT_EQ(d.find("InvoerPanel")->y(), int(Round(vraag.rij * rh)));
        EXPECT_EQ(d.find<QLineEdit>("InvoerVeld")->text(), "0");
        EXPECT_EQ(d.status(), vraag.hint);
        // Nothing has been entered yet, so there is no earlier input to go back to.
        EXPECT_FALSE(d.find("TerugButton")->isVisible());
        QWidget* gebruik = d.find("GebruikPanel");
        EXPECT_TRUE(gebruik->isVisible());
        // The panel with the usage hint touches the input panel; the 1 is needed because bottom()
        // is still a row inside that panel.
        EXPECT_EQ(gebruik->y(), d.find("InvoerPanel")->geometry().bottom() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Themas, LijnTeksten, ::testing::Range(1, 15),
    [](const auto& info) { return "thema" + std::to_string(info.param); });

TEST(LijnTeksten, ASecondAttemptShowsTheSameItem)
{
    for (int thema : { 2, 5, 8, 11, 14 }) {
        Driver d(k1024TaakBalk, 55u + unsigned(thema));
        Begin(d, "LijnOefenButton", { thema }, 2);
        // Text and figure are kept before the wrong answer, since the board is written again for
        // the second attempt.
        const QStringList eerst = Driver::texts(d.tekstBord());
        const QImage figuur = d.grafiekBord().image();
        BeantwoordItem(d, false);
        d.click("ContinueButton");
        // Equality with the first state shows both that the item was not drawn anew and that the
        // echo and verdict of the first attempt are gone from the board.
        EXPECT_EQ(Driver::texts(d.tekstBord()), eerst) << thema;
        EXPECT_EQ(d.grafiekBord().image(), figuur) << thema;
    }
}
