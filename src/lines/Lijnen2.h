#pragma once

#include "lines/LijnOpgave.h"
#include "math/drawing/LynAddIn.h"
#include "session/Sessie.h"

#include <QLabel>

#include <vector>

namespace tessar {

// How readers hear the intersection drawn: what themes 9-11 ask, the vertex of the angle of
// themes 12-14.
inline Vlak::PuntWoorden SnijpuntWoorden(int thema)
{
    return thema <= 11 ? Vlak::PuntWoorden::Gevraagd : Vlak::PuntWoorden::Snijpunt;
}

// Practice and test of straight lines: fifteen themes on the session protocol.
class TLijnScherm2 : public TSessieScherm {
public:
    explicit TLijnScherm2(TOmgeving& omgeving);

    static constexpr int kAantalThemas = 15;
    static constexpr int kVlakThema = 15;

    QLabel* GegevenKop = nullptr; // "Gegeven:" above the theme boxes
    QLabel* GevraagdKop = nullptr; // "Gevraagd:" above the red labels
    std::vector<QLabel*> GevraagdLabels; // what each theme asks, [0] is theme 1

    // The open item (tests read it).
    const TLijnOpgave& LijnOpgave() const { return lijn_; }
    const TVlakOpgave& VlakOpgave() const { return vlak_; }

    void TerugButtonClick() override;

protected:
    void ToonOpgave() override;
    QString LeesInvoer(QString& tekst) override;
    // The half-plane field's message says itself what it takes.
    QString InvoerUitleg() const override;
    void BeoordeelInvoer(const QString& tekst) override;
    void ToonUitwerking() override;
    // The right answer of a line item, for the results ("x = -2 1/2", "a = 1/2, b = -3").
    TOpgaveTekst OpgaveTekst() const override;
    bool VertaalPunt() const override;
    int HelpContext() const override;

private:
    void bouwThemaBoxen();

    // Themes 1-4 and 5-8 (LijnOpgaven.cpp), 9-14 (LijnSnijpunt.cpp), 15 (LijnVlakdeel.cpp).
    void MaakPuntOpgave();
    void MaakFormuleOpgave();
    void MaakSnijOpgave();
    void MaakVlakOpgave();
    // Reading, judging and worked answers of themes 1-14 (LijnBeoordeling.cpp).
    QString LeesLijnInvoer(const QString& tekst);
    void BeoordeelLijnInvoer(const QString& tekst);
    void LijnUitwerking();
    // Theme 15's reading and judging (LijnVlakdeel.cpp).
    QString LeesVlakInvoer(QString& tekst);
    void BeoordeelVlakInvoer();
    void VlakTerug();

    // The frame every generator starts with: hide the panel, restore a negative attempt.
    // Returns true when new values must be drawn.
    bool BeginOpgave();
    // ZetPositie with a line factor and a left offset (10 unless given).
    void Rij(double regel, double x = 10);
    void Kop(const QString& tekst); // bold green header at the writing position
    // Typesets a fraction at the writing position and moves TekstX past it.
    void SchrijfBreuk(const TBreuk& b, const QColor& kleur);

    TLijnOpgave lijn_;
    TVlakOpgave vlak_;
};

} // namespace tessar
