#pragma once

#include "math/kernel/BreukHlp.h"
#include "math/kernel/Wiskhulp.h"
#include "practice/Getal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessar {

// The eight graph kinds; the kind number is the theme. Kinds 2 and 4 are the expanded forms of
// kinds 1 and 3 and plot the same function.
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

// A graph: the basic function of the kind stretched by p and moved a to the right and b up.
// GrafPBreuk is the exact fraction of p, used when p is not whole.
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

// f(x) of the given kind: 0 where it has no value (left of the root's start, at the hyperbola's
// asymptote).
long double GrafWaarde(int32_t soort, const TGrafiek& g, long double x);

// One asked input: its prompt beside the field and its exact value.
struct TGrafVraag {
    std::string Prompt;
    TBreuk Verwacht;
};

// A formula-finding item: find the parameters of the drawn graph of a kind. The expanded kinds
// ask p, q (and r) of y = p·x + q and y = p·x² + q·x + r; the others a, b and p.
struct TGrafOpgave {
    int32_t Soort = kRechteLijn;
    int32_t Niveau = 1;
    TGrafiek Grafiek;
    std::vector<TGrafVraag> Vragen;
};

TGrafOpgave MaakGrafOpgave(int32_t soort, int32_t niveau, const TGrafiek& g);

// A new item of a kind at a level, drawn from `toeval`: p from -3..3 (level 1) or in halves from
// -3..3 (levels 2 and 3; whole on the hyperbola), never 0 and never the previous item's p
// (`vorigeP`, which is updated); a and b from -6..6.
TGrafOpgave KiesGrafOpgave(Toeval& toeval, int32_t soort, int32_t niveau, double& vorigeP);

// The typed text of input `invoer`: a fraction or a decimal number.
TGelezenGetal LeesGrafInvoer(const TGrafOpgave& opgave, size_t invoer, const std::string& tekst);

enum class TInvoerOordeel { Goed, Fout, Geen };

// The verdict of an item's inputs. On the straight line and the integer graph any point of the
// drawn graph with the right p is right (on the integer graph a step's start): the point's two
// inputs are marked together, and a point off the graph with the right p gets one "Fout"
// between them (PuntFout) instead.
struct TGrafOordeel {
    std::vector<TInvoerOordeel> Invoer;
    bool PuntFout = false;
    bool Goed = false;
};

// `gegeven` holds the values of all inputs, in the order asked.
TGrafOordeel BeoordeelGraf(const TGrafOpgave& opgave, const std::vector<double>& gegeven);

// The worked answer: the formula, another right choice for a wrongly given point (only its
// heading when the given point was the drawn one), and the expanded formula of kinds 1 and 3.
enum class TGrafStapSoort { Formule, OokGoed, Uitgewerkt };
struct TGrafStap {
    TGrafStapSoort Soort = TGrafStapSoort::Formule;
    std::string Kop;
    bool MetFormule = true;
    int32_t FormuleSoort = kRechteLijn; // the kind whose form the formula has
    TGrafiek Grafiek;
};
std::vector<TGrafStap> GrafUitwerking(
    const TGrafOpgave& opgave, const std::vector<double>& gegeven, const TGrafOordeel& oordeel);

// The item as a text: the kind's heading and its general formula, e.g. "Hyperbool:" and
// "y = p/(x - a) + b".
std::vector<std::string> GrafVraagRegels(const TGrafOpgave& opgave);
// The right values: "a = 3, b = -2, p = 1 1/2".
std::string GrafAntwoordTekst(const TGrafOpgave& opgave);

} // namespace tessar
