#pragma once

#include "canvas/Bitmap.h"
#include "canvas/Kleuren.h"
#include "math/drawing/LynAddIn.h"
#include "math/kernel/Wiskhulp.h"
#include "practice/Getal.h"

#include <QColor>
#include <QString>

#include <cstdint>

class QGroupBox;

namespace tessar {

class GlyphButton;
class RadioGroup;

// What a number field takes, shown below "Foutieve invoer!" when a value is refused.
inline const QString kUitlegGetal = QString::fromUtf8(kUitlegGetalTekst);
inline const QString kUitlegGeheel = QStringLiteral("Typ een geheel getal, zoals 12 of -5.");
inline const QString kUitlegCoordinaat
    = QStringLiteral("Typ een geheel getal van -10 tot en met 10, zoals -3.");

// The state every screen shares: display figures, the two boards and their writing position,
// the feedback pictures, the coordinate plane, the random source and the session variables.
// Only one topic screen is active at a time, so one instance serves them all.
struct TGedeeld {
    int32_t SchermBreedte = 640;
    int32_t SchermHoogte = 480;
    double Schaal = 1.0;
    int32_t Marge = 5;

    Bitmap GrafiekBord;
    Bitmap TekstBord;
    Bitmap SadBitmap;
    Bitmap SmileBitmap;
    int32_t GrafiekLinks = 0;
    int32_t GrafiekBoven = 0;
    int32_t TekstX = 0;
    int32_t TekstY = 0;
    int32_t RegelHoogte = 16;

    Vlak vlak;
    Toeval toeval;

    // Session of the practice and test screens.
    bool SessieActief = false;
    bool OefenModus = true;
    bool DemoModus = false;
    int32_t Thema = 0;
    int32_t Poging = 0;
    int32_t Punten = 0;
    int32_t AantalItems = 0;
    int32_t ThemaMasker = 0;
    int32_t AantalThemas = 0;
    uint8_t SessieNiveau = 0;
    QString Titel;

    // x in pixels, regel in lines (may be fractional: 1.75 is one and three quarter lines down).
    void ZetPositie(double x, double regel);
    // Writes tekst with its top-left corner at the pixel of the world point (x, y).
    void TekstOpVlak(Bitmap& bord, const QString& tekst, const QColor& kleur, double x, double y) const;
    // Writes tekst on TekstBord at the writing position and advances it.
    void Schrijf(const QString& tekst, const QColor& kleur);
};

// Unchecks every check box of the group except the one with the focus; a box that changes
// fires its click handler, as a click does.
void AllesUit(QGroupBox* groep);
void AllesAan(QGroupBox* groep);

// Paints the level glyph ("NIVEAU" and the level word) on the button when the selection changed.
void TekenNiveau(TGedeeld& g, RadioGroup* groep, GlyphButton* knop);
// The level word for a list of n levels with index i selected: Starter, Durver, Prof ! or none.
QString NiveauWoord(int n, int i);

} // namespace tessar
