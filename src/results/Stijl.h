#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

namespace tessar {

// The look of the results windows: the program's Arial, sized like the screens (a design
// size in pixels times the screens' scale), on the program's silver.
QFont Letter(int ontwerpPixels, double schaal, bool vet = false);
QPushButton* Knop(QWidget* ouder, const QString& naam, const QString& tekst, double schaal);
// Gives a window the wanted size, or less where the display is smaller.
void PasInScherm(QWidget* venster, QSize gewenst);
// The font of the printed sheet.
QFont BladLetter();

} // namespace tessar
