/*
 * Builds formula trees from the bottom up: each builder takes its parts by value and moves them
 * into a new node, so that a tree owns its parts and shares none with another tree. Nodes with
 * parts or text go through one helper, while number nodes carry a fraction record instead. No
 * formula is simplified or checked on the way, so a + 0 stays a sum.
 */
#include "math/formula/Formule.h"

#include <utility>

namespace tessar::formule {

namespace {

// Leaves `getal` at its default. The equality of TFormule compares every field, so a field that a
// kind does not use has to keep its default, or equal formulas would differ.
TFormule Tak(FormuleSoort soort, std::vector<TFormule> delen, std::string tekst = {})
{
    TFormule f;
    f.soort = soort;
    f.tekst = std::move(tekst);
    f.delen = std::move(delen);
    return f;
}

} // namespace

TFormule Getal(int32_t n) { return Getal(GetalAlsBreuk(n)); }

TFormule Getal(TBreuk b)
{
    // A new TFormule already has the kind Getal, so only the number is set.
    TFormule f;
    f.getal = b;
    return f;
}

TFormule Decimaal(std::string tekst) { return Tak(FormuleSoort::Decimaal, {}, std::move(tekst)); }
TFormule Naam(std::string naam) { return Tak(FormuleSoort::Naam, {}, std::move(naam)); }
TFormule Puntjes() { return Tak(FormuleSoort::Puntjes, {}); }
TFormule Som(TFormule a, TFormule b) { return Tak(FormuleSoort::Som, { std::move(a), std::move(b) }); }
TFormule Verschil(TFormule a, TFormule b)
{
    return Tak(FormuleSoort::Verschil, { std::move(a), std::move(b) });
}
TFormule Maal(TFormule a, TFormule b) { return Tak(FormuleSoort::Maal, { std::move(a), std::move(b) }); }
TFormule Naast(TFormule a, TFormule b) { return Tak(FormuleSoort::Naast, { std::move(a), std::move(b) }); }

TFormule Deling(TFormule teller, TFormule noemer)
{
    return Tak(FormuleSoort::Deling, { std::move(teller), std::move(noemer) });
}

TFormule Macht(TFormule grondtal, TFormule exponent)
{
    return Tak(FormuleSoort::Macht, { std::move(grondtal), std::move(exponent) });
}

TFormule Kwadraat(TFormule a) { return Macht(std::move(a), Getal(2)); }
TFormule Tegengesteld(TFormule a) { return Tak(FormuleSoort::Tegengesteld, { std::move(a) }); }
TFormule Haakjes(TFormule a) { return Tak(FormuleSoort::Haakjes, { std::move(a) }); }
TFormule Wortel(TFormule a) { return Tak(FormuleSoort::Wortel, { std::move(a) }); }
TFormule Absoluut(TFormule a) { return Tak(FormuleSoort::Absoluut, { std::move(a) }); }
TFormule Functie(std::string naam, TFormule a)
{
    return Tak(FormuleSoort::Functie, { std::move(a) }, std::move(naam));
}

TFormule Relatie(TFormule a, std::string teken, TFormule b)
{
    return Tak(FormuleSoort::Relatie, { std::move(a), std::move(b) }, std::move(teken));
}

TFormule Gelijk(TFormule a, TFormule b) { return Relatie(std::move(a), "=", std::move(b)); }

TFormule PlusGetal(TFormule a, int32_t n)
{
    if (n >= 0)
        return Som(std::move(a), Getal(n));
    // With x and -3 this gives x - 3. The sign is taken off the fraction, because -n would
    // overflow for the lowest int32_t.
    return Verschil(std::move(a), Getal(AbsBreuk(GetalAlsBreuk(n))));
}

} // namespace tessar::formule
