// The y-axis method (steps 11 to 15) and the two-points method (steps 70 to 77), which ends
// with the y-axis steps.
#include "lines/Lyndemo2.h"

#include "math/drawing/Typeset.h"
#include "platform/Messages.h"

#include <cmath>
#include <cstdlib>

namespace tessar {

void TLijnDemo2::Stap11()
{
    Schrijf(QStringLiteral("Hoe hoog snijdt m de y-as ?"), kZwart);
    Regel(1.5, 2);
    Volgende(12);
}

void TLijnDemo2::Stap12()
{
    // The walk goes from A towards the axis, so its direction is opposite to the side A lies on:
    // from x = -3 it is 3 to the right. Ax = 0 reads as 0 to the left.
    Schrijf(QStringLiteral("Vanaf A ") + Heel(std::abs(Ax)) + QStringLiteral(" naar "), kZwart);
    Schrijf(Ax < 0 ? QStringLiteral("rechts.") : QStringLiteral("links."), kZwart);
    Regel(1.5, 2);
    // The way from A horizontally to the y-axis.
    G.vlak.TekenHellingDriehoek(G.GrafiekBord, G.vlak.KleurNr + 1, Ax, Ay, 0, Ay);
    Volgende(13);
}

void TLijnDemo2::Stap13()
{
    Schrijf(QStringLiteral("Dus ") + Heel(std::abs(Ax)) + QStringLiteral(" * "), kZwart);
    SchrijfAbsRc(G, Helling(), kZwart);
    Schrijf(QStringLiteral(" =  "), kZwart);
    // Must come before the lines below, which print AxRc or AxRcWaarde from this calculation.
    BerekenSnijHoogte();
    if (HellingIsBreuk())
        SchrijfBreuk(G, AbsBreuk(AxRc), kZwart);
    else
        Schrijf(Getal(std::fabs(AxRcWaarde)), kZwart);
    // Walking from A to the y-axis changes the height by -Rc * Ax. For A (2,7) and slope 3 the
    // product is 6, so the way goes 6 down to height 1; for A (-2,7) it is -6 and the way goes up.
    Schrijf(Rc * Ax >= 0 ? QStringLiteral("  naar beneden.") : QStringLiteral("  naar boven."), kZwart);
    Regel(2, 2);
    // The vertical way along the y-axis.
    G.vlak.TekenHellingDriehoek(G.GrafiekBord, G.vlak.KleurNr + 1, 0, Ay, 0, Ay - Rc * Ax);
    // The two-points method leaves out the reminder of A's height, and step 15 words its opening
    // to match.
    Volgende(HuidigeMethode() == Methode::TweePunten ? 15 : 14);
}

void TLijnDemo2::Stap14()
{
    Schrijf(QStringLiteral("A ligt op hoogte ") + Heel(Ay) + QStringLiteral(" ,"), kZwart);
    Regel(1.5, 2);
    Volgende(15);
}

void TLijnDemo2::Stap15()
{
    Schrijf((HuidigeMethode() == Methode::TweePunten ? QStringLiteral("Het") : QStringLiteral("dus het"))
            + QStringLiteral(" snijpunt met de y-as"),
        kZwart);
    Regel(2, 2);
    Schrijf(QStringLiteral("ligt op hoogte ") + Heel(Ay), kZwart);
    // The sign is printed apart from the number, so both branches below print the absolute value
    // of the product after it.
    Schrijf(Rc * Ax >= 0 ? QStringLiteral(" - ") : QStringLiteral(" + "), kZwart);
    BerekenSnijHoogte();
    if (HellingIsBreuk()) {
        SchrijfBreuk(G, AbsBreuk(AxRc), kZwart);
        Schrijf(QStringLiteral(" = "), kZwart);
        SchrijfBreuk(G, SnijHoogte, kZwart);
        Schrijf(QStringLiteral(" ."), kZwart);
    } else {
        Schrijf(Getal(std::fabs(Rc * Ax)), kZwart);
        Schrijf(QStringLiteral(" = ") + Getal(Ay - Rc * Ax) + QStringLiteral(" ."), kZwart);
    }
    Regel(2, 2);
    Volgende(16);
}

void TLijnDemo2::Stap70()
{
    WisTekstBord(G);
    G.TekstX = G.TekstY = 10;
    NormaleLetter();
    Vet(true);
    Schrijf(QStringLiteral("Je mag zelf de 2 punten"), kRood);
    Regel(1, 10);
    Schrijf(QStringLiteral("kiezen. "), kRood);
    Schrijf(QStringLiteral("Daarna komt het"), kZwart);
    Regel(1, 10);
    Schrijf(QStringLiteral("antwoord stap voor stap"), kZwart);
    Regel(1, 10);
    Schrijf(QStringLiteral("op het scherm."), kZwart);
    Vet(false);
    Regel(1.5, 2);
    InputBox1->hide();
    NieuwVlak(G);
    // Points and slope go back to zero together with the input fields of step 71, so nothing of an
    // earlier pair is carried into the new pass.
    Ax = Ay = Bx = By = 0;
    Rc = 0;
    RcBreuk = kGeenBreuk;
    Volgende(71);
}

void TLijnDemo2::Stap71()
{
    // TekstY counts from the top of the text board; adding the top of TekstBox turns it into a
    // position on the form, just below the text written so far.
    InputBox1->move(InputBox1->x(), TekstBox->y() + G.TekstY);
    for (Edit* e : { AxEdit, AyEdit, BxEdit, ByEdit })
        e->setText(QStringLiteral("0"));
    InputBox1->show();
    InputBox1->raise();
    Focus(AxEdit);
    Volgende(72);
}

void TLijnDemo2::Stap72()
{
    G.vlak.TekenPunt(QStringLiteral("A"), G.GrafiekBord, Ax, Ay);
    G.vlak.TekenPunt(QStringLiteral("B"), G.GrafiekBord, Bx, By);
    // Two equal points also end here. The return comes before the division by Bx - Ax, and step 72
    // is set again so that the next attempt repeats this check.
    if (Bx == Ax) {
        // A vertical line has no slope: the script waits here for other points.
        showMessage(this, MessageKind::Error, QStringLiteral("Richtingscoëfficiënt bestaat niet!"));
        Focus(AxEdit);
        Volgende(72);
        return;
    }
    Rc = double(By - Ay) / double(Bx - Ax);
    MeteenVerder(75);
}

void TLijnDemo2::Stap75()
{
    TekenInvoerBoven(0.3);
    G.TekstX = 5;
    NieuwVlak(G);
    // The points plotted in step 72 are drawn again because the plane has just been renewed; the
    // line then goes through both of them.
    G.vlak.TekenPunt(QStringLiteral("A"), G.GrafiekBord, Ax, Ay);
    G.vlak.TekenPunt(QStringLiteral("B"), G.GrafiekBord, Bx, By);
    G.vlak.TekenLijn(G.GrafiekBord, G.vlak.KleurNr, Rc, Ay - Rc * Ax);
    Volgende(76);
}

void TLijnDemo2::Stap76()
{
    TekenDelta(G.TekstX, G.TekstY, G.TekstBord, kZwart);
    Schrijf(QStringLiteral("y = ") + Heel(By - Ay), kZwart);
    Regel(1.5, 5);
    TekenDelta(G.TekstX, G.TekstY, G.TekstBord, kZwart);
    Schrijf(QStringLiteral("x = ") + Heel(Bx - Ax), kZwart);
    // The conclusion of step 77 goes to the right of the two difference lines. The sample text
    // reserves their width, and moving up 0.75 line, half of the 1.5 between them, centres it in
    // height.
    G.TekstX = G.TekstBord.textWidth(QStringLiteral("x = 10        .")) + 5;
    G.TekstY -= int(Round(0.75 * G.RegelHoogte));
    Volgende(77);
}

void TLijnDemo2::Stap77()
{
    // The sign is kept apart from numerator and denominator. A (1,2) and B (4,0) give 2 / -3, so
    // teken is -1 and the fraction becomes -2/3. The casts matter: whole-number division would
    // make this 0 and lose the minus. Step 72 has ruled out a zero denominator.
    const int teken = double(Ay - By) / double(Ax - Bx) >= 0 ? 1 : -1;
    RcBreuk = Normaliseer(TBreuk { teken, 0, std::abs(Ay - By), std::abs(Ax - Bx) });
    Schrijf(QStringLiteral("Dus  rc = "), kZwart);
    SchrijfBreuk(G, RcBreuk, kBlauw);
    Regel(2.25, 2);
    // A horizontal line meets the y-axis at height Ay, so there is nothing to work out in steps 11
    // to 15.
    Volgende(Rc == 0 ? 16 : 11);
}

} // namespace tessar
