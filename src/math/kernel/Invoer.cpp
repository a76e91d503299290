/*
 * Reads typed text as either a decimal or a fraction and fills in both forms of the number,
 * whichever one was typed.
 */
#include "math/kernel/Invoer.h"

#include "math/kernel/Getallen.h"

namespace tessar {

std::optional<TBreuk> DecimaalAlsBreuk(long double x)
{
    bool overloop = false;
    const TBreuk b = BreukVanReeel(5, x, overloop);
    if (overloop)
        return std::nullopt;
    return b;
}

std::optional<Invoer> LeesGetalInvoer(const std::string& tekst, InvoerVariant variant)
{
    const bool breukstreep = tekst.find('/') != std::string::npos;
    const bool komma = tekst.find(',') != std::string::npos;
    // A slash outranks a comma: '1,5/2' goes to LeesBreuk, which refuses it at the comma.
    const bool decimaal = !breukstreep && (komma || variant == InvoerVariant::AllesDecimaal);

    Invoer invoer;
    if (decimaal) {
        if (!LeesDecimaal(tekst, invoer.waarde))
            return std::nullopt;
        invoer.soort = Invoer::Soort::Decimaal;
        // Failing to fit a fraction does not refuse the text: '99999999999,5' keeps its waarde and
        // gets Noemer 0.
        invoer.breuk
            = DecimaalAlsBreuk(invoer.waarde).value_or(TBreuk { invoer.waarde < 0 ? -1 : 1, 0, 0, 0 });
        return invoer;
    }
    if (!LeesBreuk(tekst, invoer.breuk))
        return std::nullopt;
    invoer.soort = Invoer::Soort::Breuk;
    invoer.waarde = BreukWaarde(invoer.breuk);
    return invoer;
}

} // namespace tessar
