#pragma once

#include "results/UitslagOpslag.h"

#include <QDialog>
#include <QFont>
#include <QStringList>

class QIODevice;
class QPagedPaintDevice;
class QPushButton;
class QTextBrowser;
class QTextDocument;

namespace tessar {

class TUitslagen;

// "(geen naam)" for a session kept without a name.
QString NaamOfGeen(const QString& naam);
// The mode as the sheet, the history and the export write it: "Test" or "Oefenen".
QString ModusTekst(TSessieModus modus);
// One typed input as the pupil meant it: the prompt and the text, a chosen sign taking the place
// of the prompt's "?" ("x ? -3" and ">" read "x > -3").
QString InvoerTekst(const TInvoerVerslag& invoer);
// The question's texts as lines: texts side by side join, a stacked fraction reads "3/4".
QStringList OpgaveRegels(const std::vector<TBordTekst>& opgave);
// The whole sheet as a document; figures are enlarged `figuurFactor` times, pixel for pixel,
// so that they stay sharp at a printer's resolution.
// `letter` is the text's font (the screens' size on screen, a print size on paper).
void VulBlad(QTextDocument& doc, const TSessieUitslag& uitslag, const QFont& letter, int figuurFactor = 1);
// Moves an item that a page break would split to the top of the next page (the document laid
// out in pages).
void HoudItemsHeel(QTextDocument& doc);
// Lays the sheet out on the pages of a PDF writer or a printer.
void DrukBlad(QPagedPaintDevice& apparaat, const TSessieUitslag& uitslag);
// Writes the sheet as an A4 PDF into `apparaat`, or whole into the file `pad` (nothing there
// when a write fails); false when it cannot be written.
bool SchrijfPdf(QIODevice& apparaat, const TSessieUitslag& uitslag);
bool SchrijfPdf(const QString& pad, const TSessieUitslag& uitslag);
// A file name for the sheet that is safe whatever the pupil's name holds.
QString PdfNaam(const TSessieRij& sessie);

// The results sheet of one session, with its buttons "Opslaan als PDF", "Afdrukken" and
// "Sluiten"; the pupil's name and class can be changed from it.
class TUitslagBlad : public QDialog {
    Q_OBJECT

public:
    TUitslagBlad(TUitslagen& uitslagen, TSessieUitslag uitslag, double schaal, QWidget* ouder = nullptr);

    const TSessieUitslag& Uitslag() const { return uitslag_; }
    QTextBrowser* Tekst = nullptr;
    QPushButton* NaamButton = nullptr;
    QPushButton* PdfButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* SluitButton = nullptr;

    void NaamWijzigen();
    void OpslaanAlsPdf();
    void Afdrukken();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void toon();

    TUitslagen& uitslagen_;
    TSessieUitslag uitslag_;
    double schaal_;
};

} // namespace tessar
