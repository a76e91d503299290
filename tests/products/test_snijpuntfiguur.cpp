// Every parabola, circle and hyperbola item the generator can draw, drawn as the products
// practice and test draw it: the curve and both intersection points lie inside the plane, clear
// of its frame, and the curve and the line run through each point there.

#include "canvas/Kleuren.h"
#include "products/ProdOpgaven.h"
#include "products/ProdVragen.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

using namespace tessar;
using namespace tessar::test;

namespace {

struct Item {
    int thema, niveau, p, q, h, a, b, t, m, c;

    auto sleutel() const { return std::tuple(thema, niveau, p, q, h, a, b, t, m, c); }
    bool operator<(const Item& o) const { return sleutel() < o.sleutel(); }
};

// All items of themes 4 to 6 at both levels, by the generator's own rules.
std::vector<Item> alleItems()
{
    std::vector<Item> items;
    for (int niveau : { 1, 2 }) {
        for (int h = niveau == 1 ? 0 : -5; h <= (niveau == 1 ? 0 : 5); ++h)
            for (int p = h - 4; p <= h + 4; ++p)
                for (int q = -11; q <= 11; ++q)
                    if ((niveau == 1 || h != 0) && !(p == 0 && q == 0))
                        items.push_back({ 4, niveau, p, q, h, 0, 0, 0, p + q - 2 * h, h * h - p * q });
        for (int a = -4; a <= 4; ++a)
            for (int p = a - 4; p <= a - 1; ++p)
                for (int b = 6; b <= 9; ++b)
                    for (int t = b - 5; t <= b - 2; ++t) {
                        std::vector<Item> keuzes;
                        if (niveau == 1)
                            keuzes.push_back({ 5, 1, p, 2 * a - p, 0, a, b, t, 0, t });
                        else {
                            keuzes.push_back({ 5, 2, p, a + b - t, 0, a, b, t, 1, t - p });
                            keuzes.push_back({ 5, 2, p, a - b + t, 0, a, b, t, -1, p + t });
                        }
                        for (const Item& i : keuzes)
                            if (i.p != i.q && !(i.p == 0 && i.q == 0))
                                items.push_back(i);
                    }
        for (int h = 0; h <= (niveau == 1 ? 0 : 5); ++h)
            for (int p = -9; p <= 9; ++p)
                for (int q = -9; q <= 9; ++q)
                    if (p != h && q != h && p != q)
                        items.push_back({ 6, niveau, p, q, h, 0, 0, 0, 1, h - p - q });
    }
    return items;
}

void vul(TProdVragen& v, const Item& i)
{
    v.GetalP = i.p;
    v.GetalQ = i.q;
    v.VerschuivingH = i.h;
    v.MiddenA = i.a;
    v.MiddenB = i.b;
    v.PuntT = i.t;
    v.LijnHelling = i.m;
    v.LijnConstante = i.c;
    v.StraalKwadraat = (i.a - i.p) * (i.a - i.p) + (i.b - i.t) * (i.b - i.t);
    v.HyperboolK = -(i.p - i.h) * (i.q - i.h);
}

Item getrokken(const TProdVragen& v, int thema, int niveau)
{
    const bool cirkel = thema == 5;
    return { thema, niveau, v.GetalP, v.GetalQ, cirkel ? 0 : v.VerschuivingH, cirkel ? v.MiddenA : 0,
        cirkel ? v.MiddenB : 0, cirkel ? v.PuntT : 0, v.LijnHelling, v.LijnConstante };
}

// Whether a pixel of the colour lies within `r` pixels of (x, y).
bool kleurBij(const QImage& beeld, int x, int y, const QColor& kleur, int r = 3)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (beeld.valid(x + dx, y + dy) && beeld.pixelColor(x + dx, y + dy) == kleur)
                return true;
    return false;
}

std::string naam(const Item& i)
{
    return "theme " + std::to_string(i.thema) + " level " + std::to_string(i.niveau) + " p "
        + std::to_string(i.p) + " q " + std::to_string(i.q) + " h " + std::to_string(i.h) + " a "
        + std::to_string(i.a) + " b " + std::to_string(i.b) + " t " + std::to_string(i.t) + " m "
        + std::to_string(i.m);
}

} // namespace

// The enumeration holds every item the generator draws (so the check below covers them all).
TEST(SnijpuntFiguur, TheGeneratorDrawsOnlyEnumeratedItems)
{
    const std::vector<Item> lijst = alleItems();
    const std::set<Item> alle(lijst.begin(), lijst.end());
    Toeval toeval;
    toeval.ZetVasteSeed(99);
    for (int thema : { 4, 5, 6 })
        for (int niveau : { 1, 2 }) {
            TProdVragen v;
            for (int i = 0; i < 3000; ++i) {
                v.Trek(thema, niveau, toeval);
                ASSERT_TRUE(alle.count(getrokken(v, thema, niveau))) << naam(getrokken(v, thema, niveau));
            }
        }
}

TEST(SnijpuntFiguur, CurveAndIntersectionsOfEveryItemLieInsideThePlane)
{
    Driver d;
    d.click("KwadOefenButton");
    TGedeeld& G = d.G();
    Bitmap& bord = G.GrafiekBord;
    TProdVragen v;
    int fouten = 0;
    for (const Item& i : alleItems()) {
        vul(v, i);
        // The curve alone (the line drawn over it may cover it near a point it touches), then
        // the whole figure.
        G.vlak.WisVlak(bord, KnopKleur);
        TekenKromme(G, v, i.thema);
        const QImage kromme = bord.image();
        G.vlak.WisVlak(bord, KnopKleur);
        TekenSnijpunten(G, v, i.thema);
        const QImage beeld = bord.image();
        const int w = beeld.width();
        const int h = beeld.height();
        std::string fout;
        for (int x : { i.p, i.q }) {
            const int px = G.vlak.PixelX(bord, x);
            const int py = G.vlak.PixelY(bord, i.m * x + i.c);
            if (px < 3 || px > w - 4 || py < 3 || py > h - 4)
                fout += " point x = " + std::to_string(x) + " at the frame or outside;";
            else if (!kleurBij(kromme, px, py, kBlauw) || !kleurBij(beeld, px, py, kRood))
                fout += " curve or line misses x = " + std::to_string(x) + ";";
        }
        if (i.thema == 5) {
            const long double r = std::sqrt((long double)v.StraalKwadraat);
            if (G.vlak.PixelX(bord, i.a - r) < 2 || G.vlak.PixelX(bord, i.a + r) > w - 3
                || G.vlak.PixelY(bord, i.b + r) < 2 || G.vlak.PixelY(bord, i.b - r) > h - 3)
                fout += " circle cut by the frame;";
        }
        if (!fout.empty() && ++fouten <= 10)
            ADD_FAILURE() << naam(i) << ":" << fout;
    }
    EXPECT_EQ(fouten, 0);
}

// The item of the complaint, (x + 4)² + (y - 6)² = 41 with the point (-8, 1): the window widens
// to the left; items that fit keep the theme's window.
TEST(SnijpuntFiguur, TheWindowWidensOnlyWhereTheFigureNeedsIt)
{
    TProdVragen v;
    vul(v, { 5, 1, -8, 0, 0, -4, 6, 1, 0, 1 });
    ASSERT_EQ(v.StraalKwadraat, 41);
    const Venster breed = VensterSnijpunten(5, v);
    EXPECT_LT(breed.XMin, -11);
    EXPECT_EQ(breed.XMax, 8);
    EXPECT_LE(breed.YMin, -1);
    EXPECT_EQ(breed.YMax, 16);

    vul(v, { 5, 1, 0, 2, 0, 1, 7, 4, 0, 4 });
    const Venster gewoon = VensterSnijpunten(5, v);
    EXPECT_EQ(std::tuple(gewoon.XMin, gewoon.XMax, gewoon.YMin, gewoon.YMax), std::tuple(-8, 8, -1, 16));
    vul(v, { 6, 2, 5, -1, 2, 0, 0, 0, 1, -2 });
    const Venster hyperbool = VensterSnijpunten(6, v);
    EXPECT_EQ(std::tuple(hyperbool.XMin, hyperbool.XMax, hyperbool.YMin, hyperbool.YMax),
        std::tuple(-16, 16, -16, 16));
    // A far second point of the parabola, (11, 121): the window reaches above it.
    vul(v, { 4, 1, 2, 11, 0, 0, 0, 0, 13, -22 });
    const Venster hoog = VensterSnijpunten(4, v);
    EXPECT_GT(hoog.XMax, 11);
    EXPECT_GT(hoog.YMax, 121);
}
