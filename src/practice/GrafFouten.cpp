/*
 * Supplies the catalogue of typical mistakes for graph items and diagnoses an attempt with it.
 * Each rule starts from the right answers, changes one input or swaps two, and predicts nothing on
 * a form that lacks its input. Diagnoseer compares the predictions with the typed values, so all
 * three must keep the order of the item's Vragen.
 */
#include "practice/GrafFouten.h"

namespace tessar {

namespace {

using Voorspelling = std::optional<std::vector<double>>;

// Every kind but the two expanded ones counts as a shift form: a new expanded kind must be added
// here, or its inputs are taken for a, b, p.
bool verschoven(const TGrafOpgave& o) { return o.Soort != kRechteLijnUit && o.Soort != kParaboolUit; }

std::vector<double> antwoord(const TGrafOpgave& o)
{
    std::vector<double> v;
    for (const TGrafVraag& vraag : o.Vragen)
        v.push_back(BreukWaarde(vraag.Verwacht));
    return v;
}

bool goed(const TGrafOpgave& o, const std::vector<double>& gegeven) { return BeoordeelGraf(o, gegeven).Goed; }

// Input numbers: a, b, p in the shift forms; p, q (and r) in the expanded forms.
constexpr size_t kA = 0, kB = 1, kP = 2, kUitP = 0, kUitQ = 1, kUitR = 2;

size_t pInvoer(const TGrafOpgave& o) { return verschoven(o) ? kP : kUitP; }

// The right answer with input `i` changed by `f`; none where the item lacks the input.
template <class F> Voorspelling verander(const TGrafOpgave& o, size_t i, F f)
{
    std::vector<double> v = antwoord(o);
    // An index past the item's questions yields no prediction instead of a read beyond the vector.
    if (i >= v.size())
        return std::nullopt;
    v[i] = f(v[i]);
    return v;
}

Voorspelling tekenA(const TGrafOpgave& o)
{
    return verschoven(o) ? verander(o, kA, [](double x) { return -x; }) : std::nullopt;
}

Voorspelling tekenB(const TGrafOpgave& o)
{
    return verschoven(o) ? verander(o, kB, [](double x) { return -x; }) : std::nullopt;
}

Voorspelling abVerwisseld(const TGrafOpgave& o)
{
    if (!verschoven(o))
        return std::nullopt;
    // With a = 3 and b = -3 this gives -3 and 3, which tekenA and tekenB together explain too; the
    // twin group then supplies one hint.
    std::vector<double> v = antwoord(o);
    std::swap(v[kA], v[kB]);
    return v;
}

Voorspelling tekenP(const TGrafOpgave& o)
{
    return verander(o, pInvoer(o), [](double x) { return -x; });
}

Voorspelling pOmgekeerd(const TGrafOpgave& o)
{
    // p = 2 predicts 0.5; p = 1 or -1 stays as it is, so the rule then matches no input.
    return verander(o, pInvoer(o), [](double x) { return 1 / x; });
}

Voorspelling tekenQ(const TGrafOpgave& o)
{
    return verschoven(o) ? std::nullopt : verander(o, kUitQ, [](double x) { return -x; });
}

// y = p·x² + q·x + r: the top's height b typed as r, the height at x = 0.
Voorspelling rAlsTop(const TGrafOpgave& o)
{
    // For p = 1, a = 2, b = 3 the right r is 7 and this predicts 3; with a = 0 both are b and the
    // rule drops out.
    const double b = o.Grafiek.GrafB;
    return o.Soort == kParaboolUit ? verander(o, kUitR, [b](double) { return b; }) : std::nullopt;
}

} // namespace

const TFoutCatalogus<TGrafOpgave>& GrafFouten()
{
    // Built on the first call and kept for the whole run. The twin group finds its rules by Naam,
    // so a renamed rule must be renamed there too.
    static const TFoutCatalogus<TGrafOpgave> catalogus {
        {
            { "teken van a", "Let op het teken van a: met (x - a) schuift de grafiek a naar rechts.",
                "Je gaf a met het verkeerde teken.", tekenA },
            { "teken van b", "Let op het teken van b: met + b schuift de grafiek b omhoog.",
                "Je gaf b met het verkeerde teken.", tekenB },
            { "a en b verwisseld", "Let op: je hebt a en b verwisseld. a schuift naar rechts, b omhoog.",
                "Je had a en b verwisseld.", abVerwisseld },
            { "teken van p", "Let op het teken van p: een negatieve p spiegelt de grafiek in de x-as.",
                "Je gaf p met het verkeerde teken.", tekenP },
            { "p en 1/p", "Let op p: je nam het omgekeerde van p. p vermenigvuldigt de hoogtes.",
                "Je gaf 1/p in plaats van p.", pOmgekeerd },
            { "teken van q", "Let op het teken van q: werk p · (x - a) nog eens uit, min maal min is plus.",
                "Je gaf q met het verkeerde teken.", tekenQ },
            { "r als top", "Let op r: r is de hoogte bij x = 0, niet de hoogte van de top.",
                "Je gaf de hoogte van de top als r.", rAlsTop },
        },
        {
            { { "a en b verwisseld", "teken van a", "teken van b" }, "a en b verwisseld of hun tekens",
                "Let op a en b: welke schuift naar rechts, welke omhoog, en met welk teken?",
                "Je verwisselde a en b, of hun tekens." },
        },
        antwoord,
        goed,
    };
    return catalogus;
}

TFoutDiagnose DiagnoseerGraf(const TGrafOpgave& opgave, const std::vector<double>& gegeven)
{
    return Diagnoseer(GrafFouten(), opgave, gegeven);
}

} // namespace tessar
