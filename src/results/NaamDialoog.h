#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tessar {

// Asks the pupil's name and, if wanted, the class, under the heading `kop`. The name given
// last stands selected: Enter keeps it, typing replaces it.
class TNaamDialoog : public QDialog {
    Q_OBJECT

public:
    TNaamDialoog(const QString& kop, const QString& naam, const QString& klas, double schaal,
        QWidget* ouder = nullptr);

    QLineEdit* NaamVeld = nullptr;
    QLineEdit* KlasVeld = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* AnnuleerButton = nullptr;
};

} // namespace tessar
