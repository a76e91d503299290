/*
 * Reads the pupil's whole numbers, echoes them on the board, judges them and writes the right
 * answer. With two numbers asked, EchoEersteInvoer sets the first aside in EersteAntwoord and
 * returns the next prompt; the second stays in Antwoord, after which EchoSlotInvoer and IsGoed use
 * both. The verdict and the worked answer draw on the same stored question, so a change to one
 * theme's rule has to be made in both.
 */
#include "products/ProdBeoordeling.h"

#include "math/kernel/Getallen.h"
#include "products/ProdOpgaven.h"
#include "products/ProdVragen.h"
#include "screens/Gedeeld.h"

namespace tessar {

using namespace prodkleur;

namespace {

QString n(int32_t getal) { return QString::number(getal); }

// The magnitude of a number the pupil typed, for the echo's "- " forms; in 64 bits, because the
// most negative 32-bit number has no 32-bit opposite.
QString minN(int32_t getal) { return QString::number(-(long long)getal); }

// Echoes and verdicts are advanced 1.75 lines below the row they stand on.
constexpr double kEchoStap = 1.75;

// Returns to the left margin and goes down by a rounded number of units: with a line height of 20
// that is 35.
void volgendeRij(TGedeeld& G)
{
    G.TekstX = 10;
    G.TekstY += int32_t(Round(kEchoStap * G.RegelHoogte));
}

} // namespace

// An empty optional marks unreadable input, which keeps it distinct from a typed 0, a valid
// number.
std::optional<int32_t> LeesGeheelVeld(const QString& tekst)
{
    int32_t getal = 0;
    if (!LeesGeheel(tekst.toStdString(), getal))
        return std::nullopt;
    return getal;
}

// Tells by the prompt whether another number follows. A prompt missing from this list makes its
// entry count as the final one.
bool IsEersteInvoer(const QString& prompt)
{
    return prompt == prodprompt::EneX || prompt == prodprompt::EneFactor || prompt == prodprompt::EersteCoef;
}

QString EchoEersteInvoer(TGedeeld& G, TProdAntwoord& a, int32_t thema, const QString& veldTekst)
{
    // Has to be saved now, because reading the second number overwrites Antwoord.
    a.EersteAntwoord = a.Antwoord;
    const int32_t e = a.EersteAntwoord;
    G.TekstBord.font.bold = true;
    const QString kop = QStringLiteral("Ingegeven:  ");
    if (thema == 1) {
        // The minus is written apart with a space, so the magnitude follows it: -4 gives "a ² - 4a
        // + ....".
        const QString term = e > 0 ? QStringLiteral("a ² + ") + n(e) : QStringLiteral("a ² - ") + minN(e);
        G.Schrijf(kop + term + QStringLiteral("a + ...."), Zwart);
        // Writes the form on row 10 again, with the part still to be entered in red.
        SchrijfVet(G, 30, 10, QStringLiteral("a ² + ..... ·a + "), Groen);
        G.Schrijf(QStringLiteral("......"), Rood);
        // 13.75 is row 12 plus the 1.75 of kEchoStap.
        G.ZetPositie(10, 13.75);
        return prodprompt::TweedeCoef;
    }
    if (thema == 2) {
        const QString factor = e >= 0 ? QStringLiteral("(a + ") + n(e) : QStringLiteral("(a - ") + minN(e);
        G.Schrijf(kop + factor + QStringLiteral(") · (a + ....)"), Zwart);
        SchrijfVet(G, 30, 10, QStringLiteral("( a + .... ) · ( a + "), Groen);
        G.Schrijf(QStringLiteral("...."), Rood);
        G.Schrijf(QStringLiteral(" )"), Groen);
        G.ZetPositie(10, 13.75);
        return prodprompt::AndereFactor;
    }
    G.Schrijf(kop, Zwart);
    G.TekstBord.font.bold = false;
    G.Schrijf(veldTekst + QStringLiteral("  "), Zwart);
    // Remembered before volgendeRij puts TekstX back to 10; EchoSlotInvoer writes the second
    // number from this place.
    a.EchoX = G.TekstX;
    volgendeRij(G);
    return prodprompt::AndereX;
}

void EchoSlotInvoer(TGedeeld& G, const TProdAntwoord& a, int32_t thema, const QString& veldTekst)
{
    const int32_t e = a.EersteAntwoord;
    const int32_t x = a.Antwoord;
    switch (thema) {
    case 1: {
        SchrijfVet(G, 30, 10, QStringLiteral("a ² + ..... ·a + ......"), Groen);
        // A coefficient of 1 or -1 is left out, as is usual in algebra: 1 gives "a ² + a", while
        // -5 gives "a ² - 5a".
        QString term = e > 1 ? QStringLiteral("a ² + ") + n(e) + QStringLiteral("a")
            : e == 1         ? QStringLiteral("a ² + a")
            : e == -1        ? QStringLiteral("a ² - a")
                             : QStringLiteral("a ² - ") + minN(e) + QStringLiteral("a");
        const QString constante = x > 0 ? QStringLiteral(" + ") + n(x) : QStringLiteral(" - ") + minN(x);
        // The spaces at the end make this line longer, in characters, than the first echo with its
        // dots.
        SchrijfVet(G, 10, 12, QStringLiteral("Ingegeven: ") + term + constante + QString(9, QLatin1Char(' ')),
            Zwart);
        G.TekstBord.font.bold = false;
        break;
    }
    case 2: {
        SchrijfVet(G, 30, 10, QStringLiteral("( a + .... ) · ( a + .... )"), Groen);
        const QString eerste = e > 0 ? QStringLiteral(" (a + ") + n(e) + QStringLiteral(") · (a ")
                                     : QStringLiteral(" (a - ") + minN(e) + QStringLiteral(") · (a ");
        const QString tweede = x > 0 ? QStringLiteral("+ ") + n(x) + QStringLiteral(")")
                                     : QStringLiteral("- ") + minN(x) + QStringLiteral(")");
        SchrijfVet(G, 10, 12, QStringLiteral("Ingegeven: ") + eerste + tweede + QString(10, QLatin1Char(' ')),
            Zwart);
        G.TekstBord.font.bold = false;
        break;
    }
    case 3:
        G.TekstBord.font.bold = true;
        G.Schrijf(QStringLiteral("Ingegeven:  "), Zwart);
        G.TekstBord.font.bold = false;
        G.Schrijf(veldTekst + QStringLiteral("  "), Zwart);
        break;
    default:
        G.TekstBord.font.bold = false;
        // Goes back up to row 12 to put the second number behind the first.
        G.ZetPositie(a.EchoX, 12);
        G.Schrijf(QStringLiteral("en  ") + veldTekst, Zwart);
        break;
    }
    volgendeRij(G);
}

// Compares with the stored question without changing anything; an unknown theme counts as wrong.
bool IsGoed(const TProdVragen& v, const TProdAntwoord& a, int32_t thema)
{
    // 64-bit: the pupil's numbers may be anywhere in the 32-bit range.
    const long long e = a.EersteAntwoord;
    const long long x = a.Antwoord;
    switch (thema) {
    case 1:
        // Here the order matters: the first number is the coefficient of a, the second the
        // constant.
        return v.Som() == e && v.Product() == x;
    case 2:
    case 4:
    case 5:
    case 6:
        // Sum and product fix a pair of numbers apart from their order. With sum -2 and product
        // -15, both 3, -5 and -5, 3 are right, while -3, 5 has the right product but sum 2. The
        // product of two 32-bit numbers is at most 2^62 in size and fits.
        return v.Product() == e * x && v.Som() == e + x;
    case 3:
        // For GetalQ = -9 and PlusR = 2 the answer is 9 - 2 = 7. SchrijfUitwerking has to show the
        // same value.
        return (long long)-v.GetalQ - v.PlusR == x;
    default:
        return false;
    }
}

void SchrijfUitwerking(TGedeeld& G, const TProdVragen& v, int32_t thema)
{
    const int32_t p = v.GetalP;
    const int32_t q = v.GetalQ;
    QString t;
    switch (thema) {
    case 1: {
        const int32_t s = v.Som();
        const int32_t pr = v.Product();
        // Terms that are zero drop out and a coefficient of 1 or -1 is not written. Sum -2 with
        // product -15 gives "a ² - 2a - 15"; sum 0 with product -9 gives "a ² - 9".
        t = s == 0    ? QStringLiteral("a ²")
            : s == -1 ? QStringLiteral("a ² - a")
            : s == 1  ? QStringLiteral("a ² + a")
            : s > 1   ? QStringLiteral("a ² + ") + n(s) + QStringLiteral("a")
                      : QStringLiteral("a ² - ") + n(-s) + QStringLiteral("a");
        if (pr > 0)
            t += QStringLiteral(" + ") + n(pr);
        else if (pr < 0)
            t += QStringLiteral(" - ") + n(-pr);
        G.Schrijf(QStringLiteral("Het was: ") + t, Zwart);
        return;
    }
    case 2:
        // A zero leaves a bare a without brackets: 0 and -5 give "a · (a - 5)".
        t = p == 0  ? QStringLiteral("a ")
            : p > 0 ? QStringLiteral(" (a + ") + n(p) + QStringLiteral(") ")
                    : QStringLiteral(" (a - ") + n(-p) + QStringLiteral(") ");
        t += q == 0 ? QStringLiteral("· a")
            : q > 0 ? QStringLiteral("· ( a + ") + n(q) + QStringLiteral(")")
                    : QStringLiteral("· (a - ") + n(-q) + QStringLiteral(")");
        G.Schrijf(QStringLiteral("Het was: ") + t, Zwart);
        return;
    case 3:
        G.Schrijf(QStringLiteral("Het was: ") + n(-q - v.PlusR), Zwart);
        return;
    case 4:
    case 5:
    case 6:
        // Shows the pair in stored order, though IsGoed accepts either order.
        G.Schrijf(QStringLiteral("Het waren: ") + n(p) + QStringLiteral(" en ") + n(q), Zwart);
        return;
    default:
        return;
    }
}

} // namespace tessar
