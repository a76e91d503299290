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
#include "platform/Messages.h"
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
    static bool gedaan = false;
    if (gedaan)
        return;
    gedaan = true;
    QApplication::setStyle(createToolkitStyle());
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Button, KnopKleur);
    pal.setColor(QPalette::Window, KnopKleur);
    QApplication::setPalette(pal);
    // The program's title heads its message boxes. It is not the application's display name,
    // which the desktop would add to every window's caption.
    setMessageTitle(TProgramma::Titel);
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
    tessarMain_ = std::make_unique<TTessarMain>(*this);
    if (uitslagen_)
        uitslagen_->Schaal = G.Schaal;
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
    return TessarMain();
}

void TProgramma::ToonScherm(SchermId id, Screen& opener, int tag, std::function<void(int)> after)
{
    Screen& scherm = Scherm(id);
    scherm.Tag = tag;
    scherm.showModal(&opener, std::move(after));
}

void TProgramma::ToonHelp(THelpContext context, Screen& opener, std::function<void()> after)
{
    ToonScherm(SchermId::HelpScherm, opener, int(context), [after = std::move(after)](int) {
        if (after)
            after();
    });
}

Screen* TProgramma::HelpBeller(THelpContext context)
{
    using enum THelpContext;
    switch (context) {
    case Informatie:
    case Menu:
        return &TessarMain();
    case DemoKiezer:
        return &LijnScherm1();
    case LijnDemo: {
        // The demonstration last chosen in the chooser.
        const TDemoKeuze* keuze = LijnScherm1().LaatsteKeuze();
        return keuze ? &Scherm(keuze->scherm) : nullptr;
    }
    case TweePuntenDemo:
        return &LijnDemo2();
    case BundelDemo:
        return &LijnDemo4();
    case LijnKeuze:
    case Vlakdeel:
    case LijnOefenen:
        return &LijnScherm2();
    case ProdKeuze:
    case ProdOefenen:
        return &ProdScherm2();
    case GrafDemoKeuze:
    case GrafDemo:
    case GrafKeuze:
    case GrafOefenen:
        return &GrafScherm();
    case Overig:
        break;
    }
    return ToontInformatie(context) ? &TessarMain() : nullptr;
}

Screen& TProgramma::Menu() { return TessarMain(); }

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
    tessarMain_->onEnd = std::move(onEnd);
    tessarMain_->showMain();
    // A results file that had to be moved aside is reported over the menu, in the program's look.
    if (uitslagen_)
        uitslagen_->MeldOpening(tessarMain_.get());
}

} // namespace tessar
