/*
 * Builds the questions of themes 1 to 3: working out a product of two factors, finding the factors
 * of a worked-out form, and finding x from an area. For a new item a generator first draws numbers
 * into the store and then the figure on GrafiekBord. The text on TekstBord is written from that
 * store every time, so an item shown again keeps its numbers and its figure. The generators share
 * one writing position: a bare G.Schrijf goes on where the last text ended, so the order of the
 * calls is the layout. Each leaves the position on row 12 before it returns the prompt.
 */
#include "products/ProdOpgaven.h"

#include "products/ProdVragen.h"
#include "products/Rechthoek.h"
#include "screens/Gedeeld.h"

namespace tessar {

using namespace prodkleur;

namespace {

// Themes 1 to 3 draw on the plane -45..45; a is drawn as 46 world units, every unit of p or q
// as 2. Theme 3 draws x as 33 units and every unit of r or s as 33/13.
constexpr int32_t kVenster = 45;
constexpr long double kEenheidA = 2;
// Thirteen units of r or s measure as much as the drawn x, 33 world units, so r = 6 lengthens a
// side by about 15.2.
constexpr long double kEenheidX = 33.0L / 13.0L;

const QString kPuntjesHint = QStringLiteral("|Wat staat er op de plaats van de puntjes ?");

QString n(int32_t getal) { return QString::number(getal); }

// The bold flag stays set on the board afterwards, so a bare G.Schrijf that follows continues in
// the same weight.
void schrijf(TGedeeld& G, double x, double regel, const QString& tekst, const QColor& kleur, bool vet)
{
    G.TekstBord.font.bold = vet;
    G.ZetPositie(x, regel);
    G.Schrijf(tekst, kleur);
}

// The rectangle hangs from the fixed corner (-26, 35); p moves only its right side and q only its
// bottom. With p = 3 and q = -2 the opposite corner is (26, -7), which makes it 46 + 6 = 52 wide
// and 46 - 4 = 42 high.
void tekenRechthoekFiguur(TGedeeld& G, const TProdVragen& v)
{
    G.vlak.ZetVenster(-kVenster, kVenster, -kVenster, kVenster);
    G.vlak.TekenKader(G.GrafiekBord, Zwart);
    TekenRechthoek(
        G, G.GrafiekBord, Blauw, Gevuld, -26, 35, 20 + kEenheidA * v.GetalP, -11 - kEenheidA * v.GetalQ);
    // The outline of the square comes after the fill, otherwise a rectangle larger than the square
    // would cover it.
    TekenAfmetingA(G, G.GrafiekBord, Rood);
}

// "a ² + 5a", "a ² - a", "a²" (no blank before the ² when the term of a is missing).
QString termA(int32_t s)
{
    if (s == 0)
        return QStringLiteral("a²");
    // A coefficient of 1 or -1 is written without its digit; only the sign remains.
    if (s == 1)
        return QStringLiteral("a ² + a");
    if (s == -1)
        return QStringLiteral("a ² - a");
    return s > 1 ? QStringLiteral("a ² + ") + n(s) + QStringLiteral("a")
                 : QStringLiteral("a ² - ") + n(-s) + QStringLiteral("a");
}

// Zero gives an empty text, so the constant term drops out: with p = 5 and q = 0 theme 2 shows
// just a ² + 5a.
QString constante(int32_t p)
{
    if (p > 0)
        return QStringLiteral(" + ") + n(p);
    if (p < 0)
        return QStringLiteral(" - ") + n(-p);
    return {};
}

} // namespace

void SchrijfOp(TGedeeld& G, double x, double regel, const QString& tekst, const QColor& kleur)
{
    schrijf(G, x, regel, tekst, kleur, false);
}

void SchrijfVet(TGedeeld& G, double x, double regel, const QString& tekst, const QColor& kleur)
{
    schrijf(G, x, regel, tekst, kleur, true);
}

TInvoerVraag OpgaveUitwerken(TGedeeld& G, TProdVragen& v, bool nieuw)
{
    if (nieuw) {
        v.Trek(1, 1, G.toeval);
        tekenRechthoekFiguur(G, v);
    }
    // Read after the draw, since a new item has just replaced the numbers in the store.
    const int32_t p = v.GetalP;
    const int32_t q = v.GetalQ;
    SchrijfVet(G, 10, 0.25, QStringLiteral("Gegeven:"), Blauw);
    SchrijfOp(G, 10, 1.75, QStringLiteral("De afmetingen van de"), Blauw);
    SchrijfOp(G, 10, 3, QStringLiteral("blauwe rechthoek zijn :"), Blauw);
    // Theme 1 never draws a zero for p or q, so the sign tests here and below only have to tell
    // positive from negative.
    const QString eerste = p >= 0 ? QStringLiteral(" a + ") + n(p) : QStringLiteral(" a - ") + n(-p);
    const QString tweede = q > 0 ? QStringLiteral("a + ") + n(q) : QStringLiteral("a - ") + n(-q);
    SchrijfOp(G, 30, 4.25, eerste + QStringLiteral("  bij  ") + tweede, Blauw);
    QString product;
    if (p == q) {
        product = p >= 0 ? QStringLiteral("(a + ") + n(p) + QStringLiteral(") ² =")
                         : QStringLiteral("(a - ") + n(-p) + QStringLiteral(") ² =");
    } else {
        product = p > 0 ? QStringLiteral("(a + ") + n(p) + QStringLiteral(")·(a ")
                        : QStringLiteral("(a - ") + n(-p) + QStringLiteral(")·(a ");
        product += q > 0 ? QStringLiteral("+ ") + n(q) + QStringLiteral(")")
                         : QStringLiteral("- ") + n(-q) + QStringLiteral(")");
    }
    SchrijfOp(G, 8, 5.5, product, Blauw);
    G.Schrijf(QStringLiteral(" = a ² + .... ·a + ....."), Blauw);
    SchrijfVet(G, 10, 7.25, QStringLiteral("Gevraagd: "), Groen);
    SchrijfOp(G, 10, 8.5, QStringLiteral("De oppervlakte uitgewerkt ="), Groen);
    SchrijfVet(G, 30, 10, QStringLiteral("a ² + "), Groen);
    // The red dots mark the gap that the returned prompt asks first, here the coefficient of a.
    G.Schrijf(QStringLiteral("....."), Rood);
    G.Schrijf(QStringLiteral(" ·a + ....."), Groen);
    G.ZetPositie(10, 12);
    return { prodprompt::EersteCoef, kPuntjesHint };
}

TInvoerVraag OpgaveOntbinden(TGedeeld& G, TProdVragen& v, bool nieuw)
{
    SchrijfVet(G, 10, 0.25, QStringLiteral("Gegeven:"), Blauw);
    if (nieuw) {
        v.Trek(2, 1, G.toeval);
        tekenRechthoekFiguur(G, v);
    }
    SchrijfOp(G, 10, 1.75, QStringLiteral("De oppervlakte van de"), Blauw);
    SchrijfOp(G, 10, 3, QStringLiteral("blauwe rechthoek is :"), Blauw);
    // Only the sum and the product are given away: p = 3 and q = -2 show as a ² + a - 6, and the
    // pupil has to find the pair back.
    SchrijfOp(G, 30, 4.25, termA(v.Som()) + constante(v.Product()), Blauw);
    SchrijfOp(G, 30, 5.75, QStringLiteral("= ( a + .... ) · ( a + .... )"), Blauw);
    SchrijfVet(G, 10, 7.25, QStringLiteral("Gevraagd: "), Groen);
    SchrijfOp(G, 10, 8.5, QStringLiteral("Wat zijn de afmetingen ?"), Groen);
    SchrijfVet(G, 30, 10, QStringLiteral("( a + "), Groen);
    G.Schrijf(QStringLiteral("...."), Rood);
    G.Schrijf(QStringLiteral(" ) · ( a + .... )"), Groen);
    G.ZetPositie(10, 12);
    return { prodprompt::EneFactor, kPuntjesHint };
}

// The blue rectangle has sides x + r and x + s with s = p + q + r, and area -p·q. At the root x =
// -q - r those sides measure -q and p. For p = 5, q = -3, r = 2 this gives s = 4, area 15 and x =
// 1, and indeed 3 · 5 = 15.
TInvoerVraag OpgaveRechthoek(TGedeeld& G, TProdVragen& v, bool nieuw, int32_t niveau)
{
    if (nieuw) {
        v.Trek(3, niveau, G.toeval);
        const long double r = v.PlusR;
        const long double s = v.PlusS;
        Bitmap& bord = G.GrafiekBord;
        G.vlak.ZetVenster(-kVenster, kVenster, -kVenster, kVenster);
        G.vlak.TekenKader(bord, Zwart);
        // With r = s = 0 this would be the square of x itself, from (-26, 35) to (7, 2). The draws
        // keep s between -11 and 15, so the bottom lies between about 29.9 and -36.1: below the
        // top edge and within the frame.
        TekenRechthoek(G, bord, Blauw, Gevuld, -26, 35, 7 + kEenheidX * r, 2 - kEenheidX * s);
        TekenRechthoek(G, bord, Rood, Omtrek, -26, 35, 7, 2);
        G.TekstOpVlak(bord, QStringLiteral("x"), Rood, -29, 20);
        // The labels go near the middle of the blue sides: midY is 2 units above the true middle
        // and midX 5 units left of it. A change of the corners or of kEenheidX has to be carried
        // through here.
        const double midY = double(4 - (s - 13) * kEenheidX / 2);
        const double midX = double(2 + (r - 13) * kEenheidX / 2);
        // s is never 0, because the draw rejects that value, so no x + 0 can appear.
        const QString zijS
            = v.PlusS < 0 ? QStringLiteral("x - ") + n(-v.PlusS) : QStringLiteral("x + ") + n(v.PlusS);
        G.TekstOpVlak(bord, zijS, Blauw, -40, midY);
        if (v.PlusR == 0)
            G.TekstOpVlak(bord, QStringLiteral("x"), Blauw, -10, 40);
        else
            G.TekstOpVlak(bord, QStringLiteral("x + ") + n(v.PlusR), Blauw, midX, 40);
        G.TekstOpVlak(bord, QStringLiteral(" ") + n(-v.Product()) + QStringLiteral(" "), Blauw, midX, midY);
    }
    // p is positive and q negative in this theme, so the minus sign makes the area positive.
    const int32_t opp = -v.Product();
    SchrijfVet(G, 10, 0.25, QStringLiteral("Gegeven:"), Blauw);
    SchrijfOp(G, 10, 1.75, QStringLiteral("De oppervlakte van de"), Blauw);
    SchrijfOp(G, 10, 3, QStringLiteral("blauwe rechthoek is ") + n(opp), Blauw);
    SchrijfOp(G, 10, 4.25, QStringLiteral("Dus : "), Zwart);
    QString vergelijking;
    // At r = 0 the first factor is a bare x and s equals p + q. Both branches leave the last
    // bracket open; it is closed when the row is written.
    if (v.PlusR == 0) {
        const int32_t s = v.Som();
        vergelijking = QStringLiteral("x · (x ")
            + (s >= 0 ? QStringLiteral("+ ") + n(s) : QStringLiteral("- ") + n(-s));
    } else {
        vergelijking = QStringLiteral("(x + ") + n(v.PlusR) + QStringLiteral(" ) · (x ")
            + (v.PlusS > 0 ? QStringLiteral("+ ") + n(v.PlusS) : QStringLiteral("- ") + n(-v.PlusS));
    }
    SchrijfOp(G, 30, 6, vergelijking + QStringLiteral(" ) = ") + n(opp), Blauw);
    SchrijfVet(G, 10, 8, QStringLiteral("Gevraagd: "), Groen);
    SchrijfOp(G, 10, 9.25, QStringLiteral("De afmetingen van het rode"), Groen);
    SchrijfOp(G, 10, 10.5, QStringLiteral("vierkant. "), Groen);
    G.Schrijf(QStringLiteral(" Hoe groot is x ?"), Rood);
    G.ZetPositie(10, 12);
    return { prodprompt::X, QStringLiteral("|Hoe groot is x ?") };
}

} // namespace tessar
