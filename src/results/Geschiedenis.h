#pragma once

#include "results/UitslagOpslag.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace tessar {

class TUitslagen;

// The kept sessions as a table, filtered by a part of the name (blind to case and accents) and
// by topic.
class TSessieModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void ZetSessies(std::vector<TSessieRij> sessies);
    void Filter(const QString& naam, const QString& onderwerp);
    const TSessieRij& Rij(int rij) const { return alle_[zichtbaar_[size_t(rij)]]; }

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;

private:
    std::vector<TSessieRij> alle_;
    std::vector<QString> zoek_; // the names as the filter compares them
    std::vector<size_t> zichtbaar_;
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
    QTableView* Tabel = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* CsvButton = nullptr;
    QPushButton* VerwijderButton = nullptr;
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

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    void filter();
    void kies(const std::vector<qint64>& ids);

    TUitslagen& uitslagen_;
    QTimer* kijker_ = nullptr;
    qint64 versie_ = 0;
};

} // namespace tessar
