#pragma once

#include <array>
#include <cstdint>

namespace tessar {

class Toeval;

// The question store of the products practice: the numbers of the open item, the sum and
// product tables, the table of pairs already asked and the draw counter. It keeps the open item
// between its first and second attempt and between its first and second input.
class TProdVragen {
public:
    static constexpr int kZijde = 25; // rows and columns -12 .. 12
    static constexpr int kMidden = 12;
    // Draws after which the table of asked pairs is cleared: most themes 100, the circle 40.
    static constexpr int32_t kDrempel = 100;
    static constexpr int32_t kDrempelCirkel = 40;

    using Tabel = std::array<std::array<int32_t, kZijde>, kZijde>;

    TProdVragen();

    // The numbers of the item.
    int32_t GetalP = 0;
    int32_t GetalQ = 0;
    int32_t PlusR = 0;
    int32_t PlusS = 0;
    // Themes 4 to 6: the line y = m x + c and the curve.
    int32_t LijnHelling = 0;
    int32_t LijnConstante = 0;
    int32_t VerschuivingH = 0;
    int32_t MiddenA = 0;
    int32_t MiddenB = 0;
    int32_t PuntT = 0;
    int32_t StraalKwadraat = 0;
    int32_t HyperboolK = 0;

    // [i][j] = i + j - 24 and (i - 12)(j - 12): read with row p + 12, column q + 12.
    Tabel SomTabel {};
    Tabel ProductTabel {};
    Tabel GebruiktTabel {};
    int32_t TrekTeller = 0;

    void WisGebruikt();
    // p + q and p q of the item, from the tables.
    int32_t Som() const;
    int32_t Product() const;
    bool Gebruikt(int32_t p, int32_t q) const;
    void Markeer(int32_t p, int32_t q);

    // Draws new numbers for a theme at a level (1 or 2); themes 4 to 6 also compute the curve
    // and the line. Other themes draw nothing.
    void Trek(int32_t thema, int32_t niveau, Toeval& toeval);

private:
    // The start of every pass of a draw loop: counts the draw and clears the table once the count
    // has reached the drawing theme's threshold. Comparing with "at or beyond" rather than "equal"
    // keeps every loop finite whatever the other themes left in the shared counter.
    void TelTrek(int32_t drempel);

    void TrekUitwerken(Toeval& toeval);
    void TrekOntbinden(Toeval& toeval);
    void TrekRechthoek(int32_t niveau, Toeval& toeval);
    void TrekParabool(int32_t niveau, Toeval& toeval);
    void TrekCirkel(int32_t niveau, Toeval& toeval);
    void TrekHyperbool(int32_t niveau, Toeval& toeval);
};

} // namespace tessar
