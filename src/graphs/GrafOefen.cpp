#include "canvas/Kleuren.h"
#include "graphs/Grafiek1.h"
#include "math/kernel/Getallen.h"
#include "math/kernel/Invoer.h"
#include "platform/Hints.h"
#include "practice/GrafFouten.h"
#include "screens/Gedeeld.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessar {

namespace {

// Board lines (in RegelHoogte) of an item.
constexpr double kRegelSoort = 4;
constexpr double kRegel1 = 4;
constexpr double kRegel2 = 5.25;
constexpr double kRegel3 = 6.5;
constexpr double kVraag2 = 5.5;
constexpr double kVraag3 = 6.75;
constexpr double kRegelBalkTot = 6.25;
constexpr double kRegelFout = 4.625;
constexpr double kRegelUitslag = 8;
constexpr double kRegelFormule = 9.75;
constexpr double kRegelOokGoed = 11.5;
constexpr double kRegelOokFormule = 13;
constexpr double kRegelUitgewerkt = 14.75;
constexpr double kRegelUitFormule = 16.35;
constexpr int kKolom = 10;
// The blank below a named mistake's sentence in the worked answer, in RegelHoogte.
constexpr double kUitlegRuimte = 0.1;
constexpr int kFormuleKolom = 40;
// The line of each input's echo, and the line below it where the next input is asked.
constexpr double kIngegevenRegel[] = { kRegel1, kRegel2, kRegel3 };
constexpr double kVraagRegel[] = { kRegelSoort, kVraag2, kVraag3 };
// The bands an echo clears first (a follow-up input asked again after the back button).
constexpr double kBandTot[] = { 6, 7 };

QString hintVoor(const QString& prompt)
{
    return QStringLiteral("|Hoe groot is ") + prompt.left(1) + QStringLiteral(" ?");
}

} // namespace

void TGrafScherm::KiesParameters()
{
    Opgave = KiesGrafOpgave(G.toeval, G.Thema, HuidigNiveau(), VorigeP);
    Gegeven.assign(Opgave.Vragen.size(), 0);
    InvoerNr = 0;
}

void TGrafScherm::Vraag(size_t invoer, bool volgende)
{
    InvoerNr = std::min(invoer, Opgave.Vragen.empty() ? size_t(0) : Opgave.Vragen.size() - 1);
    const QString prompt
        = Opgave.Vragen.empty() ? QString() : QString::fromStdString(Opgave.Vragen[InvoerNr].Prompt);
    beoordeeld_ = false;
    setHint(InvoerVeld, hintVoor(prompt));
    VraagInvoer(prompt, volgende);
}

void TGrafScherm::ToonOefenOpgave()
{
    InvoerPanel->hide();
    uitlegHoogte_ = 0;
    if (G.Poging == 0) {
        KiesParameters();
        TekenGrafiek(G, Opgave.Grafiek, GrafLijn::Vol, kGrafiekBlauw);
    }
    SchrijfSoort(G);
    oordeel_ = {};
    G.ZetPositie(kKolom, kRegelSoort);
    Vraag(0, false);
}

void TGrafScherm::StartHervat()
{
    if (G.DemoModus) {
        ToonDemoOpgave();
        return;
    }
    // A judged item is booked once: START at the same level offers Doorgaan again (a new item,
    // or the second attempt from its first question), never the last question once more.
    if (beoordeeld_) {
        ToonDoorgaan();
        return;
    }
    Vraag(InvoerNr, false);
}

QString TGrafScherm::LeesInvoer(QString& tekst)
{
    const TGelezenGetal gelezen = LeesGrafInvoer(Opgave, InvoerNr, tekst.toStdString());
    return gelezen.Geweigerd ? QString::fromStdString(gelezen.Melding) : QString();
}

TOpgaveTekst TGrafScherm::OpgaveTekst() const
{
    TOpgaveTekst t;
    for (const std::string& regel : GrafVraagRegels(Opgave))
        t.Vraag << QString::fromStdString(regel);
    t.Antwoord = QString::fromStdString(GrafAntwoordTekst(Opgave));
    return t;
}

TFoutMelding TGrafScherm::Fout() const
{
    const TFoutDiagnose d = DiagnoseerGraf(Opgave, Gegeven);
    TFoutMelding m;
    m.Naam = QString::fromStdString(d.Namen());
    for (const TFoutVondst& v : d.Vondsten) {
        m.Hint += (m.Hint.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(v.Hint);
        m.Uitleg
            += (m.Uitleg.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(v.Uitleg);
    }
    return m;
}

int TGrafScherm::OordeelKolom() const
{
    Bitmap& bord = G.TekstBord;
    const bool vet = bord.font.bold;
    bord.font.bold = true;
    const int w = bord.textWidth(QStringLiteral("Ingegeven: a = ?????"));
    bord.font.bold = vet;
    return w;
}

void TGrafScherm::SchrijfIngegeven(double regel, double waarde)
{
    Bitmap& bord = G.TekstBord;
    bord.brush.style = BrushStyle::Clear;
    G.ZetPositie(kKolom, regel);
    bord.font.bold = true;
    G.Schrijf(QStringLiteral("Ingegeven: "), kZwart);
    bord.font.bold = false;
    G.Schrijf(QString::fromStdString(Opgave.Vragen[InvoerNr].Prompt)
            + QString::fromStdString(KortsteDecimaal(waarde)),
        kZwart);
}

void TGrafScherm::SchrijfOordeel(double regel, bool goed)
{
    Bitmap& bord = G.TekstBord;
    bord.brush.style = BrushStyle::Clear;
    bord.font.bold = true;
    G.ZetPositie(OordeelKolom(), regel);
    G.Schrijf(goed ? QStringLiteral("Goed") : QStringLiteral("Fout"), kRood);
    bord.font.bold = false;
}

void TGrafScherm::BeoordeelInvoer(const QString& tekst)
{
    const TGelezenGetal gelezen = LeesGrafInvoer(Opgave, InvoerNr, tekst.toStdString());
    if (gelezen.Geweigerd || InvoerNr >= Opgave.Vragen.size())
        return;
    Gegeven.resize(Opgave.Vragen.size());
    Gegeven[InvoerNr] = gelezen.Waarde;
    const bool laatste = InvoerNr + 1 == Opgave.Vragen.size();
    if (!laatste) {
        Bitmap& bord = G.TekstBord;
        bord.brush.style = BrushStyle::Solid;
        bord.brush.colour = KnopKleur;
        const int van = int(Round(kIngegevenRegel[InvoerNr] * G.RegelHoogte));
        bord.fillRect(QRect(0, van, bord.width(), int(Round(kBandTot[InvoerNr] * G.RegelHoogte)) - van));
        SchrijfIngegeven(kIngegevenRegel[InvoerNr], gelezen.Waarde);
        G.ZetPositie(kKolom, kVraagRegel[InvoerNr + 1]);
        Vraag(InvoerNr + 1, true);
        return;
    }
    TerugButton->hide();
    SchrijfIngegeven(kIngegevenRegel[InvoerNr], gelezen.Waarde);
    Beoordeel();
}

void TGrafScherm::Beoordeel()
{
    oordeel_ = BeoordeelGraf(Opgave, Gegeven);
    Bitmap& bord = G.TekstBord;
    auto schrijf = [&](size_t van, size_t tot) {
        for (size_t i = van; i < std::min(tot, oordeel_.Invoer.size()); ++i)
            if (oordeel_.Invoer[i] != TInvoerOordeel::Geen)
                SchrijfOordeel(kIngegevenRegel[i], oordeel_.Invoer[i] == TInvoerOordeel::Goed);
    };
    // The point's two inputs first, then its bar, then p.
    schrijf(0, 2);
    if (oordeel_.PuntFout) {
        // One "Fout" for the point, on a red bar beside its two inputs.
        bord.font.bold = true;
        const int x = bord.textWidth(QStringLiteral("Ingegeven: a = ????"));
        bord.font.bold = false;
        bord.pen.colour = kRood;
        bord.pen.width = std::max(1, int(Round(G.Schaal)));
        bord.pen.style = PenStyle::Solid;
        bord.pen.mode = PenMode::Copy;
        bord.moveTo(x, int(Round(kRegel1 * G.RegelHoogte)));
        bord.lineTo(x, int(Round(kRegelBalkTot * G.RegelHoogte)));
        SchrijfOordeel(kRegelFout, false);
    }
    schrijf(2, oordeel_.Invoer.size());

    beoordeeld_ = true;
    G.ZetPositie(kKolom, kRegelUitslag);
    bord.font.bold = true;
    BoekUitslag(oordeel_.Goed);
    bord.font.bold = false;
}

QStringList TGrafScherm::UitlegRegels() const
{
    // The worked answer has room for one line: every mistake's sentence where they fit on it,
    // otherwise the first mistake's.
    const QStringList zinnen = LaatsteFout().Uitleg.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (zinnen.isEmpty())
        return {};
    const QStringList alle = BreekRegels(zinnen.join(QLatin1Char(' ')), kKolom);
    return alle.size() <= 1 ? alle : BreekRegels(zinnen.first(), kKolom);
}

int TGrafScherm::UitwerkingY(double regel) const
{
    const double rh = G.RegelHoogte;
    const int basis = int(Round(kRegelUitslag * rh));
    if (regel <= kRegelUitslag)
        return int(Round(regel * rh));
    // The Doorgaan button stands just above the score panel; the last formula (a stacked
    // fraction drops three quarters of a line) must end above it, so the lines below the
    // result close up where the board is too short for them.
    const int knopBoven = ScorePanel->y() - ContinueButton->height() - TekstBox->y();
    const double onderkant = 1.75 * G.TekstBord.textHeight(QStringLiteral("yl"));
    const double nodig = (kRegelUitFormule - kRegelUitslag) * rh + uitlegHoogte_;
    const double factor = std::clamp((knopBoven - basis - onderkant) / nodig, 0.6, 1.0);
    return basis + int(Round((regel - kRegelUitslag) * rh * factor));
}

void TGrafScherm::ToonUitwerking()
{
    Bitmap& bord = G.TekstBord;
    auto kop = [&](int x, int y, const QString& tekst) {
        bord.font.bold = true;
        G.TekstX = x;
        G.TekstY = y;
        G.Schrijf(tekst, kZwart);
        bord.font.bold = false;
    };
    bord.brush.style = BrushStyle::Clear;
    // In practice a named mistake is told below the formula, one text height a line, and the
    // steps after it move down by the room it takes. A test shows its worked answer as ever.
    const QStringList uitleg = G.OefenModus ? UitlegRegels() : QStringList();
    const int tekstHoogte = bord.textHeight(QStringLiteral("yl"));
    const int ruimte = int(Round(kUitlegRuimte * G.RegelHoogte));
    int uitlegY = 0;
    uitlegHoogte_ = 0;
    if (!uitleg.isEmpty()) {
        // The room closes up with the lines below the result: settle it in a few rounds.
        for (int ronde = 0; ronde < 4; ++ronde) {
            const double formuleHoogte = Opgave.Soort == kHyperbool ? 1.75 : 1.0; // a stacked fraction
            const int formuleOnder = UitwerkingY(kRegelFormule) + int(Round(formuleHoogte * tekstHoogte));
            uitlegY = std::max(UitwerkingY(kRegelOokGoed), formuleOnder);
            uitlegHoogte_ = uitlegY - UitwerkingY(kRegelOokGoed) + int(uitleg.size()) * tekstHoogte + ruimte;
        }
    }
    bord.font.bold = true;
    const int uitslagKolom = bord.textWidth(QStringLiteral("Jammer !     "));
    for (const TGrafStap& stap : GrafUitwerking(Opgave, Gegeven, oordeel_)) {
        double kopRegel = kRegelUitslag, formuleRegel = kRegelFormule;
        int kopKolom = uitslagKolom, verschuiving = 0;
        if (stap.Soort == TGrafStapSoort::OokGoed) {
            kopRegel = kRegelOokGoed;
            formuleRegel = kRegelOokFormule;
            kopKolom = kKolom;
            verschuiving = uitlegHoogte_;
        } else if (stap.Soort == TGrafStapSoort::Uitgewerkt) {
            kopRegel = kRegelUitgewerkt;
            formuleRegel = kRegelUitFormule;
            kopKolom = kKolom;
            verschuiving = uitlegHoogte_;
        }
        kop(kopKolom, UitwerkingY(kopRegel) + verschuiving, QString::fromStdString(stap.Kop));
        if (stap.MetFormule)
            SchrijfFormule(G, stap.FormuleSoort, Opgave.Grafiek, kFormuleKolom,
                UitwerkingY(formuleRegel) + verschuiving, kZwart, stap.Grafiek.GrafB, stap.Grafiek.GrafA,
                stap.Grafiek.GrafP);
        if (stap.Soort == TGrafStapSoort::Formule)
            for (qsizetype i = 0; i < uitleg.size(); ++i) {
                G.TekstX = kKolom;
                G.TekstY = uitlegY + int32_t(i) * tekstHoogte;
                G.Schrijf(uitleg[i], kZwart);
            }
    }
}

void TGrafScherm::TerugButtonClick() { HerstelInvoer(); }

void TGrafScherm::HerstelInvoer()
{
    // Back to the previous input, asked on its own echo's line.
    if (InvoerNr > 0) {
        InvoerNr -= 1;
        G.ZetPositie(kKolom, kIngegevenRegel[InvoerNr]);
    }
    Vraag(InvoerNr, InvoerNr > 0);
}

} // namespace tessar
