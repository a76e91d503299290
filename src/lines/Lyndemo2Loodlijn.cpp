// Point and perpendicular line: first the discovery that the slopes of two perpendicular lines
// multiply to -1 (steps 30 to 38), then passes with own data (steps 10, 41 to 44, 50 and 51).
#include "lines/Lyndemo2.h"

#include "math/drawing/Typeset.h"

#include <QVector>

namespace tessar {

namespace {
// Radius of the circle through A (7,3) and B (-3,7) about the origin.
constexpr double kStraal = 7.62;
} // namespace

// ---- The discovery ----

void TLijnDemo2::Stap30()
{
    G.TekstX = 5;
    Schrijf(QStringLiteral("Bij loodrechte stand van 2 lijnen"), kZwart);
    Regel(1, 5);
    Schrijf(QStringLiteral("(niet horizontaal en vertikaal)"), kZwart);
    Regel(1, 5);
    Schrijf(QStringLiteral("bestaat er een verband tussen"), kZwart);
    Regel(1, 5);
    Schrijf(QStringLiteral("hun richtingscoëfficiënten."), kZwart);
    Regel(1.25, 5);
    Volgende(31);
}

void TLijnDemo2::Stap31()
{
    Schrijf(QStringLiteral("A (7,3)      "), kBlauw);
    G.vlak.KleurNr = 1;
    G.vlak.TekenPunt(QStringLiteral("A"), G.GrafiekBord, 7, 3);
    Volgende(32);
}

void TLijnDemo2::Stap32()
{
    Schrijf(QStringLiteral("Voor lijn OA : "), kBlauw);
    Regel(1.2, 5);
    TekenDelta(G.TekstX, G.TekstY, G.TekstBord, kBlauw);
    Schrijf(QStringLiteral("y = 3"), kBlauw);
    Regel(1.2, 5);
    TekenDelta(G.TekstX, G.TekstY, G.TekstBord, kBlauw);
    Schrijf(QStringLiteral("x = 7    "), kBlauw);
    // The two delta rows lie 1.2 lines apart. Going back up 0.6 puts the text of step 33 halfway
    // between them, to the right.
    G.TekstY -= int(Round(0.6 * G.RegelHoogte));

    Bitmap& bord = G.GrafiekBord;
    Vlak& v = G.vlak;
    // Kept in a member because step 35, a later press of Doorgaan, puts it back.
    bewaardePenseel_ = bord.brush.colour;
    bord.brush = Brush { KleurVan(6), BrushStyle::Solid };
    bord.pen.colour = kBlauw;
    // The slope triangle (0,0), (7,0), (7,3): 7 to the right and 3 up, so rc 3/7. The line and A
    // are drawn after the fill, which would otherwise cover them.
    bord.polygon(QVector<QPoint> { { v.PixelX(bord, 0), v.PixelY(bord, 0) },
        { v.PixelX(bord, 7), v.PixelY(bord, 0) }, { v.PixelX(bord, 7), v.PixelY(bord, 3) } });
    v.TekenLijn(bord, 1, 3.0 / 7.0, 0);
    v.TekenPunt(QStringLiteral("A"), bord, 7, 3);
    Volgende(33);
}

void TLijnDemo2::Stap33()
{
    Schrijf(QStringLiteral("dus rc OA = "), kBlauw);
    // Only for display: Rc is not changed with it, and step 1 resets both before the pupil's own
    // data come in.
    LeesBreuk("0 3/7", RcBreuk);
    SchrijfBreuk(G, RcBreuk, kBlauw);
    G.vlak.VolgendeKleur();
    Regel(2, 5);
    Volgende(34);
}

void TLijnDemo2::Stap34()
{
    Schrijf(QStringLiteral("Draaien om (0,0) over 90° geeft"), kZwart);
    Regel(1.25, 5);

    // A quarter turn about the origin takes A (7,3) to B (-3,7).
    Bitmap& bord = G.GrafiekBord;
    Vlak& v = G.vlak;
    bord.pen.colour = v.Kleur();
    // The first four values are the square around the circle, upper left corner first, then come
    // the start A and the end B. Both points lie at distance sqrt(49 + 9) = sqrt(58), about 7.62,
    // so the arc passes through them.
    bord.arc(v.PixelX(bord, -kStraal), v.PixelY(bord, kStraal), v.PixelX(bord, kStraal),
        v.PixelY(bord, -kStraal), v.PixelX(bord, 7), v.PixelY(bord, 3), v.PixelX(bord, -3),
        v.PixelY(bord, 7));
    v.VolgendeKleur();
    Volgende(35);
}

void TLijnDemo2::Stap35()
{
    Schrijf(QStringLiteral("B (-3,7)     "), kRood);
    // Puts back the brush colour from before the triangle of step 32, so B is not drawn with that
    // fill colour.
    G.GrafiekBord.brush.colour = bewaardePenseel_;
    G.vlak.TekenPunt(QStringLiteral("B"), G.GrafiekBord, -3, 7);
    Volgende(36);
}

void TLijnDemo2::Stap36()
{
    Schrijf(QStringLiteral("Voor lijn OB : "), kRood);
    Regel(1.2, 5);
    TekenDelta(G.TekstX, G.TekstY, G.TekstBord, kRood);
    Schrijf(QStringLiteral("y = 7"), kRood);
    Regel(1.2, 5);
    TekenDelta(G.TekstX, G.TekstY, G.TekstBord, kRood);
    Schrijf(QStringLiteral("x = -3   "), kRood);
    G.TekstY -= int(Round(0.6 * G.RegelHoogte));

    Bitmap& bord = G.GrafiekBord;
    Vlak& v = G.vlak;
    // A local copy is enough here, as the brush is changed and restored within one step.
    const Brush bewaard = bord.brush;
    bord.brush = Brush { KleurVan(5), BrushStyle::Solid };
    bord.pen.colour = kRood;
    // The triangle of OA after a quarter turn: (0,0), (0,7), (-3,7). Going 3 to the left and 7 up
    // gives rc -7/3.
    bord.polygon(QVector<QPoint> { { v.PixelX(bord, 0), v.PixelY(bord, 0) },
        { v.PixelX(bord, 0), v.PixelY(bord, 7) }, { v.PixelX(bord, -3), v.PixelY(bord, 7) } });
    bord.brush = bewaard;
    v.TekenLijn(bord, 3, -7.0 / 3.0, 0);
    Volgende(37);
}

void TLijnDemo2::Stap37()
{
    Schrijf(QStringLiteral("dus rc OB = "), kRood);
    // Drawn from loose texts so that the minus can stay in the denominator, just as delta y over
    // delta x gives it. The normalised fraction follows between brackets.
    G.TekstX
        = TekenBreukTekst(QStringLiteral("7"), QStringLiteral("-3"), G.TekstBord, G.TekstX, G.TekstY, kRood);
    Schrijf(QStringLiteral(" (= "), kRood);
    LeesBreuk("-7/3", RcBreuk);
    SchrijfBreuk(G, Normaliseer(RcBreuk), kRood);
    Schrijf(QStringLiteral(")"), kRood);
    G.vlak.VolgendeKleur();
    Regel(1.5, 5);
    Volgende(38);
}

void TLijnDemo2::Stap38()
{
    Vet(true);
    Groter(1);
    const QString dus = QStringLiteral("Dus:");
    // Centres the word on the board. The width is measured after Vet and Groter, because both
    // change it.
    G.TekstX = (G.TekstBord.width() - G.TekstBord.textWidth(dus)) / 2;
    Schrijf(dus, kZwart);
    Regel(1.1, 5);
    Schrijf(QStringLiteral(" (RC OA) "), kBlauw);
    Schrijf(QStringLiteral(" * "), kZwart);
    Schrijf(QStringLiteral(" (RC OB) "), kRood);
    Schrijf(QStringLiteral(" = -1 !"), kZwart);
    NormaleLetter();
    Regel(1.25, 10);
    Schrijf(QStringLiteral("Altijd is het produkt van de twee"), kZwart);
    Regel(1, 10);
    Schrijf(QStringLiteral("rc's gelijk aan -1 als twee lijnen"), kZwart);
    Regel(1, 10);
    Schrijf(QStringLiteral("loodrecht op elkaar staan !!"), kZwart);
    Regel(1, 5);
    Schrijf(QStringLiteral("(Uitzondering: horiz. & vertik. lijn.)"), kZwart);
    Volgende(1);
}

// ---- Passes with own data: the typed slope is that of the perpendicular line ----

void TLijnDemo2::Stap10Loodlijn()
{
    // On entry Rc and RcBreuk hold the typed slope. It moves to LoodRc and LoodRcBreuk, and Rc
    // becomes the slope of the wanted line, -1 / LoodRc. Typing 4/7 gives -7/4, or -1.75. The
    // perpendicular itself is drawn through the origin, since only its direction matters.
    G.vlak.KleurNr = 3;
    G.vlak.TekenLijn(G.GrafiekBord, 3, Rc, 0);
    LoodRc = Rc;
    LoodRcBreuk = RcBreuk;
    // Must come before the division. A horizontal perpendicular means a vertical wanted line,
    // which steps 50 and 51 handle.
    if (LoodRc == 0) {
        Volgende(50);
        return;
    }
    Rc = -1 / LoodRc;
    // RcBreuk still holds the typed fraction at this point. With a decimal slope it stays
    // kGeenBreuk, and 0.5 simply becomes -2.
    if (HellingIsBreuk()) {
        TBreuk rc = kGeenBreuk;
        // A result beyond the fraction fields leaves the slope as a decimal.
        if (!BreukDeel(GetalAlsBreuk(-1), LoodRcBreuk, rc) || rc.Noemer == 0)
            rc = kGeenBreuk;
        RcBreuk = rc;
    }
    Volgende(41);
}

void TLijnDemo2::Stap41()
{
    Schrijf(QStringLiteral("De loodlijn heeft rc = "), kZwart);
    SchrijfRc(G, RcWaarde { LoodRcBreuk, LoodRc }, kRood);
    Regel(1.8, 2);
    Schrijf(QStringLiteral("Dus de gezochte lijn heeft"), kZwart);
    Regel(1.5, 2);
    G.vlak.VolgendeKleur();
    G.vlak.VolgendeKleur();
    Volgende(42);
}

void TLijnDemo2::Stap42()
{
    Schrijf(QStringLiteral("           rc = "), kBlauw);
    SchrijfHelling(kBlauw);
    Regel(1.8, 2);
    Schrijf(QStringLiteral("want hun produkt moet -1 zijn."), kZwart);
    Regel(1.5, 2);
    G.vlak.KleurNr = 1;
    // The wanted line appears only now that its slope has been explained. For A (2,3) and Rc -1.75
    // the intercept is 3 + 3.5 = 6.5.
    G.vlak.TekenLijn(G.GrafiekBord, 1, Rc, Ay - Rc * Ax);
    Volgende(43);
}

void TLijnDemo2::Stap43()
{
    Schrijf(QStringLiteral("Formule :  y = "), kZwart);
    SchrijfHelling(kZwart);
    Schrijf(QStringLiteral(" x + b"), kZwart);
    Regel(1.8, 2);
    Schrijf(QStringLiteral("Hierin punt  A (") + Heel(Ax) + QStringLiteral(",") + Heel(Ay)
            + QStringLiteral(")  invullen geeft"),
        kZwart);
    Regel(1.5, 2);
    Volgende(44);
}

void TLijnDemo2::Stap44()
{
    Schrijf(QStringLiteral("           b = "), kBlauw);
    // Uses the slope of the wanted line, not the typed one: with -7/4 and A (2,3), b is 3 + 7/2 =
    // 13/2. Step 16 reads these values again.
    BerekenSnijHoogte();
    if (HellingIsBreuk())
        SchrijfBreuk(G, SnijHoogte, kBlauw);
    else
        Schrijf(Getal(Ay - AxRcWaarde), kBlauw);
    Regel(1.9, 2);
    Volgende(16);
}

void TLijnDemo2::Stap50()
{
    Regel(2, 5);
    Vet(true);
    Schrijf(QStringLiteral("Uitzondering !!!"), kBlauw);
    Vet(false);
    Regel(1.5, 5);
    Schrijf(QStringLiteral("De loodlijn loopt horizontaal,"), kZwart);
    Regel(1.5, 5);
    Schrijf(QStringLiteral("dus de gezochte lijn is vertikaal"), kZwart);
    Regel(1.5, 5);
    Schrijf(QStringLiteral("en heeft géén richtingscoëfficiënt."), kZwart);
    Regel(2, 5);
    // A vertical line has no slope to give to TekenLijn, so it is drawn as a segment at x = Ax,
    // from y = -10 to y = 10.
    G.vlak.TekenLijnStuk(G.GrafiekBord, kBlauw, Ax, -10, Ax, 10);
    Volgende(51);
}

// Writes the formula itself and skips step 16: Rc is still 0 here, and step 16 would turn that
// into the horizontal line y = Ay.
void TLijnDemo2::Stap51()
{
    Schrijf(QStringLiteral("Dus formule:  x = ") + Heel(Ax) + QStringLiteral(" ."), kBlauw);
    Volgende(1);
}

} // namespace tessar
