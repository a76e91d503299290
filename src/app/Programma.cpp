/*
 * Owns the menu and the topic screens and hands them out by reference, by SchermId or by help
 * context. The constructor sets the application's look and builds the menu, whose own constructor
 * works out the scale and margin in G; neemMenuOp then copies those and the menu's pictures into
 * start_. Topic screens are built on first request through maak, which calls BordenKlaar
 * beforehand so that G and start_ are complete when a screen reads them. ToonScherm and ToonHelp
 * run such a screen modally on behalf of an opener.
 */
#include "app/Programma.h"

#include "app/Tessarmain.h"
#include "graphs/Grafiek1.h"
#include "help/Tessarhelp.h"
#include "lines/Lijnen1.h"
#include "lines/Lijnen2.h"
#include "lines/Lyndemo1.h"
#include "lines/Lyndemo2.h"
#include "lines/Lyndemo4.h"
#include "lines/Lyndemo5.h"
#include "platform/Access.h"
#include "platform/Style.h"
#include "products/Merkwa1.h"
#include "products/Merkwa2.h"
#include "results/Uitslagen.h"
#include "session/Borden.h"

#include <QApplication>
#include <QPalette>

namespace tessar {

namespace {
// Silver button faces for this program's own windows only; other programs keep their colours.
void zetKnopKleur()
{
    // Style and palette belong to the whole application, so a second TProgramma in the same
    // process leaves them as they are.
    static bool gedaan = false;
    if (gedaan)
        return;
    gedaan = true;
    QApplication::setStyle(createToolkitStyle());
    // Read after setStyle, so that the silver goes over the palette in force with the new style
    // and the other roles keep their colours.
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Button, KnopKleur);
    pal.setColor(QPalette::Window, KnopKleur);
    QApplication::setPalette(pal);
    QApplication::setApplicationDisplayName(TProgramma::Titel);
}
} // namespace

TProgramma::TProgramma(const DisplayMetrics& display, TUitslagen* uitslagen)
    : display_(display)
    , uitslagen_(uitslagen)
{
    installAccessibility();
    zetKnopKleur();
    // Every screen, the menu first, is placed and framed as the desktop does it.
    start_.BureaubladHoek = QPoint(display_.left, display_.top);
    start_.VensterRand = QSize(display_.frameWidth, display_.frameHeight);
    // The menu's constructor already uses Omgeving(), Display() and Uitslagen() of this object.
    // tessarMain_ stays null until that constructor returns, so nothing called from it may go
    // through TessarMain().
    tessarMain_ = std::make_unique<TTessarMain>(*this);
    if (uitslagen_)
        uitslagen_->Schaal = G.Schaal;
    // Must follow the menu's creation, because G.Schaal, G.Marge, the help button's final place
    // and the logo all come from there.
    neemMenuOp();
}

void TProgramma::BordenKlaar()
{
    if (bordenKlaar_)
        return;
    bordenKlaar_ = true;
    MaakBorden(G, start_);
}

void TProgramma::neemMenuOp()
{
    TTessarMain& menu = *tessarMain_;
    start_.Schaal = G.Schaal;
    start_.Marge = G.Marge;
    start_.HelpGlyph = menu.HelpButton->glyph();
    start_.HelpKnop = menu.HelpButton->geometry();
    // The menu shows the program picture from the start; the help screen shows the same one.
    menu.LogoBitmap.setPixels(EnMetKnopKleur(menu.LogoBitmap.image()));
    menu.VeltrumLogo->setPicture(menu.LogoBitmap.image());
    start_.Logo = menu.LogoBitmap;
}

// Returns the existing screen or builds it in the caller's own pointer, so a screen keeps its
// state, Tag included, between showings.
template <class T> T& TProgramma::maak(std::unique_ptr<T>& scherm)
{
    if (!scherm) {
        BordenKlaar();
        scherm = std::make_unique<T>(omgeving_);
    }
    return *scherm;
}

TLijnScherm2& TProgramma::LijnScherm2()
{
    // Tested here as well as in maak, so that the reporter is handed over once, right after
    // creation. It is null when no results are kept.
    if (!lijnScherm2_) {
        maak(lijnScherm2_);
        lijnScherm2_->ZetVerslaggever(uitslagen_);
    }
    return *lijnScherm2_;
}
TLijnScherm1& TProgramma::LijnScherm1() { return maak(lijnScherm1_); }
TLijnDemo1& TProgramma::LijnDemo1() { return maak(lijnDemo1_); }
TLijnDemo2& TProgramma::LijnDemo2() { return maak(lijnDemo2_); }
TLijnDemo4& TProgramma::LijnDemo4() { return maak(lijnDemo4_); }
TLijnDemo5& TProgramma::LijnDemo5() { return maak(lijnDemo5_); }
TProdScherm2& TProgramma::ProdScherm2()
{
    if (!prodScherm2_) {
        maak(prodScherm2_);
        prodScherm2_->ZetVerslaggever(uitslagen_);
    }
    return *prodScherm2_;
}
TProdScherm1& TProgramma::ProdScherm1() { return maak(prodScherm1_); }
TGrafScherm& TProgramma::GrafScherm()
{
    if (!grafScherm_) {
        maak(grafScherm_);
        grafScherm_->ZetVerslaggever(uitslagen_);
    }
    return *grafScherm_;
}
THelpScherm& TProgramma::HelpScherm() { return maak(helpScherm_); }

Screen& TProgramma::Scherm(SchermId id)
{
    switch (id) {
    case SchermId::TessarMain:
        return TessarMain();
    case SchermId::LijnScherm2:
        return LijnScherm2();
    case SchermId::LijnScherm1:
        return LijnScherm1();
    case SchermId::LijnDemo1:
        return LijnDemo1();
    case SchermId::LijnDemo2:
        return LijnDemo2();
    case SchermId::LijnDemo4:
        return LijnDemo4();
    case SchermId::LijnDemo5:
        return LijnDemo5();
    case SchermId::ProdScherm2:
        return ProdScherm2();
    case SchermId::ProdScherm1:
        return ProdScherm1();
    case SchermId::GrafScherm:
        return GrafScherm();
    case SchermId::HelpScherm:
        return HelpScherm();
    }
    // Reached when id holds a value outside the enumeration; the switch has no default, so a
    // compiler can warn about a new SchermId without a case.
    return TessarMain();
}

void TProgramma::ToonScherm(SchermId id, Screen& opener, int tag, std::function<void(int)> after)
{
    Screen& scherm = Scherm(id);
    // Set before showing, so the screen finds its mode or context when it opens.
    scherm.Tag = tag;
    scherm.showModal(&opener, std::move(after));
}

void TProgramma::ToonHelp(int context, Screen& opener, std::function<void()> after)
{
    // The help context travels as the Tag of the help screen. The modal result is dropped, since
    // the callback of a help call takes none.
    ToonScherm(SchermId::HelpScherm, opener, context, [after = std::move(after)](int) {
        if (after)
            after();
    });
}

// Finds the screen that belongs to a help context, building it if needed, so even a lookup can
// create a screen. Context 2 depends on the Tag of LijnScherm1: with Tag 5 the answer is
// LijnDemo2, with Tag 0 it is null.
Screen* TProgramma::HelpBeller(int context)
{
    switch (context) {
    case -1:
    case 0:
        return &TessarMain();
    case 1:
        return &LijnScherm1();
    case 2:
        // The demonstration last chosen in the chooser.
        switch (LijnScherm1().Tag) {
        case 1:
            return &LijnDemo1();
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            return &LijnDemo2();
        case 7:
        case 8:
            return &LijnDemo4();
        case 9:
            return &LijnDemo5();
        default:
            return nullptr;
        }
    case 3:
        return &LijnDemo2();
    case 4:
        return &LijnDemo4();
    case 5:
    case 6:
    case 7:
        return &LijnScherm2();
    case 8:
    case 9:
        return &ProdScherm2();
    case 10:
    case 11:
    case 12:
    case 13:
        return &GrafScherm();
    default:
        // The values -1 and 0 were handled above, so -2 gives the menu and 14 gives null; callers
        // must expect null.
        return context < 0 ? &TessarMain() : nullptr;
    }
}

Screen& TProgramma::Menu() { return TessarMain(); }

// Defined here because unique_ptr can delete only a complete class, and the header merely
// forward-declares the screens.
TProgramma::~TProgramma()
{
    // Screens go in the reverse order of their creation.
    helpScherm_.reset();
    grafScherm_.reset();
    prodScherm1_.reset();
    prodScherm2_.reset();
    lijnDemo5_.reset();
    lijnDemo4_.reset();
    lijnDemo2_.reset();
    lijnDemo1_.reset();
    lijnScherm1_.reset();
    lijnScherm2_.reset();
    tessarMain_.reset();
}

void TProgramma::Start(std::function<void()> onEnd)
{
    // Stored before the menu is shown, so that it is in place whenever the menu closes.
    tessarMain_->onEnd = std::move(onEnd);
    tessarMain_->showMain();
    // A results file that had to be moved aside is reported over the menu, in the program's look.
    if (uitslagen_)
        uitslagen_->MeldOpening(tessarMain_.get());
}

} // namespace tessar
