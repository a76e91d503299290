#pragma once

#include "canvas/Kleuren.h"
#include "math/kernel/BreukHlp.h"
#include "practice/GrafOpgave.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace tessar {

struct TGedeeld;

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

// Typesets the concrete formula of kind `soort` with b, a and p at (x, y) on TekstBord in
// `kleur`; a p that is not whole is drawn as g.GrafPBreuk. TekstX and TekstY stay unchanged.
void SchrijfFormule(TGedeeld& G, int32_t soort, const TGrafiek& g, int32_t x, int32_t y, const QColor& kleur,
    int32_t b, int32_t a, double p);

} // namespace tessar
