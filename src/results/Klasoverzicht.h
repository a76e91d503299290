#pragma once

#include "results/Overzicht.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tessar {

class TUitslagen;

// The class at a glance: for a chosen class, topic, kind and period a grid of pupils x themes,
// each cell the share of items right at the first attempt and the number of items (in numbers,
// and in colour as well), with the totals of every row and column. A cell lists that pupil's
// items of the theme; an item opens as on the results sheet. The grid is exported as CSV and
// as PDF.
class TKlasoverzicht : public QDialog {
    Q_OBJECT

public:
    TKlasoverzicht(TUitslagen& uitslagen, double schaal, const QString& klas, QWidget* ouder = nullptr);

    QComboBox* KlasKeuze = nullptr;
    QComboBox* OnderwerpKeuze = nullptr;
    QComboBox* SoortKeuze = nullptr;
    QDateEdit* VanDatum = nullptr;
    QDateEdit* TotDatum = nullptr;
    QTableWidget* Rooster = nullptr;
    QLabel* CelKop = nullptr;
    QListWidget* Items = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* CsvButton = nullptr;
    QPushButton* PdfButton = nullptr;
    QPushButton* SluitButton = nullptr;

    const TOverzicht& Overzicht() const { return overzicht_; }
    TOverzichtKeuze Keuze() const;
    // Reads the grid again for the current choice.
    void Vernieuw();
    // Lists the items of a cell (a pupil's row, a theme's column).
    void KiesCel(int rij, int kolom);
    // Opens the chosen item as on the results sheet.
    void OpenItem();
    void ExporteerCsv();
    void ExporteerPdf();

private:
    TUitslagen& uitslagen_;
    double schaal_;
    TOverzicht overzicht_;
    std::vector<TOverzichtItem> items_;
};

} // namespace tessar
