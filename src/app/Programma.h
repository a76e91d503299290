#pragma once

#include "platform/Display.h"
#include "platform/Hints.h"
#include "screens/Gedeeld.h"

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

// The whole program: the shared state and the eleven screens, created once, in a fixed order
// (later screens take the sizes, fonts and pictures that earlier ones made), all hidden.
// The menu and the lines practice screen (which sizes the shared boards) are made at start;
// each later screen is made when it is first needed, together with the screens before it in
// the order, and from the shared state as it stood at start, so it comes out as it would have
// at start while the menu appears sooner.
class TProgramma {
public:
    static inline const QString Titel = QStringLiteral("Veltrum, Tessar Algebra");

    // `uitslagen` keeps the results of the sessions (none: nothing is kept, no name is asked).
    explicit TProgramma(const DisplayMetrics& display, TUitslagen* uitslagen = nullptr);
    ~TProgramma();
    TProgramma(const TProgramma&) = delete;
    TProgramma& operator=(const TProgramma&) = delete;

    // Shows the main menu; `onEnd` runs when the menu closes (the program ends then).
    void Start(std::function<void()> onEnd = {});

    const DisplayMetrics& Display() const { return display_; }
    TUitslagen* Uitslagen() const { return uitslagen_; }
    TGedeeld G;
    HintRouter Hints;

    TTessarMain& TessarMain() const { return *tessarMain_; }
    TLijnScherm2& LijnScherm2() const { return *lijnScherm2_; }
    TLijnScherm1& LijnScherm1() const;
    TLijnDemo1& LijnDemo1() const;
    TLijnDemo2& LijnDemo2() const;
    TLijnDemo4& LijnDemo4() const;
    TLijnDemo5& LijnDemo5() const;
    TProdScherm2& ProdScherm2() const;
    TProdScherm1& ProdScherm1() const;
    TGrafScherm& GrafScherm() const;
    THelpScherm& HelpScherm() const;

private:
    // What the screens made after the boards read of the shared state while they are built.
    struct Uitgangspunt {
        Vlak vlak;
        Font tekstFont, grafiekFont;
        Pen tekstPen, grafiekPen;
        Brush tekstBrush, grafiekBrush;
        int32_t RegelHoogte = 0, TekstX = 0, TekstY = 0, GrafiekLinks = 0, GrafiekBoven = 0;
    };
    Uitgangspunt bewaar() const;
    void herstel(const Uitgangspunt& u);
    // Makes every screen up to number `nummer` (3 to 11) of the creation order that is not made yet.
    void maakTot(int nummer) const;

    DisplayMetrics display_;
    TUitslagen* uitslagen_ = nullptr;
    Uitgangspunt start_;
    std::unique_ptr<TTessarMain> tessarMain_;
    std::unique_ptr<TLijnScherm2> lijnScherm2_;
    mutable std::unique_ptr<TLijnScherm1> lijnScherm1_;
    mutable std::unique_ptr<TLijnDemo1> lijnDemo1_;
    mutable std::unique_ptr<TLijnDemo2> lijnDemo2_;
    mutable std::unique_ptr<TLijnDemo4> lijnDemo4_;
    mutable std::unique_ptr<TLijnDemo5> lijnDemo5_;
    mutable std::unique_ptr<TProdScherm2> prodScherm2_;
    mutable std::unique_ptr<TProdScherm1> prodScherm1_;
    mutable std::unique_ptr<TGrafScherm> grafScherm_;
    mutable std::unique_ptr<THelpScherm> helpScherm_;
};

} // namespace tessar
