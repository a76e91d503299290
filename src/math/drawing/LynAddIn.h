#pragma once

#include "canvas/Bitmap.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace tessar {

// The coordinate plane: an integer world window and a current colour index, with the routines
// that draw axes, grid, lines and points on whatever bitmap they are given.
class Vlak {
public:
    int32_t XMin = -10;
    int32_t XMax = 10;
    int32_t YMin = -10;
    int32_t YMax = 10;
    int32_t KleurNr = 1;
    // Whether readers hear the formulas of the lines drawn: not while they are what an item asks.
    bool ZegFormules = true;

    void ZetVenster(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax);

    // World to pixel; the y axis is flipped: YMax is row 0, YMin the bottom row.
    int32_t PixelX(const Bitmap& bord, long double x) const;
    int32_t PixelY(const Bitmap& bord, long double y) const;

    void WisVlak(Bitmap& bord, const QColor& kleur);
    void TekenAssen(Bitmap& bord);
    void TekenRooster(Bitmap& bord);
    void TekenSchaalGetallen(Bitmap& bord);
    void TekenAssenSober(Bitmap& bord);
    void TekenLijn(Bitmap& bord, int32_t k, long double a, long double b);
    void TekenLijnStuk(
        Bitmap& bord, const QColor& kleur, long double x1, long double y1, long double x2, long double y2);
    void TekenHellingDriehoek(
        Bitmap& bord, int32_t k, long double x1, long double y1, long double x2, long double y2);
    // How readers hear a point: with its coordinates, or as the point an item asks for or the
    // intersection its angle is measured at (their coordinates are the answer or lead to it, so
    // they are told only once the item is done, by NoemPunt).
    enum class PuntWoorden { Coordinaten, Gevraagd, Snijpunt };
    void TekenPunt(const QString& naam, Bitmap& bord, long double x, long double y,
        PuntWoorden woorden = PuntWoorden::Coordinaten);
    // Tells readers the coordinates of the asked point (or intersection) at (x, y), drawn before.
    void NoemPunt(Bitmap& bord, long double x, long double y, PuntWoorden woorden);
    void TekenStip(Bitmap& bord, const QColor& kleur, long double x, long double y, long double r);
    void TekenKader(Bitmap& bord, const QColor& kleur);

    void VolgendeKleur();
    void VorigeKleur();
    QColor Kleur() const;

    // Step of the grid for a window span (Round(span * 0.05)) and the step of the scale numbers.
    static int32_t RoosterStap(int32_t min, int32_t max);

private:
    int32_t getalRij(const Bitmap& bord) const;
    int32_t getalKolom(const Bitmap& bord) const;
    void tekenTick(Bitmap& bord, int32_t x, bool opXAs);
    void tekenLetters(Bitmap& bord);
    void tekenAsLijnen(Bitmap& bord);
};

// The colour of a colour index: 1 blue, 2 lime, 3 red, 4 yellow, 5 fuchsia, 6 aqua, 7 teal, else black.
QColor KleurVan(int32_t nr);

// How readers hear the plane: a colour's Dutch name, a number as the pupil writes it ("-2 1/2",
// "0,35"), the formula of the line y = ax + b ("y = 1/2 x - 3").
QString KleurNaam(const QColor& kleur);
QString GetalWoorden(long double v);
QString LijnWoorden(long double a, long double b);

// Writes text at (x, y) in the font colour and advances x by the text's width.
void SchrijfTekst(int32_t& x, int32_t y, const QString& tekst, const QColor& kleur, Bitmap& bord);

} // namespace tessar
