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
#include "products/Merkwa1.h"
#include "products/Merkwa2.h"
#include "results/Uitslagen.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace tessar {

namespace {
// Silver button faces for this program's own windows only; other programs keep their colours.
void zetKnopKleur()
{
    static bool gedaan = false;
    if (gedaan)
        return;
    gedaan = true;
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Button, KnopKleur);
    pal.setColor(QPalette::Window, KnopKleur);
    QApplication::setPalette(pal);
    qApp->setProperty("tessarTitle", TProgramma::Titel);
}
} // namespace

TProgramma::TProgramma(const DisplayMetrics& display, TUitslagen* uitslagen)
    : display_(display)
    , uitslagen_(uitslagen)
{
    installAccessibility();
    zetKnopKleur();
    tessarMain_ = std::make_unique<TTessarMain>(*this);
    if (uitslagen_)
        uitslagen_->Schaal = G.Schaal;
    lijnScherm2_ = std::make_unique<TLijnScherm2>(*this);
    lijnScherm2_->ZetVerslaggever(uitslagen_);
    start_ = bewaar();
    // The menu shows the program picture from the start; the help screen makes the same one.
    TTessarMain& menu = *tessarMain_;
    menu.LogoBitmap.setPixels(EnMetKnopKleur(menu.LogoBitmap.image()));
    menu.VeltrumLogo->setPicture(menu.LogoBitmap.image());
}

TProgramma::Uitgangspunt TProgramma::bewaar() const
{
    return { G.vlak, G.TekstBord.font, G.GrafiekBord.font, G.TekstBord.pen, G.GrafiekBord.pen,
        G.TekstBord.brush, G.GrafiekBord.brush, G.RegelHoogte, G.TekstX, G.TekstY, G.GrafiekLinks,
        G.GrafiekBoven };
}

void TProgramma::herstel(const Uitgangspunt& u)
{
    G.vlak = u.vlak;
    G.TekstBord.font = u.tekstFont;
    G.GrafiekBord.font = u.grafiekFont;
    G.TekstBord.pen = u.tekstPen;
    G.GrafiekBord.pen = u.grafiekPen;
    G.TekstBord.brush = u.tekstBrush;
    G.GrafiekBord.brush = u.grafiekBrush;
    G.RegelHoogte = u.RegelHoogte;
    G.TekstX = u.TekstX;
    G.TekstY = u.TekstY;
    G.GrafiekLinks = u.GrafiekLinks;
    G.GrafiekBoven = u.GrafiekBoven;
}

void TProgramma::maakTot(int nummer) const
{
    // Screens are made on first use from accessors that are const for their callers; making one
    // is not a change the callers can see.
    auto* zelf = const_cast<TProgramma*>(this);
    // Build from the state as it stood at start, then give the running screens theirs back.
    const Uitgangspunt nu = bewaar();
    zelf->herstel(start_);
    if (nummer >= 3 && !lijnScherm1_)
        lijnScherm1_ = std::make_unique<TLijnScherm1>(*zelf);
    if (nummer >= 4 && !lijnDemo1_)
        lijnDemo1_ = std::make_unique<TLijnDemo1>(*zelf);
    if (nummer >= 5 && !lijnDemo2_)
        lijnDemo2_ = std::make_unique<TLijnDemo2>(*zelf);
    if (nummer >= 6 && !lijnDemo4_)
        lijnDemo4_ = std::make_unique<TLijnDemo4>(*zelf);
    if (nummer >= 7 && !lijnDemo5_)
        lijnDemo5_ = std::make_unique<TLijnDemo5>(*zelf);
    if (nummer >= 8 && !prodScherm2_) {
        prodScherm2_ = std::make_unique<TProdScherm2>(*zelf);
        prodScherm2_->ZetVerslaggever(uitslagen_);
    }
    if (nummer >= 9 && !prodScherm1_)
        prodScherm1_ = std::make_unique<TProdScherm1>(*zelf);
    if (nummer >= 10 && !grafScherm_) {
        grafScherm_ = std::make_unique<TGrafScherm>(*zelf);
        grafScherm_->ZetVerslaggever(uitslagen_);
    }
    if (nummer >= 11 && !helpScherm_)
        helpScherm_ = std::make_unique<THelpScherm>(*zelf);
    zelf->herstel(nu);
}

TLijnScherm1& TProgramma::LijnScherm1() const
{
    if (!lijnScherm1_)
        maakTot(3);
    return *lijnScherm1_;
}

TLijnDemo1& TProgramma::LijnDemo1() const
{
    if (!lijnDemo1_)
        maakTot(4);
    return *lijnDemo1_;
}

TLijnDemo2& TProgramma::LijnDemo2() const
{
    if (!lijnDemo2_)
        maakTot(5);
    return *lijnDemo2_;
}

TLijnDemo4& TProgramma::LijnDemo4() const
{
    if (!lijnDemo4_)
        maakTot(6);
    return *lijnDemo4_;
}

TLijnDemo5& TProgramma::LijnDemo5() const
{
    if (!lijnDemo5_)
        maakTot(7);
    return *lijnDemo5_;
}

TProdScherm2& TProgramma::ProdScherm2() const
{
    if (!prodScherm2_)
        maakTot(8);
    return *prodScherm2_;
}

TProdScherm1& TProgramma::ProdScherm1() const
{
    if (!prodScherm1_)
        maakTot(9);
    return *prodScherm1_;
}

TGrafScherm& TProgramma::GrafScherm() const
{
    if (!grafScherm_)
        maakTot(10);
    return *grafScherm_;
}

THelpScherm& TProgramma::HelpScherm() const
{
    if (!helpScherm_)
        maakTot(11);
    return *helpScherm_;
}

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
}

} // namespace tessar
