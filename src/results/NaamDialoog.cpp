/*
 * Builds a small dialog with fields for a name and a class. The buttons only close it, with accept
 * or reject, and the caller reads the fields itself while the dialog still exists. The text is
 * neither checked nor trimmed here, so an empty name can come back with OK.
 */
#include "results/NaamDialoog.h"

#include "canvas/Kleuren.h"
#include "results/Stijl.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessar {

namespace {
constexpr int kMaxLengte = 80; // a name or a class longer than this is no name
}

TNaamDialoog::TNaamDialoog(
    const QString& kopTekst, const QString& naam, const QString& klas, double schaal, QWidget* ouder)
    : QDialog(ouder)
{
    setObjectName(QStringLiteral("NaamDialoog"));
    setWindowTitle(QStringLiteral("Tessar Algebra"));
    setFont(Letter(17, schaal));
    auto* lay = new QVBoxLayout(this);
    auto* kop = new QLabel(kopTekst, this);
    kop->setFont(Letter(20, schaal, true));
    kop->setStyleSheet(QStringLiteral("color: %1").arg(kMarine.name()));
    lay->addWidget(kop);

    auto* velden = new QFormLayout;
    NaamVeld = new QLineEdit(naam, this);
    NaamVeld->setObjectName(QStringLiteral("NaamVeld"));
    // The limit also cuts text that is already in the field, so a longer name that was handed in
    // is shortened to 80 characters.
    NaamVeld->setMaxLength(kMaxLengte);
    KlasVeld = new QLineEdit(klas, this);
    KlasVeld->setObjectName(QStringLiteral("KlasVeld"));
    KlasVeld->setMaxLength(kMaxLengte);
    KlasVeld->setPlaceholderText(QStringLiteral("mag leeg blijven"));
    // The form layout makes the field the buddy of its label, so the letter after & moves the
    // focus to it.
    velden->addRow(QStringLiteral("&Naam:"), NaamVeld);
    velden->addRow(QStringLiteral("&Klas:"), KlasVeld);
    lay->addLayout(velden);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    OkButton = Knop(this, QStringLiteral("OkButton"), QStringLiteral("OK"), schaal);
    // Enter in a field presses the default button, so it does the same as OK.
    OkButton->setDefault(true);
    AnnuleerButton = Knop(this, QStringLiteral("AnnuleerButton"), QStringLiteral("Annuleren"), schaal);
    knoppen->addWidget(OkButton);
    knoppen->addWidget(AnnuleerButton);
    lay->addLayout(knoppen);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(AnnuleerButton, &QPushButton::clicked, this, &QDialog::reject);
    NaamVeld->setMinimumWidth(int(300 * schaal));
    NaamVeld->setFocus();
    NaamVeld->selectAll();
}

} // namespace tessar
