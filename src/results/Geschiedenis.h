#pragma once

#include "results/SessieLijst.h"
#include "results/UitslagOpslag.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QPointer>

#include <vector>

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace tessar {

class TKlasoverzicht;
class TUitslagen;

// The kept sessions as a table, read from the file as its rows are shown (a few pages kept),
// so that a history of any length opens at once.
class TSessieModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TSessieModel(TUitslagOpslag& opslag)
        : lijst_(opslag)
    {
    }

    // Shows the sessions that meet `filter`, read afresh from the file.
    void Filter(const TSessieFilter& filter);
    const TSessieLijst& Lijst() const { return lijst_; }
    TSessieRij Rij(int rij) const;
    // The rows from `vanaf` on, read in one go.
    std::vector<TSessieRij> Rijen(int vanaf, int aantal) const { return lijst_.Lees(vanaf, aantal); }

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;

private:
    const TSessieRij* rij(int rij) const;

    TSessieLijst lijst_;
    // The pages read so far, the most recently used last.
    mutable std::vector<std::pair<int, std::vector<TSessieRij>>> bladen_;
};

// The history: past sessions newest first; open one as its sheet, export the chosen rows as
// CSV, delete a session after a confirmation. It follows the file: what another copy of the
// program keeps while the history is open appears when the window is activated or, at the
// latest, a second after the change.
class TGeschiedenis : public QDialog {
    Q_OBJECT

public:
    TGeschiedenis(TUitslagen& uitslagen, double schaal, QWidget* ouder = nullptr);

    QLineEdit* NaamFilter = nullptr;
    QComboBox* OnderwerpFilter = nullptr;
    QComboBox* KlasFilter = nullptr;
    QTableView* Tabel = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* CsvButton = nullptr;
    QPushButton* OverzichtButton = nullptr;
    QPushButton* PogingCsvButton = nullptr;
    QPushButton* BestandButton = nullptr;
    QPushButton* InleesButton = nullptr;
    QPushButton* VerwijderButton = nullptr;
    QPushButton* LeerlingButton = nullptr;
    QSpinBox* BewaarVeld = nullptr;
    // What the last reading in or writing brought, in a line below the table.
    QLabel* Bericht = nullptr;
    QPushButton* CodeButton = nullptr;
    QPushButton* SluitButton = nullptr;
    TSessieModel Model;

    // Reads the sessions from the store again, keeping the chosen sessions chosen.
    void Laad();
    // Reads them again when the file has changed since the last reading (the timer's tick).
    void Vernieuw();
    // Sizes the columns to their texts within the table's width.
    void MaatKolommen();
    // The sessions of the selected rows, in table order.
    std::vector<TSessieRij> Gekozen() const;
    void OpenGekozen();
    void ExporteerGekozen();
    void VerwijderGekozen();
    // The class overview, for the class of the filter or of the current row.
    void ToonOverzicht();
    TKlasoverzicht* Overzicht() const;
    // The attempts of the chosen sessions as CSV, one row per attempt.
    void ExporteerPogingen();
    // The chosen sessions to a results file, for the teacher's computer.
    void MaakBestand();
    // Results files read in: chosen in the file dialog, or dropped on the window.
    void KiesEnLeesIn();
    void LeesIn(const QStringList& paden);
    // Every session of the pupil of the current row, after a confirmation with their number.
    void VerwijderLeerling();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* object, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void filter();
    TSessieFilter huidigFilter() const;
    void vulKlassen();
    // The chosen sessions' ids, or nothing (with a message) when none are chosen.
    std::vector<qint64> gekozenIds();
    QString kiesCsv(const QString& titel, const QString& naam);

    TUitslagen& uitslagen_;
    QTimer* kijker_ = nullptr;
    QPointer<TKlasoverzicht> overzicht_;
    qint64 versie_ = 0;
};

} // namespace tessar
