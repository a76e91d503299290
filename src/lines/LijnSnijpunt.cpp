// Themes 9 to 14: two lines, a blue and a red one; their intersection point or their angle.
#include "lines/Lijnen2.h"

#include "canvas/Kleuren.h"
#include "platform/Hints.h"
#include "screens/Gedeeld.h"

#include <cmath>
#include <numbers>

namespace tessar {

namespace {

// A whole number from [u..v] without 0, passed on as a count and a shift: u = -5 and v = 6 become
// 12 and 5.
int32_t NietNul(Toeval& t, int32_t u, int32_t v) { return RandomNietNul(t, v - u + 1, -u); }

// Together with RoodIsFormule this fixes the notation: themes 9 and 12 show a formula and an
// equation, 10 and 13 two formulas, 11 and 14 two equations. TrekSnijOpgave fills the coefficients
// to match.
bool BlauwIsVergelijking(int thema) { return thema == 11 || thema == 14; }

bool RoodIsFormule(int thema) { return thema == 10 || thema == 13; }

} // namespace

int32_t HoekTussen(const TBreuk& a1, const TBreuk& a2)
{
    const long double graden = 180.0L / std::numbers::pi_v<long double>;
    const long double phi1 = std::atan((long double)BreukWaarde(a1)) * graden;
    const long double phi2 = std::atan((long double)BreukWaarde(a2)) * graden;
    // Each direction lies between -90 and 90 degrees, so the difference stays within 180, and
    // above 90 the smaller angle is the other one. Slopes 2 and -1 give 63.43 + 45 = 108.43,
    // rounded to 108 and folded to 72.
    int32_t hoek = int32_t(std::llabs(Round(phi1 - phi2)));
    if (hoek > 90)
        hoek = 180 - hoek;
    return hoek;
}

// Whatever the notation, each branch ends with the exact slopes and intercepts in A1, B1, A2 and
// B2. The point and the angle are then computed in one way for all themes.
void TrekSnijOpgave(TLijnOpgave& o, int thema, int niveau, Toeval& t)
{
    if (thema == 9 || thema == 12) {
        if (niveau == 1) {
            o.P2 = NietNul(t, -3, 3);
            o.Q2 = 1;
        } else {
            o.P2 = NietNul(t, -5, 6);
            o.Q2 = t.Random(2) + 2;
        }
        o.R2 = NietNul(t, -10, 10);
        // Rewrites P2 x + Q2 y = R2 as a formula: 5 x + 2 y = 3 gets slope -5/2 and intercept 3/2.
        // Q2 is at least 1.
        o.A2 = Breuk(-o.P2, o.Q2);
        o.B2 = Breuk(o.R2, o.Q2);
        // Keeps the lines from being parallel. With denominators up to 3, unequal slopes are at
        // least 1/3 apart, so the bound of 0.2 refuses only equal ones.
        do
            o.P1 = NietNul(t, -5, 4);
        while (std::abs(BreukWaarde(o.A2) - o.P1) < 0.2L);
        o.Q1 = NietNul(t, -8, 7);
        o.A1 = Geheel(o.P1);
        o.B1 = Geheel(o.Q1);
    } else if (thema == 10 || thema == 13) {
        o.P1 = NietNul(t, -5, 4);
        do
            o.P2 = NietNul(t, -3, 2);
        while (o.P2 == o.P1);
        o.Q1 = NietNul(t, -8, 7);
        do {
            // The range leans to the side opposite Q1: -10 to 5 for a positive Q1, otherwise -6 to
            // 9. Theme 13 leaves out 0 and theme 10 allows it. Equal values are refused, as the
            // lines would then meet on the y-axis.
            if (thema == 13)
                o.Q2 = o.Q1 > 0 ? NietNul(t, -10, 5) : NietNul(t, -6, 9);
            else
                o.Q2 = o.Q1 > 0 ? t.Random(16) - 10 : t.Random(16) - 6;
        } while (o.Q2 == o.Q1);
        o.A1 = Geheel(o.P1);
        o.B1 = Geheel(o.Q1);
        o.A2 = Geheel(o.P2);
        o.B2 = Geheel(o.Q2);
    } else {
        o.P1 = NietNul(t, -5, 6);
        o.Q1 = 1;
        o.R1 = NietNul(t, -10, 10);
        o.A1 = Geheel(-o.P1);
        o.B1 = Geheel(o.R1);
        if (niveau == 1) {
            o.Q2 = 1;
            do
                o.P2 = NietNul(t, -5, 6);
            while (o.P2 == o.P1);
        } else {
            o.P2 = NietNul(t, -5, 6);
            // The product test finds equal slopes without dividing. For P1 = 2 and P2 = 4, Q2 = 2
            // is refused because 2 * 2 - 1 * 4 = 0, while 3 and 4 are accepted.
            do
                o.Q2 = t.Random(3) + 2;
            while (o.P1 * o.Q2 - o.Q1 * o.P2 == 0);
        }
        // R2 is redrawn only if R1 is 5 too. With Q1 = Q2 = 1, equal constants would put the
        // intersection on the y-axis.
        o.R2 = 5;
        if (o.R1 == 5)
            do
                o.R2 = thema == 11 ? t.Random(21) - 10 : NietNul(t, -10, 10);
            while (o.R2 == o.R1);
        o.A2 = Breuk(-o.P2, o.Q2);
        o.B2 = Breuk(o.R2, o.Q2);
    }

    // The slopes always differ, so the division is defined.
    BreukDeel(BreukMin(o.B2, o.B1), BreukMin(o.A1, o.A2), o.SnijX);
    o.SnijX = Normaliseer(o.SnijX);
    // The x above solves A1 x + B1 = A2 x + B2, and y follows from the blue line. For y = 2 x + 1
    // and y = -x + 7, x = 6 / 3 = 2 and y = 5.
    o.SnijY = BreukPlus(BreukMaal(o.A1, o.SnijX), o.B1);

    o.Hoek = HoekTussen(o.A1, o.A2);
}

void TLijnScherm2::MaakSnijOpgave()
{
    TLijnOpgave& o = lijn_;
    const int thema = G.Thema;
    Bitmap& bord = G.GrafiekBord;
    Vlak& v = G.vlak;
    if (BeginOpgave()) {
        TrekSnijOpgave(o, thema, HuidigNiveau(), G.toeval);
        // The colour numbers are fixed because the texts below call the first line blue and the
        // second red. Both lines are drawn from the slopes and intercepts, whatever notation the
        // item shows.
        v.TekenLijn(bord, 1, BreukWaarde(o.A1), BreukWaarde(o.B1));
        v.TekenLijn(bord, 3, BreukWaarde(o.A2), BreukWaarde(o.B2));
        v.TekenPunt(QString(), bord, BreukWaarde(o.SnijX), BreukWaarde(o.SnijY), SnijpuntWoorden(thema));
    }

    const QString blauw
        = BlauwIsVergelijking(thema) ? VergelijkingTekst(o.P1, o.Q1, o.R1) : FormuleTekst(o.P1, o.Q1);
    const QString rood
        = RoodIsFormule(thema) ? FormuleTekst(o.P2, o.Q2) : VergelijkingTekst(o.P2, o.Q2, o.R2);
    Rij(0.25);
    Kop(QStringLiteral("Gegeven:"));
    Rij(1.5);
    G.Schrijf(QStringLiteral("Bij de blauwe lijn hoort :"), kBlauw);
    Rij(2.75);
    G.Schrijf(blauw, kBlauw);
    Rij(4.0);
    G.Schrijf(QStringLiteral("Bij de rode lijn hoort :"), kRood);
    Rij(5.25);
    G.Schrijf(rood, kRood);
    Rij(6.75);
    Kop(QStringLiteral("Gevraagd:"));
    Rij(8.0);
    // Up to theme 11 the x prompt opens a pair, and BeoordeelLijnInvoer asks for y next. The
    // prompt for the angle matches none of its pair prompts, so that answer is judged at once.
    if (thema <= 11) {
        G.Schrijf(QStringLiteral("Coördinaten Snijpunt  ( x , y ) ?"), kGroen);
        Rij(10.0);
        setHint(InvoerVeld, QStringLiteral("|Breuken zijn toegestaan"));
        VraagInvoer(QStringLiteral("x-coörd.:"));
    } else {
        G.Schrijf(QStringLiteral("Bereken de hoek tussen de"), kGroen);
        Rij(9.0);
        G.Schrijf(QStringLiteral("lijnen in graden nauwkeurig."), kGroen);
        Rij(11.0);
        setHint(InvoerVeld, QStringLiteral("|Hoek in hele graden nauwkeurig"));
        VraagInvoer(QStringLiteral("hoek : "));
    }
}

} // namespace tessar
