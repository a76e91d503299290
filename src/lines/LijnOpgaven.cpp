// Themes 1 to 8: a coordinate of a point on a line, and the formula y = ax + b of a line.
#include "lines/Lijnen2.h"

#include "canvas/Kleuren.h"
#include "platform/Hints.h"
#include "screens/Gedeeld.h"

#include <cmath>

namespace tessar {

namespace {

// A whole number from [u..v] without 0.
int32_t NietNul(Toeval& t, int32_t u, int32_t v) { return RandomNietNul(t, v - u + 1, -u); }

QString N(int32_t n) { return QString::number(n); }

// Themes 1 and 2: the line through A and B; A ends up as the left point.
void TrekTweePunten(TLijnOpgave& o, int niveau, Toeval& t)
{
    o.XA = NietNul(t, -7, 7);
    o.YA = NietNul(t, -7, 7);
    // At level 1, B lies one unit to the right of A, which makes the slope a whole number. XB can
    // then be 0, for XA = -1. At the other levels XB is redrawn until it differs from XA, because
    // the slope divides by the difference.
    if (niveau == 1)
        o.XB = o.XA + 1;
    else
        do
            o.XB = NietNul(t, -9, 9);
        while (o.XB == o.XA);
    // YB may be 0 but not YA, since theme 1 divides by YB - YA. Lines steeper than 4.5 are drawn
    // again: from A (1, -3) to XB = 2, YB = 2 gives slope 5 and is refused, YB = 1 gives 4 and is
    // kept.
    do
        o.YB = t.Random(15) - 7;
    while (o.YB == o.YA || std::abs((long double)(o.YB - o.YA) / (o.XB - o.XA)) > 4.5L);
    o.RCWaarde = (long double)(o.YB - o.YA) / (o.XB - o.XA);
    o.RC = Breuk(o.YB - o.YA, o.XB - o.XA);
    // Swapping after the slope is known does no harm, because both differences change sign
    // together. The x and y values must be swapped as a pair, or the points would change.
    if (o.XA > o.XB) {
        Verwissel(o.XA, o.XB);
        Verwissel(o.YA, o.YB);
    }
}

} // namespace

TBreuk Breuk(int32_t n, int32_t d)
{
    // Both numbers are turned into fractions before the division, so the quotient stays exact:
    // Breuk(-4, 6) stands for -2/3 and not for a rounded decimal. The judging at level 3 depends
    // on this.
    TBreuk uit = Geheel(0);
    BreukDeel(Geheel(n), Geheel(d), uit);
    return Normaliseer(uit);
}

QString CoefTekst(int32_t p)
{
    if (p == -1)
        return QStringLiteral("-");
    if (p == 1)
        return QString();
    return N(p);
}

QString FormuleTekst(int32_t p, int32_t q)
{
    // Stays empty for q = 0, so no "+ 0" is written. For a negative q the sign is written apart
    // from the number: p = 2 and q = -5 give "y = 2 x - 5".
    QString constante;
    if (q > 0)
        constante = QStringLiteral("+ ") + N(q);
    else if (q < 0)
        constante = QStringLiteral("- ") + N(-q);
    return QStringLiteral("y = ") + CoefTekst(p) + QStringLiteral(" x ") + constante;
}

QString VergelijkingTekst(int32_t p, int32_t q, int32_t r)
{
    // The sign of q goes into teken and yCoef takes the absolute value, so the minus is not
    // written twice: 2, -3, 6 becomes "2 x - 3 y = 6".
    const QString teken = q < 0 ? QStringLiteral("- ") : QStringLiteral("+ ");
    const QString yCoef = (q == 1 || q == -1) ? QString() : N(std::abs(q));
    return CoefTekst(p) + QStringLiteral(" x ") + teken + yCoef + QStringLiteral(" y = ") + N(r);
}

QString GegevenLijnTekst(int thema, int32_t p, int32_t q, int32_t c)
{
    const QString yCoef = (q == 1 || q == -1) ? QString() : N(thema == 8 ? std::abs(q) : q);
    const QString teken = q < 0 ? QStringLiteral("- ") : QStringLiteral("+ ");
    return CoefTekst(p) + QStringLiteral(" x ") + teken + yCoef + QStringLiteral(" y = ") + N(c);
}

// First fixes the line, by two points in themes 1 and 2 and by A and a slope in themes 3 and 4.
// The loop then redraws only the given coordinate until the asked one is usable.
void TrekPuntOpgave(TLijnOpgave& o, int thema, int niveau, Toeval& t)
{
    if (thema <= 2) {
        TrekTweePunten(o, niveau, t);
    } else {
        if (niveau == 1) {
            o.P = NietNul(t, -3, 3);
            o.Q = 2;
        } else {
            // P is never 0, which theme 4 needs because it divides by the slope. The denominator
            // runs from 2 to 8.
            o.P = NietNul(t, -5, 5);
            o.Q = t.Random(7) + 2;
        }
        o.RC = Breuk(o.P, o.Q);
        o.RCWaarde = BreukWaarde(o.RC);
        o.XA = NietNul(t, -7, 7);
        o.YA = NietNul(t, -5, 5);
    }

    // The asked point P: one coordinate given, the other computed exactly.
    int32_t gegeven = 0;
    TBreuk antw;
    // Inside the switch, break accepts the draw and reaches the break that ends the loop, while
    // continue draws again. A draw is refused when the given coordinate is that of a known point,
    // whose other coordinate can be read off, or when the answer is 0.
    for (;;) {
        gegeven = t.Random(15) - 7;
        switch (thema) {
        case 1: // given y, x asked
            // Solves the line through A and B for x. With A (1, 2), B (3, 5) and y = -4 this is (2
            // * -4 + 1 * 5 - 2 * 3) / 3 = -9 / 3 = -3.
            BreukDeel(Geheel((o.XB - o.XA) * gegeven + o.XA * o.YB - o.YA * o.XB), Geheel(o.YB - o.YA), antw);
            if (gegeven != o.YA && gegeven != o.YB && BreukTeken(antw) != 0)
                break;
            continue;
        case 2: // given x, y asked
            // The same line solved for y. With the same A and B, x = -3 gives (3 * -3 + 2 * 3 - 1
            // * 5) / 2 = -4.
            BreukDeel(Geheel((o.YB - o.YA) * gegeven + o.YA * o.XB - o.XA * o.YB), Geheel(o.XB - o.XA), antw);
            if (gegeven != o.XA && gegeven != o.XB && BreukTeken(antw) != 0)
                break;
            continue;
        case 3: // given x, y asked
            // Computes y = x * rc + YA - XA * rc. For A (2, 1), rc 3/2 and x = 4 this is 6 + 1 - 3
            // = 4.
            antw = BreukMin(
                BreukPlus(GetalMaalBreuk(gegeven, o.RC), Geheel(o.YA)), GetalMaalBreuk(o.XA, o.RC));
            if (gegeven != o.XA && BreukTeken(antw) != 0)
                break;
            continue;
        default: // 4: given y, x asked
            // The reverse of theme 3: x = (XA * rc + y - YA) / rc. For A (2, 1), rc 3/2 and y = 4
            // this is (3 + 3) / 1.5 = 4.
            BreukDeel(BreukPlus(GetalMaalBreuk(o.XA, o.RC), Geheel(gegeven - o.YA)), o.RC, antw);
            if (gegeven != o.YA && BreukTeken(antw) != 0)
                break;
            continue;
        }
        break;
    }
    antw = Normaliseer(antw);
    o.GegevenCoord = gegeven;
    // Both coordinates are stored, as the figure and LijnUitwerking need the whole point. Verwacht
    // holds only the asked one, so the judging needs no theme test for it.
    if (thema == 1 || thema == 4) {
        o.AntwX = antw;
        o.AntwY = Geheel(gegeven);
    } else {
        o.AntwX = Geheel(gegeven);
        o.AntwY = antw;
    }
    o.Verwacht = antw;
}

// Each case must set XA, YA and RC, because the last line derives the expected b from them for all
// four themes.
void TrekFormuleOpgave(TLijnOpgave& o, int thema, int niveau, Toeval& t)
{
    switch (thema) {
    case 5:
        o.XA = NietNul(t, -8, 8);
        o.YA = NietNul(t, -8, 8);
        // At level 1 the points are two apart in x, so the slope is whole or a half: A (3, 4) with
        // YB = 1 gives -3 / -2 = 3/2. B starts on the left here, and the swap below makes A the
        // left point.
        if (niveau == 1)
            o.XB = o.XA - 2;
        else
            do
                o.XB = NietNul(t, -8, 7);
            while (o.XB == o.XA);
        do
            o.YB = NietNul(t, -8, 8);
        while (o.YB == o.YA || std::abs((long double)(o.YB - o.YA) / (o.XB - o.XA)) > 5.5L);
        o.RCWaarde = (long double)(o.YB - o.YA) / (o.XB - o.XA);
        o.RC = Breuk(o.YB - o.YA, o.XB - o.XA);
        if (o.XA > o.XB) {
            Verwissel(o.XA, o.XB);
            Verwissel(o.YA, o.YB);
        }
        break;
    case 6:
        o.P = NietNul(t, -5, 6);
        o.Q = t.Random(7) + 2;
        o.RC = Breuk(-o.P, o.Q);
        // The slope is given in this theme and the pupil types only b. Filling it in as the first
        // input lets BeoordeelLijnInvoer check a and b together, as in themes 5, 7 and 8.
        o.EersteBreuk = o.RC;
        o.EersteGetal = BreukWaarde(o.RC);
        o.RCWaarde = o.EersteGetal;
        o.XA = NietNul(t, -8, 7);
        o.YA = NietNul(t, -9, 8);
        break;
    case 7:
        if (niveau == 1) {
            o.P = NietNul(t, -3, 3);
            o.Q = 1;
        } else {
            o.P = NietNul(t, -5, 5);
            o.Q = t.Random(7) + 2;
        }
        // The line P x + Q y = C has slope -P / Q, and m, being parallel to it, has the same one.
        o.RC = Breuk(-o.P, o.Q);
        o.RCWaarde = BreukWaarde(o.RC);
        o.C = NietNul(t, -10, 10);
        o.XA = NietNul(t, -8, 7);
        // A may not lie on the given line, or m would coincide with it. With P = 1, Q = 1, C = 5
        // and XA = 2, a draw of YA = 3 is refused because 2 + 3 = 5.
        do
            o.YA = t.Random(19) - 9;
        while (o.YA == 0 || o.P * o.XA + o.Q * o.YA == o.C);
        break;
    default: // 8
        if (niveau == 1) {
            o.P = NietNul(t, -1, 1);
            o.Q = t.Random(4) + 2;
        } else {
            o.P = NietNul(t, -5, 6);
            o.Q = t.Random(5) + 2;
        }
        o.C = NietNul(t, -10, 10);
        o.XA = NietNul(t, -8, 7);
        o.YA = NietNul(t, -8, 7);
        // The given line has slope -P / Q, so the perpendicular has Q / P and the product is -1: P
        // = 2 and Q = 3 give -2/3 and 3/2. P must not be 0. A may lie on the given line, since
        // perpendicular lines cannot coincide.
        o.RC = Breuk(o.Q, o.P);
        o.RCWaarde = BreukWaarde(o.RC);
        break;
    }
    // From YA = RC * XA + b. A (2, 1) with slope 3/2 gives b = 1 - 3 = -2.
    o.BGetal = BreukMin(Geheel(o.YA), GetalMaalBreuk(o.XA, o.RC));
}

void TLijnScherm2::MaakPuntOpgave()
{
    TLijnOpgave& o = lijn_;
    const int thema = G.Thema;
    Bitmap& bord = G.GrafiekBord;
    Vlak& v = G.vlak;
    // Values are drawn at random and the figure is made only when a new item begins. The texts
    // below are written on each call from lijn_, so a return to an open item shows the same
    // question.
    if (BeginOpgave()) {
        TrekPuntOpgave(o, thema, HuidigNiveau(), G.toeval);
        // This rounded intercept serves the drawing only; the answer is judged by the fractions in
        // lijn_.
        const long double b = o.YA - o.RCWaarde * o.XA;
        v.TekenLijn(bord, v.KleurNr, o.RCWaarde, b);
        v.TekenPunt(QString(), bord, o.XA, o.YA);
        if (thema <= 2) {
            v.TekenPunt(QString(), bord, o.XB, o.YB);
            v.TekenHellingDriehoek(bord, v.KleurNr, o.XA, o.YA, o.XB, o.YB);
        }
        const long double px = BreukWaarde(o.AntwX);
        const long double py = BreukWaarde(o.AntwY);
        // Two guides run from the asked point, one to (0, py) on the y-axis and one to (px, 0) on
        // the x-axis, in another colour than the line. If the given coordinate is 0, one of them
        // has no length.
        v.TekenHellingDriehoek(bord, v.KleurNr + 1, px, py, 0, py);
        v.TekenHellingDriehoek(bord, v.KleurNr + 1, px, py, px, 0);
        v.TekenPunt(QString(), bord, px, py, Vlak::PuntWoorden::Gevraagd);
    }

    Rij(0.25);
    Kop(QStringLiteral("Gegeven:"));
    if (thema <= 2) {
        Rij(1.5);
        G.Schrijf(QStringLiteral("Lijn m gaat door de punten :"), kBlauw);
        Rij(3.0);
        G.Schrijf(QStringLiteral("A ( %1, %2 )  en  B ( %3, %4 ) ").arg(N(o.XA), N(o.YA), N(o.XB), N(o.YB)),
            kBlauw);
    } else {
        Rij(1.5);
        G.Schrijf(QStringLiteral("Lijn m gaat door :  A ( %1, %2 )").arg(N(o.XA), N(o.YA)), kBlauw);
        Rij(3.0, 45);
        G.Schrijf(QStringLiteral("met rc = "), kBlauw);
        SchrijfBreuk(o.RC, kBlauw);
    }
    Rij(4.5);
    Kop(QStringLiteral("Gevraagd:"));
    const bool yGevraagd = thema == 2 || thema == 3;
    const QString c = N(o.GegevenCoord);
    Rij(6.0);
    G.Schrijf(yGevraagd ? QStringLiteral("Het punt ( ") + c + QStringLiteral(" , y ) ligt op m.")
                        : QStringLiteral("Het punt ( x , ") + c + QStringLiteral(" ) ligt op m"),
        kRood);
    Rij(7.5);
    G.Schrijf((yGevraagd ? QStringLiteral("Dus x-coördinaat = ") : QStringLiteral("Dus y-coördinaat = ")) + c,
        kRood);
    Rij(9.0);
    G.Schrijf(yGevraagd ? QStringLiteral("Hoe groot is de y-coördinaat ?")
                        : QStringLiteral("Hoe groot is de x-coördinaat ?"),
        kRood);
    Rij(11.0);
    setHint(InvoerVeld, QStringLiteral("|Breuken zijn toegestaan"));
    VraagInvoer(yGevraagd ? QStringLiteral("y-coörd.:") : QStringLiteral("x-coörd.:"));
}

void TLijnScherm2::MaakFormuleOpgave()
{
    TLijnOpgave& o = lijn_;
    const int thema = G.Thema;
    Bitmap& bord = G.GrafiekBord;
    Vlak& v = G.vlak;
    if (BeginOpgave()) {
        TrekFormuleOpgave(o, thema, HuidigNiveau(), G.toeval);
        const long double b = BreukWaarde(o.BGetal);
        switch (thema) {
        case 5:
            v.TekenHellingDriehoek(bord, v.KleurNr, o.XA, o.YA, o.XB, o.YB);
            v.TekenLijn(bord, v.KleurNr, o.RCWaarde, b);
            v.TekenPunt(QString(), bord, o.XA, o.YA);
            v.TekenPunt(QString(), bord, o.XB, o.YB);
            break;
        case 6:
            v.TekenLijn(bord, v.KleurNr, o.RCWaarde, b);
            v.TekenPunt(QString(), bord, o.XA, o.YA);
            break;
        case 7:
            v.TekenLijn(bord, v.KleurNr, o.RCWaarde, b);
            v.TekenPunt(QString(), bord, o.XA, o.YA);
            // Moves two colours on, so that the given line differs from m. KleurNr is set back to
            // 1 after the switch.
            v.VolgendeKleur();
            v.VolgendeKleur();
            // Rewrites P x + Q y = C as y = -P/Q x + C/Q. The slope of m can be reused because the
            // lines are parallel.
            v.TekenLijn(bord, v.KleurNr, o.RCWaarde, (long double)o.C / o.Q);
            break;
        default: {
            // The slope of m is recomputed as Q / P, and its intercept follows from A. The given
            // line is drawn last, with its own slope -P / Q.
            const long double a = (long double)o.Q / o.P;
            v.TekenLijn(bord, v.KleurNr, a, o.YA - a * o.XA);
            v.VolgendeKleur();
            v.VolgendeKleur();
            v.TekenPunt(QString(), bord, o.XA, o.YA);
            v.TekenLijn(bord, v.KleurNr, (long double)-o.P / o.Q, (long double)o.C / o.Q);
            break;
        }
        }
        v.KleurNr = 1;
    }

    Rij(0.25);
    Kop(QStringLiteral("Gegeven:"));
    Rij(1.5);
    G.Schrijf(QStringLiteral("Lijn m met formule y = ax + b"), kBlauw);
    Rij(2.75);
    G.Schrijf(QStringLiteral("gaat door ( %1 , %2 ) ").arg(N(o.XA), N(o.YA)), kBlauw);
    switch (thema) {
    case 5:
        Rij(4.0);
        G.Schrijf(QStringLiteral("en door ( %1 , %2 )").arg(N(o.XB), N(o.YB)), kBlauw);
        break;
    case 6:
        Rij(4.5);
        G.Schrijf(QStringLiteral("en heeft rc = "), kBlauw);
        SchrijfBreuk(o.RC, kBlauw);
        break;
    default:
        Rij(4.0);
        G.Schrijf(
            thema == 7 ? QStringLiteral("en is evenwijdig met") : QStringLiteral("en staat loodrecht op"),
            kBlauw);
        Rij(5.25);
        G.Schrijf(GegevenLijnTekst(thema, o.P, o.Q, o.C), kRood);
        break;
    }
    Rij(7.0);
    Kop(QStringLiteral("Gevraagd:"));
    Rij(9.0);
    setHint(InvoerVeld, QStringLiteral("|Breuken zijn toegestaan"));
    // Theme 6 goes straight to b. The other themes start with a, after which BeoordeelLijnInvoer
    // asks for b.
    VraagInvoer(thema == 6 ? QStringLiteral("het getal b:") : QStringLiteral("het getal a:"));
}

} // namespace tessar
