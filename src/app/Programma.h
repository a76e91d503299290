#pragma once

#include "app/Gedeeld.h"
#include "platform/Display.h"
#include "platform/Hints.h"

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

// The whole program: the shared state and the eleven screens, created once, in a fixed order
// (later screens take the sizes, fonts and pictures that earlier ones made), all hidden.
class TProgramma {
public:
    static inline const QString Titel = QStringLiteral("Veltrum, Tessar Algebra");

    explicit TProgramma(const DisplayMetrics& display);
    ~TProgramma();
    TProgramma(const TProgramma&) = delete;
    TProgramma& operator=(const TProgramma&) = delete;

    // Shows the main menu; `onEnd` runs when the menu closes (the program ends then).
    void Start(std::function<void()> onEnd = {});

    const DisplayMetrics& Display() const { return display_; }
    TGedeeld G;
    HintRouter Hints;

    TTessarMain& TessarMain() const { return *tessarMain_; }
    TLijnScherm2& LijnScherm2() const { return *lijnScherm2_; }
    TLijnScherm1& LijnScherm1() const { return *lijnScherm1_; }
    TLijnDemo1& LijnDemo1() const { return *lijnDemo1_; }
    TLijnDemo2& LijnDemo2() const { return *lijnDemo2_; }
    TLijnDemo4& LijnDemo4() const { return *lijnDemo4_; }
    TLijnDemo5& LijnDemo5() const { return *lijnDemo5_; }
    TProdScherm2& ProdScherm2() const { return *prodScherm2_; }
    TProdScherm1& ProdScherm1() const { return *prodScherm1_; }
    TGrafScherm& GrafScherm() const { return *grafScherm_; }
    THelpScherm& HelpScherm() const { return *helpScherm_; }

private:
    DisplayMetrics display_;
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
