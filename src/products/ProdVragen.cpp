/*
 * Chooses the numbers of an item so that its answers are whole and a pair does not soon return.
 * Trek picks the draw by theme; each draw repeats until it finds an unused pair that meets the
 * theme's conditions, marks it, and then derives the remaining numbers of the item. The table of
 * used pairs and the draw counter are shared by the themes, so a pair asked in one is also passed
 * over in another until the table is cleared.
 */
#include "products/ProdVragen.h"

#include "math/kernel/Wiskhulp.h"

namespace tessar {

TProdVragen::TProdVragen()
{
    for (int i = 0; i < kZijde; ++i)
        for (int j = 0; j < kZijde; ++j) {
            SomTabel[i][j] = i + j - 2 * kMidden;
            ProductTabel[i][j] = (i - kMidden) * (j - kMidden);
        }
    WisGebruikt();
}

void TProdVragen::WisGebruikt()
{
    TrekTeller = 0;
    for (auto& rij : GebruiktTabel)
        rij.fill(0);
}

// The tables are indexed without a bounds check: p and q must lie within -12..12, which a new draw
// has to respect.
int32_t TProdVragen::Som() const { return SomTabel[GetalP + kMidden][GetalQ + kMidden]; }

int32_t TProdVragen::Product() const { return ProductTabel[GetalP + kMidden][GetalQ + kMidden]; }

bool TProdVragen::Gebruikt(int32_t p, int32_t q) const
{
    return GebruiktTabel[p + kMidden][q + kMidden] == 1;
}

void TProdVragen::Markeer(int32_t p, int32_t q) { GebruiktTabel[p + kMidden][q + kMidden] = 1; }

// Rejected draws count too. After 60 draws in other themes the circle clears the table at its very
// first draw, because 61 is beyond 40.
void TProdVragen::TelTrek(int32_t drempel)
{
    ++TrekTeller;
    if (TrekTeller >= drempel)
        WisGebruikt();
}

void TProdVragen::Trek(int32_t thema, int32_t niveau, Toeval& toeval)
{
    switch (thema) {
    case 1:
        TrekUitwerken(toeval);
        break;
    case 2:
        TrekOntbinden(toeval);
        break;
    case 3:
        TrekRechthoek(niveau, toeval);
        break;
    case 4:
        TrekParabool(niveau, toeval);
        break;
    case 5:
        TrekCirkel(niveau, toeval);
        break;
    case 6:
        TrekHyperbool(niveau, toeval);
        break;
    default:
        break;
    }
}

void TProdVragen::TrekUitwerken(Toeval& toeval)
{
    do {
        TelTrek(kDrempel);
        GetalP = toeval.Random(25) - 12;
        GetalQ = toeval.Random(24) - 12;
    } while (Gebruikt(GetalP, GetalQ) || GetalP == 0 || GetalQ == 0);
    Markeer(GetalP, GetalQ);
    // The swapped pair gives the same product of factors, so it counts as asked as well.
    Markeer(GetalQ, GetalP);
}

void TProdVragen::TrekOntbinden(Toeval& toeval)
{
    do {
        TelTrek(kDrempel);
        GetalP = toeval.Random(25) - 12;
        GetalQ = toeval.Random(24) - 12;
    } while (Gebruikt(GetalP, GetalQ) || (GetalP == 0 && GetalQ == 0));
    // One of the two may be zero here, which gives a form such as a² + 5a; only both zero is
    // refused.
    Markeer(GetalP, GetalQ);
    Markeer(GetalQ, GetalP);
}

void TProdVragen::TrekRechthoek(int32_t niveau, Toeval& toeval)
{
    do {
        TelTrek(kDrempel);
        GetalP = 1 + toeval.Random(12);
        GetalQ = GetalP <= 10 ? toeval.Random(12) - 12 : toeval.Random(8) - 12;
    } while (Gebruikt(GetalP, GetalQ) || GetalP + GetalQ == 0);
    // Only this order is marked: p is always positive and q negative here, so this theme cannot
    // draw the swapped pair.
    Markeer(GetalP, GetalQ);
    const int32_t som = Som();
    if (niveau >= 2) {
        // At least one draw; a value that would make the vertical side x + 0 is drawn again.
        PlusR = -som;
        while (PlusR == -som)
            PlusR = toeval.Random(7);
    } else {
        PlusR = 0;
    }
    PlusS = som + PlusR;
}

void TProdVragen::TrekParabool(int32_t niveau, Toeval& toeval)
{
    const int32_t h = niveau >= 2 ? RandomNietNul(toeval, 11, 5) : 0;
    do {
        TelTrek(kDrempel);
        GetalP = toeval.Random(9) + h - 4;
        GetalQ = toeval.Random(23) - 11;
    } while (Gebruikt(GetalP, GetalQ) || (GetalP == 0 && GetalQ == 0));
    Markeer(GetalP, GetalQ);
    Markeer(GetalQ, GetalP);
    VerschuivingH = h;
    // Equating (x - h)² with m x + c must give the roots p and q, which fixes m and c. For h = 1,
    // p = 3, q = -2 the line is y = -x + 7, with heights 4 and 9 at the two points, equal to 2²
    // and (-3)².
    LijnHelling = Som() - 2 * h;
    LijnConstante = h * h - Product();
}

// Starts from a point (p, t) to the lower left of the centre (a, b) and mirrors it for the second
// intersection. With a = 1, b = 7, p = -2, t = 5 the squared radius is 9 + 4 = 13. The level line
// gives q = 4; slope 1 gives q = 3 on y = x + 7, where 2² + 3² is again 13. If p and q coincide
// the line only touches the circle, so that draw is refused.
void TProdVragen::TrekCirkel(int32_t niveau, Toeval& toeval)
{
    int32_t a, b, t, m;
    do {
        TelTrek(kDrempelCirkel);
        a = toeval.Random(9) - 4;
        GetalP = a - (toeval.Random(4) + 1);
        b = toeval.Random(4) + 6;
        t = b - (toeval.Random(4) + 2);
        if (niveau >= 2) {
            if (toeval.Random(2) > 0) {
                GetalQ = a + b - t;
                m = 1;
            } else {
                GetalQ = a - b + t;
                m = -1;
            }
        } else {
            GetalQ = 2 * a - GetalP;
            m = 0;
        }
    } while (Gebruikt(GetalP, GetalQ) || (GetalP == 0 && GetalQ == 0) || GetalP == GetalQ);
    Markeer(GetalP, GetalQ);
    Markeer(GetalQ, GetalP);
    MiddenA = a;
    MiddenB = b;
    PuntT = t;
    LijnHelling = m;
    LijnConstante = m == 0 ? t : (m == 1 ? t - GetalP : GetalP + t);
    StraalKwadraat = (a - GetalP) * (a - GetalP) + (b - t) * (b - t);
}

void TProdVragen::TrekHyperbool(int32_t niveau, Toeval& toeval)
{
    int32_t h;
    do {
        TelTrek(kDrempel);
        h = niveau >= 2 ? toeval.Random(6) : 0;
        GetalP = toeval.Random(19) - 9;
        GetalQ = toeval.Random(19) - 9;
    } while (Gebruikt(GetalP, GetalQ) || GetalP == h || GetalQ == h || GetalP == GetalQ);
    Markeer(GetalP, GetalQ);
    VerschuivingH = h;
    // This equals -(p - h)(q - h), which is not zero because p and q both differ from h. For h =
    // 2, p = 4, q = -1 it gives k = 6 and the line y = x - 1, which meets the curve at heights 3
    // and -2.
    HyperboolK = -(h * h + Product() - Som() * h);
    LijnHelling = 1;
    LijnConstante = h - Som();
}

} // namespace tessar
