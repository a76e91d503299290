/*
 * Shared helpers for the demonstrations: reading typed numbers, writing them on the text board,
 * resetting the boards and attaching checks to input fields. A slope travels as an RcWaarde from
 * LeesRc to SchrijfRc or SchrijfAbsRc, which choose between typeset fraction and decimal by its
 * denominator. The writers share the position in TekstX and TekstY, so calls must come in reading
 * order.
 */
#include "lines/DemoHulp.h"

#include "canvas/Kleuren.h"

#include "math/drawing/Typeset.h"
#include "math/kernel/Getallen.h"
#include "math/kernel/Wiskhulp.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Screen.h"

#include <QPointer>

#include <cmath>
#include <memory>

namespace tessar {

namespace {
// Decimals from this magnitude on do not fit the 32-bit whole part of a fraction.
constexpr long double kGrootsteDecimaal = 2147483647.0L;
} // namespace

QString Getal(long double x, int cijfers) { return QString::fromStdString(AlgemeenFormaat(x, cijfers)); }

QString Heel(long long n) { return QString::number(n); }

std::optional<RcWaarde> LeesRc(const QString& tekst, InvoerVariant variant)
{
    const std::optional<Invoer> invoer = LeesGetalInvoer(tekst.toStdString(), variant);
    if (!invoer || !invoer->HeeftWaarde())
        return std::nullopt;
    RcWaarde rc;
    if (invoer->soort == Invoer::Soort::Breuk) {
        rc.breuk = invoer->breuk;
        rc.waarde = invoer->waarde;
    } else {
        // The negated comparison refuses the limit itself and also NaN, for which every ordering
        // comparison is false.
        if (!invoer->HeeftBreuk() || !(std::fabs((long double)invoer->waarde) < kGrootsteDecimaal))
            return std::nullopt;
        // The empty fraction with denominator 0 marks the value as a decimal; IsBreuk depends on
        // it.
        rc.breuk = kGeenBreuk;
        rc.waarde = invoer->waarde;
    }
    return rc;
}

std::optional<int32_t> LeesCoordinaat(const QString& tekst)
{
    int32_t n = 0;
    if (!LeesGeheel(tekst.toStdString(), n))
        return std::nullopt;
    return n;
}

void SchrijfBreuk(TGedeeld& G, const TBreuk& b, const QColor& kleur)
{
    G.TekstX = TekenBreuk(b, G.TekstBord, G.TekstX, G.TekstY, kleur);
}

void SchrijfRc(TGedeeld& G, const RcWaarde& rc, const QColor& kleur)
{
    if (rc.IsBreuk())
        SchrijfBreuk(G, rc.breuk, kleur);
    else
        G.Schrijf(Getal(rc.waarde), kleur);
}

void SchrijfAbsRc(TGedeeld& G, const RcWaarde& rc, const QColor& kleur)
{
    if (rc.IsBreuk())
        SchrijfBreuk(G, AbsBreuk(rc.breuk), kleur);
    else
        G.Schrijf(Getal(std::fabs(rc.waarde)), kleur);
}

void WisTekstBord(TGedeeld& G)
{
    Bitmap& bord = G.TekstBord;
    const Brush bewaard = bord.brush;
    bord.brush = Brush { KnopKleur, BrushStyle::Solid };
    bord.fillRect(QRect(0, 0, bord.width(), bord.height()));
    bord.brush = bewaard;
    // The brush gets its old style back but not its old colour: it keeps the button face, so later
    // drawing with it matches the cleared board.
    bord.brush.colour = KnopKleur;
}

void NieuwVlak(TGedeeld& G)
{
    G.vlak.WisVlak(G.GrafiekBord, KnopKleur);
    G.vlak.TekenRooster(G.GrafiekBord);
    G.vlak.TekenAssen(G.GrafiekBord);
}

Legenda TekenLegendaVak(TGedeeld& G)
{
    Bitmap& bord = G.GrafiekBord;
    Legenda l;
    const QColor kleur = G.vlak.Kleur();
    bord.brush = Brush { kleur, BrushStyle::Solid };
    // A QRect made from two points includes both corners, hence the - 1: at scale 1 it runs from 0
    // to 129 and 0 to 49, a box of 130 by 50.
    bord.fillRect(QRect(QPoint(0, 0), QPoint(int(Round(130 * G.Schaal)) - 1, int(Round(50 * G.Schaal)) - 1)));
    // Centres the line in a height of 43: at scale 1 a text 19 high starts at y = 12.
    l.y = int(Round(0.5 * (43 * G.Schaal - bord.textHeight(QStringLiteral("Ay")))));
    l.x = int(Round(10 * G.Schaal));
    l.kleur = (G.vlak.KleurNr == 1 || G.vlak.KleurNr == 7) ? kWit : kZwart;
    return l;
}

namespace {

// A check that does not run again while it runs: the message box of a refusal takes the focus,
// and that is no second exit from the field.
std::function<bool(QWidget*)> EenKeerTegelijk(std::function<bool(QWidget* volgende)> controle)
{
    // The flag is shared because std::function copies its target: the key handler and the exit
    // handler each hold a copy, yet must see the same state. A nested call returns true, so it
    // raises no second refusal.
    auto bezig = std::make_shared<bool>(false);
    return [controle = std::move(controle), bezig](QWidget* volgende) {
        if (*bezig)
            return true;
        *bezig = true;
        const bool ok = controle(volgende);
        *bezig = false;
        return ok;
    };
}

} // namespace

void MaakGetalVeld(Screen& scherm, Edit* veld, std::function<bool(QWidget* volgende)> controle)
{
    auto eenmaal = EenKeerTegelijk(std::move(controle));
    veld->onKeyPress = [veld, eenmaal](QChar c) -> QChar {
        if (c == QLatin1Char('.'))
            return QLatin1Char(',');
        // Enter is swallowed by returning a null character; the result of the check is not used
        // here, unlike on leaving the field.
        if (c == QLatin1Char('\r')) {
            eenmaal(veld);
            return QChar();
        }
        return c;
    };
    scherm.setExitHandler(veld, eenmaal);
}

void MaakCoordinaatVeld(Screen& scherm, Edit* veld, std::function<bool(QWidget* volgende)> controle)
{
    auto eenmaal = EenKeerTegelijk(std::move(controle));
    // The key handler is stored in the field, so it holds the screen through a QPointer, which
    // turns null instead of dangling when the screen is destroyed.
    QPointer<Screen> s(&scherm);
    veld->onKeyPress = [s, veld, eenmaal](QChar c) -> QChar {
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            showMessage(s, MessageKind::Warning, QStringLiteral("Alleen gehele getallen!"));
            return QChar();
        }
        if (c == QLatin1Char('\r')) {
            eenmaal(veld);
            return QChar();
        }
        return c;
    };
    scherm.setExitHandler(veld, eenmaal);
}

} // namespace tessar
