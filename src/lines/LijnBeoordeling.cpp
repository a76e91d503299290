// Themes 1 to 14: reading the typed answer, asking a second input, judging, worked answer.
#include "lines/Lijnen2.h"

#include "canvas/Kleuren.h"
#include "math/kernel/Getallen.h"
#include "math/kernel/Invoer.h"
#include "practice/Getal.h"
#include "screens/Gedeeld.h"

#include <cmath>

namespace tessar {

namespace {

// The prompts also serve as state: BeoordeelLijnInvoer compares the text of InvoerLabel with them
// to tell the first input of a pair from the second. MaakFormuleOpgave and MaakSnijOpgave pass the
// same wording as literals, so a change here must be made there too.
const QString kPromptA = QStringLiteral("het getal a:");
const QString kPromptB = QStringLiteral("het getal b:");
const QString kPromptX = QStringLiteral("x-coörd.:");
const QString kPromptY = QStringLiteral("y-coörd.:");

// Tolerances at levels 1 and 2.
constexpr long double kMargePunt = 0.01L; // themes 1-8
constexpr long double kMargeSnij = 0.0001L; // themes 9-11

// The comparison is strict: a difference equal to marge fails. For an expected 1/3 and a margin of
// 0.01, 0.33 passes (off by 0.0033) and 0.3 fails (off by 0.033).
bool Dichtbij(long double u, long double v, long double marge) { return std::abs(u - v) < marge; }

} // namespace

// Returns an empty string when the text is accepted and the message to show when it is not. The
// two input fields are reset first, so a refused text never leaves the previous answer behind in
// them.
QString TLijnScherm2::LeesLijnInvoer(const QString& tekst)
{
    TLijnOpgave& o = lijn_;
    o.InvoerGetal = 0;
    o.InvoerBreuk = TBreuk { 1, 0, 0, 0 };
    const std::optional<Invoer> gelezen = LeesGetalInvoer(tekst.toStdString(), InvoerVariant::Standaard);
    // A fraction with denominator 0, or a decimal beyond the fraction's 32-bit fields, is no answer.
    if (!gelezen || !gelezen->HeeftWaarde() || !gelezen->HeeftBreuk())
        return QStringLiteral("Foutieve invoer!");
    o.InvoerBreuk = Normaliseer(gelezen->breuk);
    o.InvoerGetal = AlsReeel6(gelezen->waarde);
    return {};
}

// Judges InvoerGetal and InvoerBreuk, not tekst, which is only echoed on the board. LeesLijnInvoer
// must therefore have accepted the same text first.
void TLijnScherm2::BeoordeelLijnInvoer(const QString& tekst)
{
    TLijnOpgave& o = lijn_;
    const int thema = G.Thema;
    const QString prompt = InvoerLabel->text();

    G.TekstBord.font.bold = true;
    G.Schrijf(QStringLiteral("Ingegeven: "), kZwart);
    G.TekstBord.font.bold = false;
    G.Schrijf(prompt + QLatin1Char(' ') + tekst, kZwart);
    G.TekstX = 10;
    G.TekstY += int32_t(Round(1.75L * G.RegelHoogte));

    // The first half of a pair is stored and not judged yet, because reading the second input
    // overwrites InvoerGetal and InvoerBreuk. The theme test is needed for the x prompt: themes 1
    // and 4 show it too, but there it is the only input.
    if (prompt == kPromptA || (prompt == kPromptX && thema >= 9 && thema <= 11)) {
        o.EersteGetal = o.InvoerGetal;
        o.EersteBreuk = o.InvoerBreuk;
        VraagInvoer(prompt == kPromptA ? kPromptB : kPromptY, true);
        return;
    }

    TerugButton->hide();
    // Level 3 compares fractions, the other levels compare decimals within a margin. An answer of
    // 0.33 for 1/3 is thus right at level 1 and wrong at level 3.
    const bool exact = HuidigNiveau() == 3;
    bool goed = false;
    if (thema <= 4) {
        goed = exact ? BreukGelijk(o.Verwacht, o.InvoerBreuk)
                     : Dichtbij(o.InvoerGetal, BreukWaarde(o.Verwacht), kMargePunt);
    } else if (thema <= 8) {
        // The last input is b and the first one is a, so BGetal is held against the Invoer fields
        // and RC against the Eerste fields. Both must be right.
        goed = exact ? BreukGelijk(o.BGetal, o.InvoerBreuk) && BreukGelijk(o.EersteBreuk, o.RC)
                     : Dichtbij(BreukWaarde(o.BGetal), o.InvoerGetal, kMargePunt)
                && Dichtbij(BreukWaarde(o.RC), o.EersteGetal, kMargePunt);
    } else if (thema <= 11) {
        // Here x was typed first and y last, so SnijX belongs to the Eerste fields.
        goed = exact ? BreukGelijk(o.InvoerBreuk, o.SnijY) && BreukGelijk(o.EersteBreuk, o.SnijX)
                     : Dichtbij(BreukWaarde(o.SnijY), o.InvoerGetal, kMargeSnij)
                && Dichtbij(BreukWaarde(o.SnijX), o.EersteGetal, kMargeSnij);
    } else {
        // The angle has no margin at any level: with Hoek 72, an answer of 71.6 is wrong.
        goed = o.InvoerGetal == (long double)o.Hoek;
    }
    BoekUitslag(goed);
}

void TLijnScherm2::LijnUitwerking()
{
    const TLijnOpgave& o = lijn_;
    const int thema = G.Thema;
    // The item is done: readers now hear where the asked point lies.
    if (thema <= 4)
        G.vlak.NoemPunt(
            G.GrafiekBord, BreukWaarde(o.AntwX), BreukWaarde(o.AntwY), Vlak::PuntWoorden::Gevraagd);
    else if (thema >= 9)
        G.vlak.NoemPunt(G.GrafiekBord, BreukWaarde(o.SnijX), BreukWaarde(o.SnijY), SnijpuntWoorden(thema));
    if (thema == 1 || thema == 4) {
        G.Schrijf(QStringLiteral("x-coördinaat = "), kZwart);
        SchrijfBreuk(o.AntwX, kZwart);
    } else if (thema == 2 || thema == 3) {
        G.Schrijf(QStringLiteral("y-coördinaat = "), kZwart);
        SchrijfBreuk(o.AntwY, kZwart);
    } else if (thema <= 8) {
        G.Schrijf(QStringLiteral("y = "), kZwart);
        SchrijfBreuk(o.RC, kZwart);
        // The sign is part of the text and the fraction follows without it, so b = -3 is written
        // as "x - 3" and not as "x + -3". For b = 0 the plus sign is used.
        G.Schrijf(BreukWaarde(o.BGetal) < 0 ? QStringLiteral(" x - ") : QStringLiteral(" x + "), kZwart);
        SchrijfBreuk(AbsBreuk(o.BGetal), kZwart);
    } else if (thema <= 11) {
        G.Schrijf(QStringLiteral("Snijpunt  ( "), kZwart);
        SchrijfBreuk(o.SnijX, kZwart);
        G.Schrijf(QStringLiteral(" , "), kZwart);
        SchrijfBreuk(o.SnijY, kZwart);
        G.Schrijf(QStringLiteral(" )"), kZwart);
    } else {
        G.Schrijf(QStringLiteral("De hoek is: ") + QString::number(o.Hoek) + QStringLiteral(" °"), kZwart);
    }
}

// Splits the themes in the same way as LijnUitwerking, so a change to what a theme asks has to be
// made in both. For a theme above 14 no answer is filled in.
TOpgaveTekst TLijnScherm2::OpgaveTekst() const
{
    const TLijnOpgave& o = lijn_;
    const int thema = G.Thema;
    const auto getal = [](const TBreuk& b) { return QString::fromStdString(GemengdeBreukTekst(b)); };
    TOpgaveTekst t;
    if (thema == 1 || thema == 4)
        t.Antwoord = QStringLiteral("x = ") + getal(o.AntwX);
    else if (thema == 2 || thema == 3)
        t.Antwoord = QStringLiteral("y = ") + getal(o.AntwY);
    else if (thema <= 8)
        t.Antwoord = QStringLiteral("a = ") + getal(o.RC) + QStringLiteral(", b = ") + getal(o.BGetal);
    else if (thema <= 11)
        t.Antwoord = QStringLiteral("x = ") + getal(o.SnijX) + QStringLiteral(", y = ") + getal(o.SnijY);
    else if (thema <= 14)
        t.Antwoord = QString::number(o.Hoek) + QStringLiteral(" °");
    return t;
}

} // namespace tessar
