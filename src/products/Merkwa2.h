#pragma once

#include "products/ProdBeoordeling.h"
#include "products/ProdVragen.h"
#include "session/Sessie.h"

#include <QLabel>

#include <vector>

namespace tessar {

// Practice and test of squares and special products: expanding, factoring, the area of a
// rectangle, and where a parabola, circle or hyperbola meets a line. Runs the shared session
// protocol; the themes' numbers live in the question store `Vragen`.
class TProdScherm2 : public TSessieScherm {
public:
    explicit TProdScherm2(TOmgeving& omgeving);

    // The question store and the answer of the open item (tests read them).
    TProdVragen Vragen;
    TProdAntwoord Invoer;

    QLabel* Label12 = nullptr; // "Gegeven:"
    QLabel* Label13 = nullptr; // "Gevraagd:"
    std::vector<QLabel*> VormLabels; // the form of what is given, under each theme box
    std::vector<QLabel*> GevraagdLabels; // what each theme asks, in the right column

    void WisGebruikt() { Vragen.WisGebruikt(); }

protected:
    void ToonOpgave() override;
    QString LeesInvoer(QString& tekst) override;
    QString InvoerUitleg() const override;
    void BeoordeelInvoer(const QString& tekst) override;
    void ToonUitwerking() override;

    // A new item starts on a cleared plane: each theme draws its own.
    void TekenNieuwVlak() override;
    void FormActivate() override;

private:
    void BouwKeuzeBox();
};

} // namespace tessar
