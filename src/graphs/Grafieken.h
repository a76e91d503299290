#pragma once

#include "canvas/Kleuren.h"
#include "math/kernel/BreukHlp.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace tessar {

struct TGedeeld;

// The eight graph kinds; the kind number is the Tag of its check box and is held in Thema.
// Kinds 2 and 4 are the expanded forms of kinds 1 and 3 and plot the same function.
enum GrafSoort : int32_t {
    kRechteLijn = 1,
    kRechteLijnUit = 2,
    kParabool = 3,
    kParaboolUit = 4,
    kWortel = 5,
    kHyperbool = 6,
    kAbsoluut = 7,
    kInteger = 8,
};
inline constexpr int32_t kAantalSoorten = 8;

// The current graph: the basic function of the kind stretched by p and moved a to the right and
// b up. GrafPBreuk is the exact fraction of p, used when p is not whole and has to be typeset.
struct TGrafiek {
    double GrafP = 1;
    int32_t GrafA = 0;
    int32_t GrafB = 0;
    TBreuk GrafPBreuk { 1, 1, 0, 1 };

    // p = 1, a = 0, b = 0.
    void StandaardGrafiek();
    // Sets p together with its fraction (BreukVanReeel with five decimals).
    void ZetP(double p);
};

// f(x) of the given kind with the parameters of g.
double GrafiekWaarde(int32_t soort, const TGrafiek& g, double x);

// Colours of the plotted graph, the traces and the hyperbola's asymptotes.
inline const QColor kGrafiekBlauw = kBlauw;
inline const QColor kSpoorGroen = kGroen;
inline const QColor kAsymptootLime = kLimoen;

// Plots the current graph of kind G.Thema on GrafiekBord in `kleur`. A dashed trace (over a graph
// already drawn) draws every other sample piece in the board's background colour.
enum class GrafLijn { Vol, Gestreept };
void TekenGrafiek(TGedeeld& G, const TGrafiek& g, GrafLijn lijn, const QColor& kleur);

// How readers hear a graph of a kind: its kind, and with `metFormule` its formula with the
// numbers filled in ("parabool y = 2 (x - 1) kwadraat + 3").
QString GrafiekWoorden(int32_t soort, const TGrafiek& g, bool metFormule);

// Clears TekstBord and writes the caption and the general formula of kind G.Thema in blue.
void SchrijfSoort(TGedeeld& G);

// Typesets the concrete formula of kind G.Thema with b, a and p at (x, y) on TekstBord in
// `kleur`; a p that is not whole is drawn as g.GrafPBreuk. TekstX and TekstY stay unchanged.
void SchrijfFormule(TGedeeld& G, const TGrafiek& g, int32_t x, int32_t y, const QColor& kleur, int32_t b,
    int32_t a, double p);

} // namespace tessar
