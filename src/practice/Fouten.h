#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tessar {

// Named mistakes: a topic's catalogue of the wrong answers pupils typically give, each with a
// hint that names the mistake without giving the answer and a sentence for the worked answer.
//
// A rule predicts the answer its mistake gives: the right values of the item's inputs, changed
// as the mistake changes them. The inputs it applies to are those whose value the prediction
// changes. A rule applies to an attempt when the attempt is wrong and its typed values are the
// predicted ones on those inputs (whatever the other inputs hold). A prediction that the item's
// judging accepts is no mistake, so such a rule never applies there.

// Two values are the same when they differ by the rounding of a typed decimal only.
inline bool ZelfdeWaarde(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return x == y;
    const double schaal = std::max({ 1.0, std::fabs(x), std::fabs(y) });
    return std::fabs(x - y) <= 1e-9 * schaal;
}

template <class TOpgave> struct TFoutRegel {
    const char* Naam; // as the teacher reads it on the sheet: "teken van a"
    const char* Hint; // shown under a first wrong attempt
    const char* Uitleg; // the worked answer's short sentence naming the mistake
    // The answer the mistake gives on this item (a value for every input), or none where the
    // mistake cannot arise on it.
    std::optional<std::vector<double>> (*Voorspel)(const TOpgave&);
};

// Rules whose predictions can coincide on an item, with one hint that fits them all. A twin
// group also covers one rule's prediction being the sum of the others' (a swap of two values
// that are each other's opposite is also two flipped signs).
struct TTweeling {
    std::vector<std::string> Regels;
    const char* Naam;
    const char* Hint;
    const char* Uitleg;
};

// How a topic's attempts are judged, as the catalogue needs it.
template <class TOpgave> struct TFoutCatalogus {
    std::vector<TFoutRegel<TOpgave>> Regels;
    std::vector<TTweeling> Tweelingen;
    std::vector<double> (*Antwoord)(const TOpgave&); // the item's right values
    bool (*Goed)(const TOpgave&, const std::vector<double>&); // the item's verdict
};

// One mistake found in an attempt: a rule, or a twin group standing for several.
struct TFoutVondst {
    std::string Naam;
    std::string Hint;
    std::string Uitleg;
    std::vector<std::string> Regels; // the rules it stands for
    std::vector<size_t> Invoer; // the inputs it explains
};

struct TFoutDiagnose {
    std::vector<TFoutVondst> Vondsten;

    bool Leeg() const { return Vondsten.empty(); }
    // The names as kept with the attempt: "teken van a; teken van p", or empty.
    std::string Namen() const
    {
        std::string s;
        for (const TFoutVondst& v : Vondsten)
            s += (s.empty() ? "" : "; ") + v.Naam;
        return s;
    }
    bool Noemt(const std::string& regel) const
    {
        return std::any_of(Vondsten.begin(), Vondsten.end(), [&](const TFoutVondst& v) {
            return std::find(v.Regels.begin(), v.Regels.end(), regel) != v.Regels.end();
        });
    }
};

namespace fouten_detail {

struct Treffer {
    size_t Regel;
    std::set<size_t> Invoer;
};

inline bool Binnen(const std::set<size_t>& klein, const std::set<size_t>& groot)
{
    return klein.size() < groot.size()
        && std::includes(groot.begin(), groot.end(), klein.begin(), klein.end());
}

inline const TTweeling* ZoekTweeling(
    const std::vector<TTweeling>& tweelingen, const std::set<std::string>& namen)
{
    for (const TTweeling& t : tweelingen) {
        const std::set<std::string> groep(t.Regels.begin(), t.Regels.end());
        if (std::includes(groep.begin(), groep.end(), namen.begin(), namen.end()))
            return &t;
    }
    return nullptr;
}

} // namespace fouten_detail

// The inputs a rule applies to on this item (empty: it does not arise here, or its prediction
// is a right answer).
template <class TOpgave>
std::vector<size_t> RegelInvoer(
    const TFoutCatalogus<TOpgave>& c, const TFoutRegel<TOpgave>& r, const TOpgave& o)
{
    const std::optional<std::vector<double>> v = r.Voorspel(o);
    const std::vector<double> goed = c.Antwoord(o);
    std::vector<size_t> uit;
    if (!v || v->size() != goed.size() || c.Goed(o, *v))
        return uit;
    for (size_t i = 0; i < goed.size(); ++i)
        if (!ZelfdeWaarde((*v)[i], goed[i]))
            uit.push_back(i);
    return uit;
}

// The mistakes of one attempt (`gegeven`: the values of all inputs, in the order asked). A right
// attempt has none. Rules explaining the same inputs are twins and give the twins' one hint; a
// rule explaining part of what another explains is left out, unless rules like it together
// explain all of it (then they are twins of it). Where twins have no common hint the finding is
// left out: a hint is never a guess.
template <class TOpgave>
TFoutDiagnose Diagnoseer(
    const TFoutCatalogus<TOpgave>& c, const TOpgave& o, const std::vector<double>& gegeven)
{
    using namespace fouten_detail;
    TFoutDiagnose d;
    const std::vector<double> goed = c.Antwoord(o);
    if (gegeven.size() != goed.size() || c.Goed(o, gegeven))
        return d;
    std::vector<Treffer> treffers;
    for (size_t r = 0; r < c.Regels.size(); ++r) {
        const std::optional<std::vector<double>> v = c.Regels[r].Voorspel(o);
        if (!v || v->size() != goed.size() || c.Goed(o, *v))
            continue;
        Treffer t { r, {} };
        bool past = true;
        for (size_t i = 0; i < goed.size() && past; ++i) {
            if (ZelfdeWaarde((*v)[i], goed[i]))
                continue;
            t.Invoer.insert(i);
            past = ZelfdeWaarde(gegeven[i], (*v)[i]);
        }
        if (past && !t.Invoer.empty())
            treffers.push_back(std::move(t));
    }
    // Group the hits: each hit explaining the most inputs heads a group with the hits inside it
    // (twins when they explain the same inputs, or together all of the head's).
    std::vector<bool> gebruikt(treffers.size(), false);
    for (size_t h = 0; h < treffers.size(); ++h) {
        const bool binnenAnder = std::any_of(treffers.begin(), treffers.end(),
            [&](const Treffer& t) { return Binnen(treffers[h].Invoer, t.Invoer); });
        if (gebruikt[h] || binnenAnder)
            continue;
        std::vector<size_t> groep { h };
        std::set<size_t> binnenUnie;
        std::vector<size_t> binnen;
        for (size_t k = h + 1; k < treffers.size(); ++k)
            if (!gebruikt[k] && treffers[k].Invoer == treffers[h].Invoer)
                groep.push_back(k);
        for (size_t k = 0; k < treffers.size(); ++k)
            if (Binnen(treffers[k].Invoer, treffers[h].Invoer)) {
                binnen.push_back(k);
                binnenUnie.insert(treffers[k].Invoer.begin(), treffers[k].Invoer.end());
            }
        if (binnenUnie == treffers[h].Invoer)
            groep.insert(groep.end(), binnen.begin(), binnen.end());
        for (size_t k : groep)
            gebruikt[k] = true;
        for (size_t k : binnen)
            gebruikt[k] = true;
        TFoutVondst v;
        v.Invoer.assign(treffers[h].Invoer.begin(), treffers[h].Invoer.end());
        std::set<std::string> namen;
        for (size_t k : groep)
            namen.insert(c.Regels[treffers[k].Regel].Naam);
        if (groep.size() == 1) {
            const TFoutRegel<TOpgave>& r = c.Regels[treffers[h].Regel];
            v.Naam = r.Naam;
            v.Hint = r.Hint;
            v.Uitleg = r.Uitleg;
        } else if (const TTweeling* t = ZoekTweeling(c.Tweelingen, namen)) {
            v.Naam = t->Naam;
            v.Hint = t->Hint;
            v.Uitleg = t->Uitleg;
        } else {
            continue;
        }
        v.Regels.assign(namen.begin(), namen.end());
        d.Vondsten.push_back(std::move(v));
    }
    return d;
}

} // namespace tessar
