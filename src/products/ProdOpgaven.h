#pragma once

#include "canvas/Kleuren.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace tessar {

struct TGedeeld;
class TProdVragen;

// What a generator asks at its end: the prompt of the input panel and the hint of the field.
struct TInvoerVraag {
    QString prompt;
    QString hint;
};

// Prompts of the products items; a first input of a two-number item is recognised by its prompt.
namespace prodprompt {
inline const QString EersteCoef = QStringLiteral("De eerste .... =");
inline const QString TweedeCoef = QStringLiteral("De tweede .... =");
inline const QString EneFactor = QStringLiteral("De ene .... =");
inline const QString AndereFactor = QStringLiteral("De andere .... =");
inline const QString X = QStringLiteral("   x =");
inline const QString EneX = QStringLiteral("De ene x:");
inline const QString AndereX = QStringLiteral("De andere x:");
} // namespace prodprompt

// The generators of the six themes. With `nieuw` (a new item) each draws the numbers into the
// store, sets the world window and draws the figure on GrafiekBord; then, for a new item and a
// re-presented one alike, it writes the question on TekstBord and returns what to ask.
TInvoerVraag OpgaveUitwerken(TGedeeld& G, TProdVragen& v, bool nieuw);
TInvoerVraag OpgaveOntbinden(TGedeeld& G, TProdVragen& v, bool nieuw);
TInvoerVraag OpgaveRechthoek(TGedeeld& G, TProdVragen& v, bool nieuw, int32_t niveau);
TInvoerVraag OpgaveSnijpunten(TGedeeld& G, TProdVragen& v, bool nieuw, int32_t thema, int32_t niveau);

// The world window of a parabola, circle or hyperbola item (themes 4 to 6): the theme's own
// window, widened where the curve or an intersection point would reach its frame.
struct Venster {
    int32_t XMin, XMax, YMin, YMax;
};
Venster VensterSnijpunten(int32_t thema, const TProdVragen& v);
// Sets that window and draws the item's plane on GrafiekBord: axes, frame and curve.
void TekenKromme(TGedeeld& G, const TProdVragen& v, int32_t thema);
// The item's whole figure: the plane with its curve, and the line over it.
void TekenSnijpunten(TGedeeld& G, const TProdVragen& v, int32_t thema);

// Writes a text on TekstBord at (x pixels, line regel) in a colour and style; the writing
// position ends just after it.
void SchrijfOp(TGedeeld& G, double x, double regel, const QString& tekst, const QColor& kleur);
void SchrijfVet(TGedeeld& G, double x, double regel, const QString& tekst, const QColor& kleur);

namespace prodkleur {
inline const QColor& Blauw = kBlauw;
inline const QColor& Groen = kGroen;
inline const QColor& Rood = kRood;
inline const QColor& Zwart = kZwart;
inline const QColor& Limoen = kLimoen;
} // namespace prodkleur

} // namespace tessar
