#pragma once

#include "canvas/Kleuren.h"
#include "math/kernel/BreukHlp.h"
#include "math/kernel/Invoer.h"
#include "screens/Gedeeld.h"

#include <QColor>
#include <QPushButton>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tessar {

class Edit;
class Screen;

// A button that keeps a number of its own: the Doorgaan button of a demonstration keeps the
// number of the step it performs next.
class TagKnop : public QPushButton {
public:
    using QPushButton::QPushButton;
    int Tag = 0;
};

// A number field of a demonstration: a typed '.' becomes ',', and Enter as well as leaving the
// field runs its check (Enter with the field itself as the control receiving the focus). The
// check runs once per Enter or exit, also when its message box takes the focus.
void MaakGetalVeld(Screen& scherm, Edit* veld, std::function<bool(QWidget* volgende)> controle);
// A whole-number field: a typed '.' or ',' is refused with "Alleen gehele getallen!"; Enter and
// leaving the field run the check as in MaakGetalVeld.
void MaakCoordinaatVeld(Screen& scherm, Edit* veld, std::function<bool(QWidget* volgende)> controle);

// The slope field's empty value: sign +1 and no fraction (Noemer 0).
inline constexpr TBreuk kGeenBreuk { 1, 0, 0, 0 };

// A number as the demonstrations write it: general format with `cijfers` significant digits and
// the decimal comma.
QString Getal(long double x, int cijfers = 4);
QString Heel(long long n);

// A slope or value the pupil typed, either as a fraction (Noemer > 0) or as a decimal (Noemer 0).
struct RcWaarde {
    TBreuk breuk = kGeenBreuk;
    double waarde = 0;
    bool IsBreuk() const { return breuk.Noemer != 0; }
};

// Reads a slope field by the number-entry rule. Refused (nullopt): no number, a fraction with
// denominator 0 (its value would be undefined), and a decimal beyond what the fraction fields
// hold (the figures would leave every sensible range).
std::optional<RcWaarde> LeesRc(const QString& tekst, InvoerVariant variant = InvoerVariant::Standaard);

// Reads a whole coordinate; nullopt when the text is no whole number.
std::optional<int32_t> LeesCoordinaat(const QString& tekst);

// Writes a slope with its sign at the writing position of TekstBord: the fraction typeset, or
// the decimal in 4 digits. Advances TekstX.
void SchrijfRc(TGedeeld& G, const RcWaarde& rc, const QColor& kleur);
// The same without sign.
void SchrijfAbsRc(TGedeeld& G, const RcWaarde& rc, const QColor& kleur);
// A fraction typeset at the writing position; advances TekstX.
void SchrijfBreuk(TGedeeld& G, const TBreuk& b, const QColor& kleur);

// Clears the text board to the button face without touching the plane's colour index.
void WisTekstBord(TGedeeld& G);
// A fresh plane: cleared, grid with numbers, axes.
void NieuwVlak(TGedeeld& G);

// The legend box in the top-left corner of GrafiekBord in the plane's current colour, with the
// text position of its formula line. The font colour is white on blue or teal, black otherwise.
struct Legenda {
    int x = 0;
    int y = 0;
    QColor kleur;
};
Legenda TekenLegendaVak(TGedeeld& G);

} // namespace tessar
