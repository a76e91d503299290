/*
 * Builds formula-finding items from a graph's p, a and b, judges the typed values and lays out the
 * worked answer. MaakGrafOpgave fixes the order of Vragen, and BeoordeelGraf and GrafUitwerking
 * read `gegeven` by index in that same order, so the three have to change together. Expected
 * values are kept as exact fractions, while the comparison runs in double through gelijk. The
 * verdict of BeoordeelGraf is handed to GrafUitwerking, which adds another right choice only for a
 * wrong answer on the straight line or the integer graph.
 */
#include "practice/GrafOpgave.h"

#include "practice/Getal.h"

#include <algorithm>
#include <cmath>

namespace tessar {

namespace {

// Every true value is a multiple of one half; a pupil's value typed as a decimal may carry the
// rounding of its binary form (0,1 and -0,8 on a line through them), so "equal" allows for that.
bool gelijk(double x, double y)
{
    // Beyond the range of reals (a huge value times p) only an exact match counts.
    if (!std::isfinite(x) || !std::isfinite(y))
        return x == y;
    // The margin is absolute up to 1 and relative above it: near 0 it is 1e-9, for values around
    // 1000 it is 1e-6.
    const double schaal = std::max({ 1.0, std::fabs(x), std::fabs(y) });
    return std::fabs(x - y) <= 1e-9 * schaal;
}

bool isGeheel(double v) { return std::isfinite(v) && v == std::floor(v); }

// A whole number for the formula: the nearest, held inside the range the formula can show.
int32_t alsGeheel(long double v)
{
    // The bound lies well inside int32_t, so the cast after the clamp loses nothing.
    constexpr long long grens = 999999999;
    return int32_t(std::clamp<long long>(Round(v), -grens, grens));
}

TInvoerOordeel oordeel(bool goed) { return goed ? TInvoerOordeel::Goed : TInvoerOordeel::Fout; }

} // namespace

void TGrafiek::StandaardGrafiek()
{
    GrafA = 0;
    GrafB = 0;
    ZetP(1);
}

void TGrafiek::ZetP(double p)
{
    // Both fields have to change together: GrafWaarde plots with GrafP, whereas MaakGrafOpgave
    // derives the expected values from GrafPBreuk.
    GrafP = p;
    GrafPBreuk = BreukVanReeel(5, p);
}

long double GrafWaarde(int32_t soort, const TGrafiek& g, long double x)
{
    // The shift to the right becomes a subtraction. For kParabool with p = 2, a = 1, b = -3 and x
    // = 3: d = 2 and the value is 2 · 4 - 3 = 5.
    const long double d = x - g.GrafA;
    switch (soort) {
    case kRechteLijn:
    case kRechteLijnUit:
        return g.GrafP * d + g.GrafB;
    case kParabool:
    case kParaboolUit:
        return g.GrafP * d * d + g.GrafB;
    case kWortel:
        // The test on x keeps a negative d away from sqrt. A caller can't tell the 0 returned here
        // from a real function value of 0.
        return x >= g.GrafA ? g.GrafP * std::sqrt(d) + g.GrafB : 0;
    case kHyperbool:
        return d == 0 ? 0 : g.GrafP / d + g.GrafB;
    case kAbsoluut:
        return g.GrafP * std::fabs(d) + g.GrafB;
    case kInteger:
        // Int rounds down: Int(-2) is -2, so every step starts exactly at its whole x - a.
        return g.GrafP * std::floor(d) + g.GrafB;
    default:
        return 0;
    }
}

TGrafOpgave MaakGrafOpgave(int32_t soort, int32_t niveau, const TGrafiek& g)
{
    TGrafOpgave o { soort, niveau, g, {} };
    const TBreuk p = Normaliseer(g.GrafPBreuk);
    const TBreuk a = GetalAlsBreuk(g.GrafA);
    const TBreuk b = GetalAlsBreuk(g.GrafB);
    switch (soort) {
    case kRechteLijnUit:
        // p · (x - a) + b written out is p · x + (b - p · a): p = 2, a = 3, b = 1 gives q = -5.
        o.Vragen = { { "p =", p }, { "q =", BreukMin(b, BreukMaal(p, a)) } };
        break;
    case kParaboolUit:
        // Written out, the square gives q = -2pa and r = pa² + b: p = 2, a = 3, b = 1 gives q =
        // -12 and r = 19.
        o.Vragen = { { "p =", p }, { "q =", GetalMaalBreuk(-2, BreukMaal(p, a)) },
            { "r =", BreukPlus(BreukMaal(p, BreukMaal(a, a)), b) } };
        break;
    default:
        o.Vragen = { { "a =", a }, { "b =", b }, { "p =", p } };
        break;
    }
    return o;
}

TGrafOpgave KiesGrafOpgave(Toeval& toeval, int32_t soort, int32_t niveau, double& vorigeP)
{
    const bool prof = niveau >= 2;
    double p = 0;
    do {
        int32_t r;
        if (!prof) {
            do
                r = toeval.Random(7);
            while (r == 3);
            p = r - 3;
        } else {
            do
                r = toeval.Random(13);
            while (r == 6);
            p = (r - 6) / 2.0;
        }
        // Truncating can turn a half into 0: r = 7 gives 0.5, which becomes 0 and is drawn again
        // by the loop condition. That is why this stands inside the loop.
        if (soort == kHyperbool)
            p = std::trunc(p);
    } while (p == 0 || p == vorigeP);
    vorigeP = p;
    TGrafiek g;
    // Truncation goes toward zero, so draws 6 and 7 (-0.5 and 0.5) both give 0, which makes 0
    // twice as likely as another value.
    g.GrafA = int32_t(std::trunc(toeval.Random(14) - 6.5));
    g.GrafB = int32_t(std::trunc(toeval.Random(14) - 6.5));
    g.ZetP(p);
    return MaakGrafOpgave(soort, niveau, g);
}

TGelezenGetal LeesGrafInvoer(const TGrafOpgave&, size_t, const std::string& tekst)
{
    return LeesBreukOfDecimaal(tekst);
}

TGrafOordeel BeoordeelGraf(const TGrafOpgave& o, const std::vector<double>& gegeven)
{
    TGrafOordeel uit;
    // A wrong number of values leaves Invoer empty and Goed false. It also guards the fixed
    // indexes below.
    if (gegeven.size() != o.Vragen.size())
        return uit;
    const double p = o.Grafiek.GrafP;
    const double a = o.Grafiek.GrafA;
    const double b = o.Grafiek.GrafB;
    switch (o.Soort) {
    case kRechteLijn:
    case kInteger: {
        const double ga = gegeven[0], gb = gegeven[1], gp = gegeven[2];
        const bool pGoed = gelijk(gp, p);
        // A point is on the line when it gives the same intercept as the drawn one. With p = 2, a
        // = 3, b = 1 the point (5, 5) passes, as 5 - 10 = 1 - 6. The integer graph also needs a
        // whole shift, or the point would not start a step.
        const bool opLijn
            = pGoed && gelijk(gb - p * ga, b - p * a) && (o.Soort == kRechteLijn || isGeheel(ga - a));
        // The drawn point itself counts as right even when p is wrong, but Goed still needs opLijn
        // and therefore the right p.
        const bool paar = (gelijk(ga, a) && gelijk(gb, b)) || opLijn;
        const TInvoerOordeel punt = paar ? TInvoerOordeel::Goed : TInvoerOordeel::Geen;
        uit.Invoer = { punt, punt, oordeel(pGoed) };
        uit.PuntFout = !paar && pGoed;
        uit.Goed = opLijn;
        break;
    }
    default:
        uit.Goed = true;
        for (size_t i = 0; i < gegeven.size(); ++i) {
            const bool goed = gelijk(gegeven[i], BreukWaarde(o.Vragen[i].Verwacht));
            uit.Invoer.push_back(oordeel(goed));
            uit.Goed = uit.Goed && goed;
        }
        break;
    }
    return uit;
}

std::vector<TGrafStap> GrafUitwerking(
    const TGrafOpgave& o, const std::vector<double>& gegeven, const TGrafOordeel& oordeel)
{
    const bool lijnKeuze = o.Soort == kRechteLijn || o.Soort == kInteger;
    std::vector<TGrafStap> stappen;
    stappen.push_back(
        { TGrafStapSoort::Formule, lijnKeuze ? "Mijn keuze:" : "De formule is:", true, o.Soort, o.Grafiek });
    if (lijnKeuze && !oordeel.Goed && gegeven.size() >= 2) {
        const double ga = gegeven[0], gb = gegeven[1];
        TGrafStap ook { TGrafStapSoort::OokGoed, "Ook goed is bijvoorbeeld:", false, o.Soort, o.Grafiek };
        // When the drawn point was given, p was the mistake and there is no other point to
        // propose, so MetFormule stays false.
        if (!(gelijk(gb, o.Grafiek.GrafB) && gelijk(ga, o.Grafiek.GrafA))) {
            const long double p = o.Grafiek.GrafP;
            ook.MetFormule = true;
            ook.Grafiek.GrafA = alsGeheel(ga);
            // Slides along the line to the pupil's own a: with p = 2, a = 3, b = 1 and a typed a
            // of 5 this is 1 - (3 - 5) · 2 = 5.
            ook.Grafiek.GrafB = alsGeheel(o.Grafiek.GrafB - (o.Grafiek.GrafA - (long double)ga) * p);
        }
        stappen.push_back(ook);
    }
    // Soort + 1 relies on each expanded kind being numbered directly after its basic kind.
    if (o.Soort == kRechteLijn || o.Soort == kParabool)
        stappen.push_back({ TGrafStapSoort::Uitgewerkt, "Uitgewerkt:", true, o.Soort + 1, o.Grafiek });
    return stappen;
}

std::vector<std::string> GrafVraagRegels(const TGrafOpgave& o)
{
    switch (o.Soort) {
    case kRechteLijn:
        return { "Rechte Lijn:", "y = p · (x - a) + b" };
    case kRechteLijnUit:
        return { "Rechte Lijn:", "y = p · x + q" };
    case kParabool:
        return { "Parabool:", "y = p · (x - a)² + b" };
    case kParaboolUit:
        return { "Parabool:", "y = p · x² + q · x + r" };
    case kWortel:
        return { "Halve Parabool (Wortel-grafiek):", "y = p · √(x - a) + b" };
    case kHyperbool:
        return { "Hyperbool:", "y = p/(x - a) + b" };
    case kAbsoluut:
        return { "Absoluut-grafiek:", "y = p · |x - a| + b" };
    case kInteger:
        return { "Integer-grafiek:", "y = p · Int(x - a) + b" };
    default:
        return {};
    }
}

std::string GrafAntwoordTekst(const TGrafOpgave& o)
{
    std::string s;
    for (const TGrafVraag& v : o.Vragen) {
        if (!s.empty())
            s += ", ";
        // The prompts already end in "=", so only a space is added before the value.
        s += v.Prompt + ' ' + GemengdeBreukTekst(v.Verwacht);
    }
    return s;
}

} // namespace tessar
