#pragma once

#include "graphs/Grafieken.h"
#include "screens/Modi.h"
#include "session/Sessie.h"

#include <QFrame>
#include <QToolButton>

namespace tessar {

// Related graphs: the transformation demonstration (Tag 0), the formula-finding practice (Tag 10)
// and test (Tag 20) on the graph kinds of Grafieken.h.
class TGrafScherm : public TSessieScherm {
public:
    explicit TGrafScherm(TOmgeving& omgeving);

    static constexpr int kDemoTag = modus::kGrafDemo;
    static constexpr int kOefenTag = modus::kGrafOefenen;
    static constexpr int kTestTag = modus::kGrafTest;

    // The theme box.
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label8 = nullptr;
    ImageBox* Image2 = nullptr;
    ImageBox* Image3 = nullptr;
    ImageBox* Image4 = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QFrame* Bevel3 = nullptr;
    QFrame* Bevel4 = nullptr;
    QLabel* Label7 = nullptr;

    // The demonstration's panel.
    Panel* SchuifPanel = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QToolButton* UpButton = nullptr;
    QToolButton* LeftButton = nullptr;
    QToolButton* DownButton = nullptr;
    QToolButton* RightButton = nullptr;
    QToolButton* PButton = nullptr;
    Edit* SchuifEdit = nullptr;
    Edit* PEdit = nullptr;
    QFrame* Bevel5 = nullptr;
    QPushButton* SchoonButton = nullptr;

    // The demonstration's graph.
    TGrafiek Grafiek;
    // The item in progress, the input asked (an index into its questions) and the values given.
    TGrafOpgave Opgave;
    size_t InvoerNr = 0;
    std::vector<double> Gegeven;
    double VorigeP = 0;

    // Draws a new item (kind in Thema, level from NivoBox).
    void KiesParameters();
    // TerugButton: back to the previous question of the item.
    void HerstelInvoer();
    // The board y of a line of the worked answer (below the result the lines close up when
    // the board is too short to show them above the Doorgaan button).
    int UitwerkingY(double regel) const;

    enum class Richting { Boven, Beneden, Rechts, Links };
    void ToonDemoStand();
    void Verschuif(Richting richting);
    void PButtonClick();
    void SchoonButtonClick();

    void TerugButtonClick() override;

protected:
    void ToonKeuze() override;
    void ToonOpgave() override;
    QString LeesInvoer(QString& tekst) override;
    void BeoordeelInvoer(const QString& tekst) override;
    void ToonUitwerking() override;
    TOpgaveTekst OpgaveTekst() const override;
    TFoutMelding Fout() const override;
    void TekenNieuwVlak() override;
    void StartHervat() override;

private:
    static TSessieInstellingen GrafInstellingen();
    void BouwKeuzeBox();
    void TekenFormulePlaatjes();
    void BouwSchuifPanel();
    void TekenPijlen();
    bool SchuifEditExit(QWidget* next);
    bool PEditExit(QWidget* next);
    void ZetPijlHints(const QString& aantal);

    // Practice and test.
    void ToonOefenOpgave();
    void ToonDemoOpgave();
    // Asks input `invoer` of the item.
    void Vraag(size_t invoer, bool volgende);
    void SchrijfIngegeven(double regel, double waarde);
    void SchrijfOordeel(double regel, bool goed);
    void Beoordeel();
    int OordeelKolom() const;
    // The named mistakes' sentence lines of the worked answer.
    QStringList UitlegRegels() const;

    TGrafOordeel oordeel_;
    // The room (board pixels) a named mistake's sentence takes in the worked answer.
    int uitlegHoogte_ = 0;
    // The item in progress has been judged (Doorgaan is due).
    bool beoordeeld_ = false;
};

} // namespace tessar
