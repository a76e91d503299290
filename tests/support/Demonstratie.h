#pragma once

#include "app/Tessarmain.h"
#include "products/Merkwa1.h"
#include "support/Driver.h"

#include <algorithm>

namespace tessar::test {

// Opens a line demonstration as the chooser's button number `knop` does.
inline void KiesDemonstratie(Driver& d, int knop)
{
    d.click(QStringLiteral("LijnDemoButton"));
    d.click(QStringLiteral("Button%1").arg(knop));
}

// Presses Doorgaan `keer` times.
inline void Doorgaan(Driver& d, int keer = 1)
{
    for (int i = 0; i < keer; ++i)
        d.click(QStringLiteral("DrukToets"));
}

// The texts written after the last `anker` on the board.
inline QStringList Na(const Bitmap& bord, const QString& anker)
{
    const QStringList t = Driver::texts(bord);
    const int i = t.lastIndexOf(anker);
    return i < 0 ? QStringList() : t.mid(i + 1);
}

// Opens the products demonstration as the menu does, with boards of the size and line height that
// the lines practice screen gives them at creation.
inline TProdScherm1& OpenProdDemo(Driver& d)
{
    TProdScherm1& s = d.prog().ProdScherm1();
    if (d.G().TekstBord.width() < s.TekstBox->width()) {
        d.G().TekstBord.setSize(s.TekstBox->width(), s.TekstBox->height());
        const int zijde = std::min(s.GrafiekBox->width(), s.GrafiekBox->height()) - 2 * d.G().Marge;
        d.G().GrafiekBord.setSize(zijde, zijde);
        d.G().TekstBord.font.pixelSize = d.prog().TessarMain().GrafDemoButton->font().pixelSize();
        d.G().GrafiekBord.font = d.G().TekstBord.font;
        d.G().RegelHoogte = d.G().TekstBord.textHeight(QStringLiteral("yl"));
    }
    d.click("KwadDemoButton");
    return s;
}

} // namespace tessar::test
