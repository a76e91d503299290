#include "canvas/Kleuren.h"
#include "graphs/Grafiek1.h"
#include "math/kernel/Getallen.h"
#include "math/kernel/Invoer.h"
#include "platform/Hints.h"
#include "screens/Gedeeld.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessar {

namespace {

const QString kA = QStringLiteral("a =");
const QString kB = QStringLiteral("b =");
const QString kP = QStringLiteral("p =");
const QString kQ = QStringLiteral("q =");
const QString kR = QStringLiteral("r =");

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
constexpr int kFormuleKolom = 40;

bool uitgewerkteSoort(int soort) { return soort == kRechteLijnUit || soort == kParaboolUit; }

// Every true value is a multiple of one half; a pupil's value typed as a decimal may carry the
// rounding of its binary form (0,1 and -0,8 on a line through them), so "equal" allows for that.
bool gelijk(double x, double y)
{
    // Beyond the range of reals (a huge value times p) only an exact match counts.
    if (!std::isfinite(x) || !std::isfinite(y))
        return x == y;
    const double schaal = std::max({ 1.0, std::fabs(x), std::fabs(y) });
    return std::fabs(x - y) <= 1e-9 * schaal;
}

bool isGeheel(double v) { return std::isfinite(v) && v == std::floor(v); }

QString hintVoor(const QString& prompt)
{
    return QStringLiteral("|Hoe groot is ") + prompt.left(1) + QStringLiteral(" ?");
}

// A whole number for the formula: the nearest, held inside the range the formula can show.
int32_t alsGeheel(long double v)
{
    constexpr long long grens = 999999999;
    return int32_t(std::clamp<long long>(Round(v), -grens, grens));
}

} // namespace

void TGrafScherm::KiesParameters()
{
    const bool prof = HuidigNiveau() >= 2;
    double p = 0;
    do {
        int32_t r;
        if (!prof) {
            do
                r = G.toeval.Random(7);
            while (r == 3);
            p = r - 3;
        } else {
            do
                r = G.toeval.Random(13);
            while (r == 6);
            p = (r - 6) / 2.0;
        }
        if (G.Thema == kHyperbool)
            p = std::trunc(p);
    } while (p == 0 || p == VorigeP);
    VorigeP = p;
    Grafiek.GrafA = int32_t(std::trunc(G.toeval.Random(14) - 6.5));
    Grafiek.GrafB = int32_t(std::trunc(G.toeval.Random(14) - 6.5));
    Grafiek.ZetP(p);
}

void TGrafScherm::Vraag(const QString& prompt, bool volgende)
{
    beoordeeld_ = false;
    setHint(InvoerVeld, hintVoor(prompt));
    VraagInvoer(prompt, volgende);
}

void TGrafScherm::ToonOefenOpgave()
{
    InvoerPanel->hide();
    if (G.Poging == 0) {
        KiesParameters();
        TekenGrafiek(G, Grafiek, GrafLijn::Vol, kGrafiekBlauw);
    }
    SchrijfSoort(G);
    laatsteGoed_ = false;
    G.ZetPositie(kKolom, kRegelSoort);
    Vraag(uitgewerkteSoort(G.Thema) ? kP : kA, false);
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
    Vraag(InvoerLabel->text(), false);
}

QString TGrafScherm::LeesInvoer()
{
    InvoerWaarde = 0;
    const QString tekst = InvoerVeld->text();
    const std::string t = tekst.toStdString();
    if (tekst.contains(QLatin1Char('/')) || !tekst.contains(QLatin1Char(','))) {
        TBreuk b;
        // A zero denominator has no value: refused like any other unreadable fraction.
        if (!LeesBreuk(t, b) || b.Noemer == 0)
            return QStringLiteral("Foutieve invoer!");
        InvoerWaarde = BreukWaarde(b);
    } else {
        double x = 0;
        if (!LeesDecimaal(t, x))
            return QStringLiteral("Foutieve invoer!");
        InvoerWaarde = x;
    }
    return {};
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

void TGrafScherm::SchrijfIngegeven(double regel)
{
    Bitmap& bord = G.TekstBord;
    bord.brush.style = BrushStyle::Clear;
    G.ZetPositie(kKolom, regel);
    bord.font.bold = true;
    G.Schrijf(QStringLiteral("Ingegeven: "), kZwart);
    bord.font.bold = false;
    G.Schrijf(InvoerLabel->text() + QString::fromStdString(KortsteDecimaal(InvoerWaarde)), kZwart);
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

void TGrafScherm::BeoordeelInvoer()
{
    const QString prompt = InvoerLabel->text();
    const int soort = G.Thema;
    const bool uit = uitgewerkteSoort(soort);
    Bitmap& bord = G.TekstBord;
    auto wisBand = [&](double van, double tot) {
        bord.brush.style = BrushStyle::Solid;
        bord.brush.colour = KnopKleur;
        bord.fillRect(QRect(0, int(Round(van * G.RegelHoogte)), bord.width(),
            int(Round(tot * G.RegelHoogte)) - int(Round(van * G.RegelHoogte))));
    };

    const bool eerste = prompt == kA || (prompt == kP && uit);
    const bool tweede = prompt == kB || (prompt == kQ && soort == kParaboolUit);
    if (eerste) {
        wisBand(kRegel1, 6);
        SchrijfIngegeven(kRegel1);
        if (uit)
            GegevenP = InvoerWaarde;
        else
            GegevenA = InvoerWaarde;
        G.ZetPositie(kKolom, kVraag2);
        Vraag(uit ? kQ : kB, true);
        return;
    }
    if (tweede) {
        wisBand(kRegel2, 7);
        SchrijfIngegeven(kRegel2);
        if (soort == kParaboolUit)
            GegevenQ = InvoerWaarde;
        else
            GegevenB = InvoerWaarde;
        G.ZetPositie(kKolom, kVraag3);
        Vraag(soort == kParaboolUit ? kR : kP, true);
        return;
    }
    TerugButton->hide();
    SchrijfIngegeven(soort == kRechteLijnUit ? kRegel2 : kRegel3);
    if (soort == kRechteLijnUit)
        GegevenQ = InvoerWaarde;
    else if (soort == kParaboolUit)
        GegevenR = InvoerWaarde;
    else
        GegevenP = InvoerWaarde;
    Beoordeel();
}

void TGrafScherm::Beoordeel()
{
    const int soort = G.Thema;
    const double p = Grafiek.GrafP;
    const double a = Grafiek.GrafA;
    const double b = Grafiek.GrafB;
    const bool pGoed = gelijk(GegevenP, p);
    Bitmap& bord = G.TekstBord;
    bool goed = false;

    switch (soort) {
    case kRechteLijn:
    case kInteger: {
        // Any point (a', b') of the drawn line with the right p is right; on the integer graph
        // the point must be a step's start, so a' differs from a by a whole number.
        const bool opLijn = pGoed && gelijk(GegevenB - p * GegevenA, b - p * a)
            && (soort == kRechteLijn || isGeheel(GegevenA - a));
        const bool paar = (gelijk(GegevenA, a) && gelijk(GegevenB, b)) || opLijn;
        if (paar) {
            SchrijfOordeel(kRegel1, true);
            SchrijfOordeel(kRegel2, true);
        } else if (pGoed) {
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
        SchrijfOordeel(kRegel3, pGoed);
        goed = opLijn;
        break;
    }
    case kRechteLijnUit: {
        const bool qGoed = gelijk(GegevenQ, b - p * a);
        SchrijfOordeel(kRegel1, pGoed);
        SchrijfOordeel(kRegel2, qGoed);
        goed = pGoed && qGoed;
        break;
    }
    case kParaboolUit: {
        const bool qGoed = gelijk(GegevenQ, -2 * p * a);
        const bool rGoed = gelijk(GegevenR, p * a * a + b);
        SchrijfOordeel(kRegel1, pGoed);
        SchrijfOordeel(kRegel2, qGoed);
        SchrijfOordeel(kRegel3, rGoed);
        goed = pGoed && qGoed && rGoed;
        break;
    }
    default: {
        const bool aGoed = gelijk(GegevenA, a);
        const bool bGoed = gelijk(GegevenB, b);
        SchrijfOordeel(kRegel1, aGoed);
        SchrijfOordeel(kRegel2, bGoed);
        SchrijfOordeel(kRegel3, pGoed);
        goed = pGoed && aGoed && bGoed;
        break;
    }
    }

    laatsteGoed_ = goed;
    beoordeeld_ = true;
    G.ZetPositie(kKolom, kRegelUitslag);
    bord.font.bold = true;
    BoekUitslag(goed);
    bord.font.bold = false;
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
    const double nodig = (kRegelUitFormule - kRegelUitslag) * rh;
    const double factor = std::clamp((knopBoven - basis - onderkant) / nodig, 0.6, 1.0);
    return basis + int(Round((regel - kRegelUitslag) * rh * factor));
}

void TGrafScherm::ToonUitwerking()
{
    Bitmap& bord = G.TekstBord;
    const int soort = G.Thema;
    const bool lijnKeuze = soort == kRechteLijn || soort == kInteger;
    auto kop = [&](int x, double regel, const QString& tekst) {
        bord.font.bold = true;
        G.TekstX = x;
        G.TekstY = UitwerkingY(regel);
        G.Schrijf(tekst, kZwart);
        bord.font.bold = false;
    };
    bord.brush.style = BrushStyle::Clear;
    bord.font.bold = true;
    kop(bord.textWidth(QStringLiteral("Jammer !     ")), kRegelUitslag,
        lijnKeuze ? QStringLiteral("Mijn keuze:") : QStringLiteral("De formule is:"));
    SchrijfFormule(G, Grafiek, kFormuleKolom, UitwerkingY(kRegelFormule), kZwart, Grafiek.GrafB,
        Grafiek.GrafA, Grafiek.GrafP);

    if (lijnKeuze && !laatsteGoed_) {
        kop(kKolom, kRegelOokGoed, QStringLiteral("Ook goed is bijvoorbeeld:"));
        if (!(gelijk(GegevenB, Grafiek.GrafB) && gelijk(GegevenA, Grafiek.GrafA))) {
            const long double p = Grafiek.GrafP;
            const int32_t a2 = alsGeheel(GegevenA);
            const int32_t b2 = alsGeheel(Grafiek.GrafB - (Grafiek.GrafA - (long double)GegevenA) * p);
            SchrijfFormule(
                G, Grafiek, kFormuleKolom, UitwerkingY(kRegelOokFormule), kZwart, b2, a2, Grafiek.GrafP);
        }
    }

    if (soort == kRechteLijn || soort == kParabool) {
        kop(kKolom, kRegelUitgewerkt, QStringLiteral("Uitgewerkt:"));
        G.Thema += 1;
        SchrijfFormule(G, Grafiek, kFormuleKolom, UitwerkingY(kRegelUitFormule), kZwart, Grafiek.GrafB,
            Grafiek.GrafA, Grafiek.GrafP);
        G.Thema -= 1;
    }
}

void TGrafScherm::TerugButtonClick() { HerstelInvoer(); }

void TGrafScherm::HerstelInvoer()
{
    const QString prompt = InvoerLabel->text();
    const bool uit = uitgewerkteSoort(G.Thema);
    QString nieuw = prompt;
    double regel = -1;
    if (prompt == kB) {
        nieuw = kA;
        regel = kRegel1;
    } else if (prompt == kQ) {
        nieuw = kP;
        regel = kRegel1;
    } else if (prompt == kP && !uit) {
        nieuw = kB;
        regel = kRegel2;
    } else if (prompt == kR) {
        nieuw = kQ;
        regel = kRegel2;
    }
    if (regel >= 0)
        G.ZetPositie(kKolom, regel);
    const bool eerste = nieuw == kA || (nieuw == kP && uit);
    Vraag(nieuw, !eerste);
}

} // namespace tessar
