#pragma once

#include "products/Merkwa1.h"
#include "support/Driver.h"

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

// Opens the products demonstration as the menu does.
inline TProdScherm1& OpenProdDemo(Driver& d)
{
    d.click("KwadDemoButton");
    return d.prog().ProdScherm1();
}

} // namespace tessar::test
