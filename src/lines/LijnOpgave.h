#pragma once

#include "math/kernel/BreukHlp.h"
#include "math/kernel/Wiskhulp.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tessar {

// The current line item (themes 1 to 14). Its values survive the attempts of an item and a
// return by TerugButton: new values are drawn only when no item is open.
struct TLijnOpgave {
    int32_t XA = 0, YA = 0, XB = 0, YB = 0; // points A and B
    int32_t P = 0, Q = 0, C = 0; // themes 3-4: slope P/Q; themes 6-8: the line P x + Q y = C
    TBreuk RC; // themes 1-4: slope of m; themes 5-8: the expected a
    long double RCWaarde = 0;
    TBreuk BGetal; // themes 5-8: the expected b
    int32_t GegevenCoord = 0; // themes 1-4: the given coordinate of the asked point
    TBreuk AntwX, AntwY; // themes 1-4: the computed coordinates of the asked point
    TBreuk Verwacht; // themes 1-4: the expected answer
    TBreuk InvoerBreuk; // the last accepted input
    long double InvoerGetal = 0;
    TBreuk EersteBreuk; // the first input of a two-input item
    long double EersteGetal = 0;
    // Themes 9-14: blue line (formula y = P1 x + Q1, or equation P1 x + Q1 y = R1) and red line.
    int32_t P1 = 0, Q1 = 0, R1 = 0, P2 = 0, Q2 = 0, R2 = 0;
    TBreuk A1, B1, A2, B2; // slopes and intercepts of the blue and the red line
    TBreuk SnijX, SnijY; // the intersection point
    int32_t Hoek = 0; // the angle between the lines, whole degrees 0..90
};

// The current half-plane item (theme 15). Relations: 1 vertical, 2 horizontal, 3 and 4 oblique.
struct TVlakOpgave {
    int32_t SchuinA1 = 0, SchuinB1 = 0, SchuinA2 = 0, SchuinB2 = 0;
    int32_t GrensX = 0, GrensY = 0;
    int32_t PuntX = 0, PuntY = 0; // a grid point inside the hatched region
    std::array<QString, 5> Links; // left-hand sides, [1..4]
    std::array<QString, 5> Relatie; // the relations with "?" for the sign, [1..4]
    std::array<int32_t, 5> Constante {}; // right-hand sides, [1..4]
    std::array<int32_t, 5> JuistTeken {}; // +1 for ">", -1 for "<"
    std::array<int32_t, 5> GegevenTeken {};
    QString IngevuldeTekst;
};

// Exact n / d, normalised (d is never 0 here).
TBreuk Breuk(int32_t n, int32_t d);
inline TBreuk Geheel(int32_t n) { return GetalAlsBreuk(n); }

// New random values of an item (pure: no drawing, no texts). niveau is 1..3.
void TrekPuntOpgave(TLijnOpgave& o, int thema, int niveau, Toeval& toeval); // themes 1-4
void TrekFormuleOpgave(TLijnOpgave& o, int thema, int niveau, Toeval& toeval); // themes 5-8
void TrekSnijOpgave(TLijnOpgave& o, int thema, int niveau, Toeval& toeval); // themes 9-14
void TrekVlakOpgave(TVlakOpgave& o, Toeval& toeval); // theme 15 (values, signs and texts)

// The angle between two lines with these slopes: |Round(phi1 - phi2)| in degrees (halves to
// even), folded to 0..90.
int32_t HoekTussen(const TBreuk& a1, const TBreuk& a2);

// The x-coefficient of a formula or equation: "-" for -1, "" for 1, else the number.
QString CoefTekst(int32_t p);
// "y = p x + q" as the board writes it ("y =  x + 4", "y = -3 x ").
QString FormuleTekst(int32_t p, int32_t q);
// "p x + q y = r" ("- x +  y = -7").
QString VergelijkingTekst(int32_t p, int32_t q, int32_t r);
// The given line of themes 7 and 8 (theme 8 writes |Q|).
QString GegevenLijnTekst(int thema, int32_t p, int32_t q, int32_t c);

} // namespace tessar
