// Theme 15: four lines, one region between them hatched; the pupil gives the sign ("<" or
// ">") of each of the four relations that hold in the region.
#include "lines/Lijnen2.h"

#include "canvas/Kleuren.h"
#include "platform/Hints.h"
#include "screens/Gedeeld.h"

namespace tessar {

namespace {

// The sample texts that set the two columns of equations (measured, never written).
const QString kKolom1 = QStringLiteral("-13 x + 3 y");
// The leading spaces push the right edge of this column outwards, so that equations 2 and 4 land
// beside 1 and 3.
const QString kKolom2 = QStringLiteral("          15 x + 30 y > 12    ");
const QString kMarkKolom = QStringLiteral("15 x + 30 y > 12  ");

// Turns the bounds u and v into a number of values and a downward shift: -3 and 2 become 6 and 3.
// The lower bound must come first, or the count drops to zero or below.
int32_t NietNul(Toeval& t, int32_t u, int32_t v) { return RandomNietNul(t, v - u + 1, -u); }

QString N(int32_t n) { return QString::number(n); }

// Relation 3 or 4 for the oblique line y = a x + b, written with whole coefficients and a
// positive x-coefficient.
void SchuineRelatie(TVlakOpgave& o, int i, int32_t a, int32_t b)
{
    // Bringing a positive a x to the left turns the relation round: y > 2 x + 3 becomes 2 x - y <
    // -3, so the constant and the stored sign are both negated. JuistTeken[i] must therefore be
    // filled in beforehand, and a second call would flip it back.
    if (a > 0) {
        o.Links[i] = a == 1 ? QStringLiteral("x - y ") : N(a) + QStringLiteral(" x - y ");
        o.Constante[i] = -b;
        o.JuistTeken[i] = -o.JuistTeken[i];
    } else {
        // With a negative slope the sign stays: y > -2 x + 3 becomes 2 x + y > 3.
        o.Links[i] = a == -1 ? QStringLiteral("x + y ") : N(-a) + QStringLiteral(" x + y ");
        o.Constante[i] = b;
    }
    o.Relatie[i] = o.Links[i] + QStringLiteral("? ") + N(o.Constante[i]);
}

// Row of the echo of relation n.
double EchoRij(int n) { return n * 1.25 + 8.85; }

} // namespace

// Draws numbers until the picture is usable and then derives the four answers from one grid point.
// Relations 1 and 2 belong to the vertical and horizontal line, 3 and 4 to the oblique ones.
void TrekVlakOpgave(TVlakOpgave& o, Toeval& t)
{
    for (;;) {
        o.SchuinA1 = NietNul(t, -3, 2);
        // Equal slopes would give parallel lines and a division by zero in the crossing below.
        do
            o.SchuinA2 = NietNul(t, -3, 2);
        while (o.SchuinA2 == o.SchuinA1);
        o.SchuinB1 = NietNul(t, -5, 4);
        do
            o.SchuinB2 = o.SchuinB1 > 0 ? NietNul(t, -6, 3) : NietNul(t, -4, 5);
        while (o.SchuinB2 == o.SchuinB1);
        // Where the oblique lines cross. Slopes 2 and 1 with intercepts -5 and 5 give x = 10 / 1 =
        // 10, beyond the limit of 8, so all four numbers are drawn again.
        const long double x = (long double)(o.SchuinB2 - o.SchuinB1) / (o.SchuinA1 - o.SchuinA2);
        const long double y = o.SchuinA1 * x + o.SchuinB1;
        if (std::abs(x) <= 8 && std::abs(y) <= 8)
            break;
    }
    o.GrensX = NietNul(t, -5, 4);
    o.GrensY = NietNul(t, -5, 4);
    // On a line neither < nor > would hold, so such points are refused. The four lines cover at
    // most 6 of the 36 candidates each, which leaves at least 12, so the loop can end.
    do {
        o.PuntX = t.Random(6) - 3;
        o.PuntY = t.Random(6) - 3;
    } while (o.PuntY == o.SchuinA1 * o.PuntX + o.SchuinB1 || o.PuntY == o.SchuinA2 * o.PuntX + o.SchuinB2
        || o.PuntX == o.GrensX || o.PuntY == o.GrensY);

    o.JuistTeken[1] = o.PuntX > o.GrensX ? 1 : -1;
    o.JuistTeken[2] = o.PuntY > o.GrensY ? 1 : -1;
    // For the point (1, -2) and the line y = 2 x - 3 the test -2 > -1 fails and gives -1.
    // SchuineRelatie then makes it 1 and writes 2 x - y ? 3, which fits: 4 > 3.
    o.JuistTeken[3] = o.PuntY > o.SchuinA1 * o.PuntX + o.SchuinB1 ? 1 : -1;
    o.JuistTeken[4] = o.PuntY > o.SchuinA2 * o.PuntX + o.SchuinB2 ? 1 : -1;

    o.Links[1] = QStringLiteral("x ");
    o.Constante[1] = o.GrensX;
    o.Relatie[1] = QStringLiteral("x ? ") + N(o.GrensX);
    o.Links[2] = QStringLiteral("y ");
    o.Constante[2] = o.GrensY;
    o.Relatie[2] = QStringLiteral("y ? ") + N(o.GrensY);
    SchuineRelatie(o, 3, o.SchuinA1, o.SchuinB1);
    SchuineRelatie(o, 4, o.SchuinA2, o.SchuinB2);
    // Zero equals neither sign, so a relation without an answer counts as wrong.
    o.GegevenTeken = {};
}

// Draws numbers and picture when BeginOpgave reports a new item. On a second attempt or a step
// back both stay as they are and just the text is written again.
void TLijnScherm2::MaakVlakOpgave()
{
    TVlakOpgave& o = vlak_;
    Bitmap& bord = G.GrafiekBord;
    Vlak& v = G.vlak;
    if (BeginOpgave()) {
        TrekVlakOpgave(o, G.toeval);
        const int dun = std::max(1, int(Round(G.Schaal)));
        bord.pen.width = dun;
        bord.pen.style = PenStyle::Solid;
        bord.pen.mode = PenMode::Copy;
        v.TekenLijn(bord, 1, o.SchuinA1, o.SchuinB1);
        v.TekenLijn(bord, 1, o.SchuinA2, o.SchuinB2);
        bord.pen.width = std::max(1, int(Round(1.5L * G.Schaal)));
        v.TekenLijn(bord, 1, 0, o.GrensY);
        v.TekenLijnStuk(bord, KleurVan(1), o.GrensX, v.YMin, o.GrensX, v.YMax);

        bord.brush.colour = kGeel;
        bord.brush.style = BrushStyle::DiagCross;
        bord.pen.width = dun;
        bord.pen.colour = kZwart;
        // The hatch spreads from the chosen point up to colour 1, in which all four lines were
        // drawn; a line in another colour would not hold it. Grid and axes follow later, so that
        // they lie on top of it.
        bord.floodFill(v.PixelX(bord, o.PuntX), v.PixelY(bord, o.PuntY), KleurVan(1));
        bord.brush.style = BrushStyle::Solid;
        bord.brush.colour = KnopKleur;

        bord.pen.colour = kZwart;
        bord.pen.width = 1;
        if (HuidigNiveau() < 3)
            v.TekenRooster(bord);
        else
            v.TekenKader(bord, kZwart);
        v.TekenAssen(bord);
    }

    Rij(0.25);
    Kop(QStringLiteral("Gegeven:"));
    Rij(1.5);
    G.Schrijf(QStringLiteral("De formules van de lijnen:"), kBlauw);
    const Bitmap& tb = G.TekstBord;
    auto vergelijking = [&](int i, double rij, const QString& kolom) {
        // Shifts the start by the width the left-hand side falls short of its column, so that the
        // = signs in a column stand under each other.
        Rij(rij, tb.textWidth(kolom) - tb.textWidth(o.Links[i]));
        G.Schrijf(o.Links[i] + QStringLiteral("= ") + N(o.Constante[i]), kBlauw);
    };
    vergelijking(1, 2.75, kKolom1);
    vergelijking(2, 2.75, kKolom2);
    vergelijking(3, 4.0, kKolom1);
    vergelijking(4, 4.0, kKolom2);
    Rij(5.25);
    Kop(QStringLiteral("Gevraagd :"));
    Rij(6.5);
    G.Schrijf(QStringLiteral("Kijk goed naar het gebied"), kRood);
    Rij(7.75);
    G.Schrijf(QStringLiteral("en vul het teken  <  of  >  in."), kRood);

    setHint(InvoerVeld, QStringLiteral("|Vul in: < of >"));
    Rij(11.25);
    // The tag is the number of the relation being asked, 1 to 4; judging and stepping back both
    // work from it.
    InvoerPanelTag = 1;
    VraagInvoer(o.Relatie[1], false, QString());
}

// Returns the message for a refusal and an empty string for a valid sign. The sign is kept twice:
// as text for the echo and as -1 or 1 for the comparison with JuistTeken.
QString TLijnScherm2::LeesVlakInvoer(QString& tekst)
{
    tekst = QString::fromStdString(KnipSpaties(tekst.toStdString()));
    InvoerVeld->setText(tekst);
    if (tekst != QLatin1String(">") && tekst != QLatin1String("<"))
        return QStringLiteral("Foutieve invoer!\nGeef in  <  of  >");
    vlak_.IngevuldeTekst = tekst;
    lijn_.InvoerGetal = tekst == QLatin1String("<") ? -1 : 1;
    return {};
}

// Handles one relation per call: the first three go on to the next question, the fourth marks the
// whole item. With Poging at zero or below the call comes from VlakTerug, so no answer is stored
// and Poging gets its 3 back.
void TLijnScherm2::BeoordeelVlakInvoer()
{
    TVlakOpgave& o = vlak_;
    int n = std::clamp(InvoerPanelTag, 1, 4);
    TerugButton->show();
    if (G.Poging > 0) {
        if (n == 1) {
            Rij(8.85);
            G.TekstBord.font.bold = true;
            G.Schrijf(QStringLiteral("Ingegeven:"), kZwart);
            G.TekstBord.font.bold = false;
        }
        o.GegevenTeken[n] = int32_t(Round(lijn_.InvoerGetal));
        Rij(EchoRij(n));
        QString echo = o.Relatie[n];
        echo.replace(QLatin1Char('?'), o.IngevuldeTekst);
        G.Schrijf(echo, kZwart);
    } else {
        Rij(EchoRij(n));
        G.Poging += 3;
    }

    if (n < 4) {
        n += 1;
        G.TekstX = 10;
        G.TekstY += int32_t(Round(1.5L * G.RegelHoogte));
        InvoerPanelTag = n;
        VraagInvoer(o.Relatie[n], true, QString());
        return;
    }

    int goed = 0;
    // Marks per relation appear on the second attempt only; after the first the pupil just learns
    // how many are right.
    const bool tweede = G.Poging == 2;
    G.TekstBord.font.bold = true;
    for (int i = 1; i <= 4; ++i) {
        Rij(EchoRij(i), G.TekstBord.textWidth(kMarkKolom));
        const bool juist = o.GegevenTeken[i] == o.JuistTeken[i];
        goed += juist ? 1 : 0;
        if (tweede)
            G.Schrijf(juist ? QStringLiteral("GOED!") : QStringLiteral("FOUT!"), kRood);
    }
    G.TekstBord.font.bold = false;
    const QString hoeveel
        = goed > 0 ? QStringLiteral("Slechts %1 goed!").arg(goed) : QStringLiteral("Geen enkele goed!");

    // The session books the item (count, points, picture, score) and reports it; this theme
    // writes its own feedback.
    const TBoeking boeking = Boek(goed == 4);
    G.TekstX = 10;
    G.TekstY += int32_t(Round(1.5L * G.RegelHoogte));
    if (boeking == TBoeking::Goed) {
        G.Schrijf(QStringLiteral("Prima! Allemaal goed!"), kBlauw);
    } else {
        G.Schrijf(QStringLiteral("Jammer! "), kBlauw);
        G.Schrijf(hoeveel, kBlauw);
    }
    if (boeking == TBoeking::TweedePoging) {
        // The line below is the Doorgaan button's place: the notice stands beside the header of
        // the answers.
        G.TekstBord.font.bold = true;
        const int naKop = G.TekstBord.textWidth(QStringLiteral("Ingegeven:  "));
        G.TekstBord.font.bold = false;
        Rij(8.85, 10 + naKop);
        G.Schrijf(QStringLiteral("Tweede poging!"), kRood);
    }
    ToonDoorgaan();
}

void TLijnScherm2::VlakTerug()
{
    // A negative Poging signals a step back to BeoordeelVlakInvoer and BeginOpgave, which add the
    // 3 again. From relation 3 the tag drops to 1, and judging then moves on to ask relation 2.
    // From relation 1 or 2 the item starts again at the first question.
    G.Poging -= 3;
    InvoerPanelTag -= 1;
    if (InvoerPanelTag <= 1) {
        InvoerPanelTag = 1;
        NieuweOpgave();
        return;
    }
    InvoerPanelTag -= 1;
    BeoordeelVlakInvoer();
}

} // namespace tessar
