/*
 * Makes the fonts, buttons and window sizes of the results windows from a design size and a scale;
 * the printed sheet's font is in points and takes no scale.
 */
#include "results/Stijl.h"

#include "canvas/Bitmap.h"

#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tessar {

QFont Letter(int ontwerpPixels, double schaal, bool vet)
{
    QFont f(kLettertype);
    // At least 1, as Qt refuses a pixel size of 0. Halves go to the even number: 15 at scale 1.5
    // is 22.5 and becomes 22.
    f.setPixelSize(std::max(1, int(std::nearbyint(ontwerpPixels * schaal))));
    f.setBold(vet);
    return f;
}

QPushButton* Knop(QWidget* ouder, const QString& naam, const QString& tekst, double schaal)
{
    auto* knop = new QPushButton(tekst, ouder);
    knop->setObjectName(naam);
    knop->setFont(Letter(15, schaal, true));
    // An auto-default button in a dialog would answer Enter as soon as it had the focus.
    knop->setAutoDefault(false);
    return knop;
}

void PasInScherm(QWidget* venster, QSize gewenst)
{
    // Room for the window's frame and title bar.
    constexpr int kRand = 40;
    if (const QScreen* scherm = venster->screen())
        gewenst = gewenst.boundedTo(scherm->availableGeometry().size() - QSize(kRand, kRand));
    venster->resize(gewenst);
}

QFont BladLetter()
{
    QFont f(kLettertype);
    f.setPointSizeF(10.5);
    return f;
}

} // namespace tessar
