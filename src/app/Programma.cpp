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
#include "products/Merkwa1.h"
#include "products/Merkwa2.h"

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

TProgramma::TProgramma(const DisplayMetrics& display)
    : display_(display)
{
    zetKnopKleur();
    tessarMain_ = std::make_unique<TTessarMain>(*this);
    lijnScherm2_ = std::make_unique<TLijnScherm2>(*this);
    lijnScherm1_ = std::make_unique<TLijnScherm1>(*this);
    lijnDemo1_ = std::make_unique<TLijnDemo1>(*this);
    lijnDemo2_ = std::make_unique<TLijnDemo2>(*this);
    lijnDemo4_ = std::make_unique<TLijnDemo4>(*this);
    lijnDemo5_ = std::make_unique<TLijnDemo5>(*this);
    prodScherm2_ = std::make_unique<TProdScherm2>(*this);
    prodScherm1_ = std::make_unique<TProdScherm1>(*this);
    grafScherm_ = std::make_unique<TGrafScherm>(*this);
    helpScherm_ = std::make_unique<THelpScherm>(*this);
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
