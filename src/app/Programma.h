#pragma once

#include "platform/Display.h"
#include "platform/Hints.h"
#include "screens/Gedeeld.h"
#include "screens/Navigatie.h"
#include "screens/Omgeving.h"
#include "screens/Startgegevens.h"

#include <QString>

#include <functional>
#include <memory>

namespace tessar {

class TTessarMain;
class TLijnScherm1;
class TLijnScherm2;
class TLijnDemo1;
class TLijnDemo2;
class TLijnDemo4;
class TLijnDemo5;
class TProdScherm1;
class TProdScherm2;
class TGrafScherm;
class THelpScherm;
class TUitslagen;

// The whole program: the shared state and the eleven screens, all hidden at first. Only the
// menu is made at start and fills the start-up record; the boards are sized for the display and
// their font fitted when the first topic screen is made, before it runs. Each other screen is
// made when it is first needed, from that record, so it comes out as it would have at start
// while the menu appears sooner. The only part of the program that knows
// every screen: it implements the navigation between them.
class TProgramma : public TNavigatie {
public:
    static inline const QString Titel = QStringLiteral("Veltrum, Tessar Algebra");

    // `uitslagen` keeps the results of the sessions (none: nothing is kept, no name is asked).
    explicit TProgramma(const DisplayMetrics& display, TUitslagen* uitslagen = nullptr);
    ~TProgramma() override;
    TProgramma(const TProgramma&) = delete;
    TProgramma& operator=(const TProgramma&) = delete;

    // Shows the main menu; `onEnd` runs when the menu closes (the program ends then).
    void Start(std::function<void()> onEnd = {});

    const DisplayMetrics& Display() const { return display_; }
    TUitslagen* Uitslagen() const { return uitslagen_; }
    TGedeeld G;
    HintRouter Hints;
    const TStartgegevens& Startgegevens() const { return start_; }
    TOmgeving& Omgeving() { return omgeving_; }

    TTessarMain& TessarMain() { return *tessarMain_; }
    TLijnScherm2& LijnScherm2();
    TLijnScherm1& LijnScherm1();
    TLijnDemo1& LijnDemo1();
    TLijnDemo2& LijnDemo2();
    TLijnDemo4& LijnDemo4();
    TLijnDemo5& LijnDemo5();
    TProdScherm2& ProdScherm2();
    TProdScherm1& ProdScherm1();
    TGrafScherm& GrafScherm();
    THelpScherm& HelpScherm();

    Screen& Scherm(SchermId id) override;
    void ToonScherm(SchermId id, Screen& opener, int tag, std::function<void(int)> after = {}) override;
    void ToonHelp(int context, Screen& opener, std::function<void()> after = {}) override;
    Screen* HelpBeller(int context) override;
    Screen& Menu() override;

    // Sizes the shared boards and completes the start-up record with their font, once, before
    // the first topic screen is made.
    void BordenKlaar();

private:
    // Takes what the menu measured and drew into the start-up record.
    void neemMenuOp();
    // Makes the screen from the start-up record if it is not made yet.
    template <class T> T& maak(std::unique_ptr<T>& scherm);

    DisplayMetrics display_;
    TUitslagen* uitslagen_ = nullptr;
    TStartgegevens start_;
    bool bordenKlaar_ = false;
    TOmgeving omgeving_ { G, Hints, *this, start_ };
    std::unique_ptr<TTessarMain> tessarMain_;
    std::unique_ptr<TLijnScherm2> lijnScherm2_;
    std::unique_ptr<TLijnScherm1> lijnScherm1_;
    std::unique_ptr<TLijnDemo1> lijnDemo1_;
    std::unique_ptr<TLijnDemo2> lijnDemo2_;
    std::unique_ptr<TLijnDemo4> lijnDemo4_;
    std::unique_ptr<TLijnDemo5> lijnDemo5_;
    std::unique_ptr<TProdScherm2> prodScherm2_;
    std::unique_ptr<TProdScherm1> prodScherm1_;
    std::unique_ptr<TGrafScherm> grafScherm_;
    std::unique_ptr<THelpScherm> helpScherm_;
};

} // namespace tessar
