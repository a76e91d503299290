#pragma once

#include "practice/Fouten.h"
#include "practice/GrafOpgave.h"

namespace tessar {

// The named mistakes of the graphs items: the signs of a, b and p, a and b swapped, p and 1/p,
// the sign of q and the parabola's top height as r.
const TFoutCatalogus<TGrafOpgave>& GrafFouten();

// The mistakes of one attempt at a graphs item (`gegeven` as for BeoordeelGraf).
TFoutDiagnose DiagnoseerGraf(const TGrafOpgave& opgave, const std::vector<double>& gegeven);

} // namespace tessar
