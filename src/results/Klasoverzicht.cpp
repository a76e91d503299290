/*
 * Shows a dialog with a grid of pupils by themes and the items behind a chosen cell. A change in a
 * choice field runs Vernieuw, which fetches the overview through MaakOverzicht, keeps it in
 * overzicht_ and rebuilds the grid. KiesCel fills items_ and the list Items in the same order, so
 * that OpenItem can use the chosen row as an index into items_. The exports write overzicht_ as it
 * stands, so file and grid hold the same data.
 */
#include "results/Klasoverzicht.h"

#include "platform/Messages.h"
#include "results/SessieLijst.h"
#include "results/Stijl.h"
#include "results/Tijden.h"
#include "results/UitslagBlad.h"
#include "results/Uitslagen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tessar {

namespace {

// The chosen text is compared with the topic stored in the session, so these words must equal the
// stored ones exactly.
const QStringList kOnderwerpen { QStringLiteral("Rechte Lijnen"), QStringLiteral("Kwadraat en Co"),
    QStringLiteral("Verwante Grafieken") };

// The day of the oldest kept session (today when there is none).
QDate EersteDag(const TUitslagOpslag& opslag)
{
    // MIN over an empty table still gives one row, holding NULL, so next() alone does not prove
    // that there is a session. The time is turned to local before the day is taken: 23:30 UTC
    // falls on the next day at UTC+1.
    QSqlQuery q(QSqlDatabase::database(opslag.Verbinding(), false));
    if (opslag.Open() && q.exec(QStringLiteral("SELECT MIN(begin) FROM sessie")) && q.next()
        && !q.value(0).isNull())
        return LeesUtc(q.value(0).toString()).toLocalTime().date();
    return QDate::currentDate();
}

// A file name from the choice that is safe whatever the class is called.
QString Bestandsnaam(const TOverzichtKeuze& k, const QString& soort)
{
    // Letters and digits of any script and the hyphen stay, and other characters become an
    // underscore: 4/5 vwo gives 4_5_vwo. At most 30 characters are used.
    QString klas;
    for (const QChar c : k.Klas)
        klas += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
    return QStringLiteral("Klasoverzicht %1 %2.%3").arg(klas.left(30), k.Onderwerp, soort);
}

// Makes a cell that can be selected but not edited. The text is black whatever the palette, since
// a light system text colour would be hard to read on the light tints. The font comes by value, so
// making it bold leaves the caller's font alone. The table owns the cell once setItem has been
// called.
QTableWidgetItem* Cel(
    const QString& tekst, const QColor& kleur, const QString& uitleg, bool vet, QFont letter)
{
    auto* cel = new QTableWidgetItem(tekst);
    cel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cel->setBackground(kleur);
    cel->setForeground(Qt::black);
    cel->setToolTip(uitleg);
    letter.setBold(vet);
    cel->setFont(letter);
    return cel;
}

} // namespace

// The reference to uitslagen is kept, so that object must outlive the dialog. The fields are
// filled before their signals are connected; otherwise filling them would run Vernieuw too early.
// The call at the end fills the grid for the first time.
TKlasoverzicht::TKlasoverzicht(TUitslagen& uitslagen, double schaal, const QString& klas, QWidget* ouder)
    : QDialog(ouder)
    , uitslagen_(uitslagen)
    , schaal_(schaal)
{
    setObjectName(QStringLiteral("Klasoverzicht"));
    setWindowTitle(QStringLiteral("Klasoverzicht"));
    setFont(Letter(15, schaal));
    auto* lay = new QVBoxLayout(this);

    auto* keuzes = new QHBoxLayout;
    // Captures keuzes by reference: once keuzes points to the second row, the same lambda adds to
    // that row. The buddy lets the letter after & in a label move the focus to its field.
    const auto veld = [&](const QString& label, QWidget* w) {
        auto* l = new QLabel(label, this);
        l->setBuddy(w);
        keuzes->addWidget(l);
        keuzes->addWidget(w);
        keuzes->addSpacing(int(8 * schaal));
    };
    KlasKeuze = new QComboBox(this);
    KlasKeuze->setObjectName(QStringLiteral("KlasKeuze"));
    // The class itself goes along as data, because for an empty class the shown text differs from
    // it; Keuze reads the data.
    for (const QString& k : TSessieLijst(uitslagen_.Opslag()).Klassen())
        KlasKeuze->addItem(k.isEmpty() ? QStringLiteral("(geen klas)") : k, k);
    // An unknown class gives -1, and then the first class is chosen.
    KlasKeuze->setCurrentIndex(std::max(0, KlasKeuze->findData(klas)));
    OnderwerpKeuze = new QComboBox(this);
    OnderwerpKeuze->setObjectName(QStringLiteral("OnderwerpKeuze"));
    OnderwerpKeuze->addItems(kOnderwerpen);
    SoortKeuze = new QComboBox(this);
    SoortKeuze->setObjectName(QStringLiteral("SoortKeuze"));
    SoortKeuze->addItem(ModusTekst(TSessieModus::Test), int(TSessieModus::Test));
    SoortKeuze->addItem(ModusTekst(TSessieModus::Oefenen), int(TSessieModus::Oefenen));
    VanDatum = new QDateEdit(EersteDag(uitslagen_.Opslag()), this);
    VanDatum->setObjectName(QStringLiteral("VanDatum"));
    TotDatum = new QDateEdit(QDate::currentDate(), this);
    TotDatum->setObjectName(QStringLiteral("TotDatum"));
    for (QDateEdit* d : { VanDatum, TotDatum }) {
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
    }
    veld(QStringLiteral("&Klas:"), KlasKeuze);
    veld(QStringLiteral("&Onderwerp:"), OnderwerpKeuze);
    veld(QStringLiteral("&Soort:"), SoortKeuze);
    keuzes->addStretch();
    lay->addLayout(keuzes);
    // The period on a row of its own, so that the window fits a screen of 1024 pixels.
    keuzes = new QHBoxLayout;
    veld(QStringLiteral("&Van:"), VanDatum);
    veld(QStringLiteral("t/&m:"), TotDatum);
    keuzes->addStretch();
    lay->addLayout(keuzes);

    Rooster = new QTableWidget(this);
    Rooster->setObjectName(QStringLiteral("Rooster"));
    Rooster->setFont(Letter(13, schaal));
    Rooster->horizontalHeader()->setFont(Letter(13, schaal, true));
    Rooster->verticalHeader()->hide();
    Rooster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rooster->setSelectionMode(QAbstractItemView::SingleSelection);
    Rooster->setToolTip(QStringLiteral("Per thema: het deel van de items dat bij de eerste poging goed was, "
                                       "en tussen haakjes het aantal items"));
    lay->addWidget(Rooster, 3);

    CelKop = new QLabel(this);
    CelKop->setObjectName(QStringLiteral("CelKop"));
    CelKop->setWordWrap(true);
    lay->addWidget(CelKop);
    Items = new QListWidget(this);
    Items->setObjectName(QStringLiteral("Items"));
    Items->setFont(Letter(13, schaal));
    lay->addWidget(Items, 1);

    auto* knoppen = new QHBoxLayout;
    OpenButton = Knop(this, QStringLiteral("OpenButton"), QStringLiteral("Item &bekijken"), schaal);
    CsvButton = Knop(this, QStringLiteral("CsvButton"), QStringLiteral("&Exporteren (CSV)"), schaal);
    PdfButton = Knop(this, QStringLiteral("PdfButton"), QStringLiteral("Opslaan als &PDF"), schaal);
    SluitButton = Knop(this, QStringLiteral("SluitButton"), QStringLiteral("S&luiten"), schaal);
    knoppen->addWidget(OpenButton);
    knoppen->addStretch();
    knoppen->addWidget(CsvButton);
    knoppen->addWidget(PdfButton);
    knoppen->addWidget(SluitButton);
    lay->addLayout(knoppen);

    connect(KlasKeuze, &QComboBox::currentIndexChanged, this, &TKlasoverzicht::Vernieuw);
    connect(OnderwerpKeuze, &QComboBox::currentIndexChanged, this, &TKlasoverzicht::Vernieuw);
    connect(SoortKeuze, &QComboBox::currentIndexChanged, this, &TKlasoverzicht::Vernieuw);
    connect(VanDatum, &QDateEdit::dateChanged, this, &TKlasoverzicht::Vernieuw);
    connect(TotDatum, &QDateEdit::dateChanged, this, &TKlasoverzicht::Vernieuw);
    // The first signal also follows the arrow keys, the second also comes for a click on the cell
    // that is already current. One click may bring both; KiesCel starts by emptying the list, so
    // no item appears twice.
    connect(Rooster, &QTableWidget::currentCellChanged, this, [this](int r, int k) { KiesCel(r, k); });
    connect(Rooster, &QTableWidget::cellClicked, this, &TKlasoverzicht::KiesCel);
    connect(Items, &QListWidget::itemActivated, this, &TKlasoverzicht::OpenItem);
    connect(OpenButton, &QPushButton::clicked, this, &TKlasoverzicht::OpenItem);
    connect(CsvButton, &QPushButton::clicked, this, &TKlasoverzicht::ExporteerCsv);
    connect(PdfButton, &QPushButton::clicked, this, &TKlasoverzicht::ExporteerPdf);
    connect(SluitButton, &QPushButton::clicked, this, &QDialog::accept);
    PasInScherm(this, QSize(int(1100 * schaal), int(640 * schaal)));
    Vernieuw();
}

TOverzichtKeuze TKlasoverzicht::Keuze() const
{
    TOverzichtKeuze k;
    k.Klas = KlasKeuze->currentData().toString();
    k.Onderwerp = OnderwerpKeuze->currentText();
    k.Modus = TSessieModus(SoortKeuze->currentData().toInt());
    k.Van = VanDatum->date();
    k.Tot = TotDatum->date();
    return k;
}

void TKlasoverzicht::Vernieuw()
{
    // An overview that could not be made is shown as an empty one. The choice is set separately,
    // because that empty one lacks it and the exports take their titles and file names from it.
    const std::optional<TOverzicht> o = MaakOverzicht(uitslagen_.Opslag(), Keuze());
    overzicht_ = o.value_or(TOverzicht {});
    overzicht_.Keuze = Keuze();
    const TOverzicht& ov = overzicht_;
    const int themas = int(ov.Themas.size());
    Rooster->clear();
    // One row extra for the totals, and two columns extra for the name and the totals: 3 pupils
    // and 4 themes make 4 rows and 6 columns.
    Rooster->setRowCount(int(ov.Leerlingen.size()) + 1);
    Rooster->setColumnCount(themas + 2);
    QStringList koppen { QStringLiteral("Naam") };
    for (const TOverzichtThema& t : ov.Themas)
        koppen << t.Naam;
    koppen << QStringLiteral("Totaal");
    Rooster->setHorizontalHeaderLabels(koppen);
    const QFont letter = Rooster->font();
    for (int l = 0; l <= int(ov.Leerlingen.size()); ++l) {
        const bool totaal = l == int(ov.Leerlingen.size());
        const QString naam = totaal ? QStringLiteral("Totaal") : NaamOfGeen(ov.Leerlingen[size_t(l)]);
        Rooster->setItem(l, 0, Cel(naam, Qt::white, naam, totaal, letter));
        for (int t = 0; t <= themas; ++t) {
            const bool rijTotaal = t == themas;
            // The last row and the last column take their counts from the totals in the overview,
            // and the grand total stands where they cross. Theme t is in column t + 1, behind the
            // name.
            const TOverzichtCel& c = totaal
                ? (rijTotaal ? ov.Totaal : ov.PerThema[size_t(t)])
                : (rijTotaal ? ov.PerLeerling[size_t(l)] : ov.Cellen[size_t(l)][size_t(t)]);
            Rooster->setItem(
                l, t + 1, Cel(CelTekst(c), CelKleur(c), CelUitleg(c), totaal || rijTotaal, letter));
            Rooster->item(l, t + 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    Rooster->resizeColumnsToContents();
    Rooster->resizeRowsToContents();
    // Comes after the rebuild, since shrinking the grid can move the current cell and so call
    // KiesCel; whatever that listed is removed here.
    items_.clear();
    Items->clear();
    CelKop->setText(ov.Leerlingen.empty()
            ? QStringLiteral("Geen items van deze klas bij deze keuze.")
            : QStringLiteral("Klik op een cel om de items van die leerling bij dat thema te zien."));
}

void TKlasoverzicht::KiesCel(int rij, int kolom)
{
    items_.clear();
    Items->clear();
    const TOverzicht& ov = overzicht_;
    // Only a cell of one pupil and one theme has a list: with 3 pupils and 4 themes, rows 0 to 2
    // and columns 1 to 4. For a total the heading shows the tooltip instead, and the name column
    // leaves the heading as it was. Row -1, when no cell is current, finds no cell.
    if (rij < 0 || rij >= int(ov.Leerlingen.size()) || kolom < 1 || kolom > int(ov.Themas.size())) {
        if (QTableWidgetItem* cel = Rooster->item(rij, kolom); cel && kolom > 0)
            CelKop->setText(cel->toolTip());
        return;
    }
    const QString& leerling = ov.Leerlingen[size_t(rij)];
    const TOverzichtThema& thema = ov.Themas[size_t(kolom - 1)];
    // The three texts go in with a single arg call, so a name that contains %1 is not taken for a
    // place marker.
    CelKop->setText(
        QStringLiteral("%1, %2: %3")
            .arg(NaamOfGeen(leerling), thema.Naam, CelUitleg(ov.Cellen[size_t(rij)][size_t(kolom - 1)])));
    // Takes the choice the grid was made with, not the fields, so the list belongs to the counts
    // in the cell.
    items_ = OverzichtItems(uitslagen_.Opslag(), ov.Keuze, leerling, thema.Thema);
    for (const TOverzichtItem& i : items_) {
        const QString oordeel = i.EersteGoed ? QStringLiteral("goed bij de eerste poging")
            : i.Goed                         ? QStringLiteral("goed bij de tweede poging")
                                             : QStringLiteral("fout");
        Items->addItem(QStringLiteral("%1 %2, item %3: %4")
                           .arg(DatumTekst(i.Begin), TijdTekst(i.Begin))
                           .arg(i.Volgnummer)
                           .arg(oordeel));
    }
    if (!items_.empty())
        Items->setCurrentRow(0);
}

void TKlasoverzicht::OpenItem()
{
    // The row is -1 when nothing is chosen, and then there is nothing to open.
    const int r = Items->currentRow();
    if (r < 0 || r >= int(items_.size()))
        return;
    const TOverzichtItem item = items_[size_t(r)];
    uitslagen_.ToonBlad(this, item.SessieId);
    if (TUitslagBlad* blad = uitslagen_.Blad()) {
        // The sheet of the whole session, at this item.
        const QTextCursor plek = blad->Tekst->document()->find(
            QRegularExpression(QStringLiteral("\\bItem %1\\b").arg(item.Volgnummer)));
        // The search pattern has word boundaries, so looking for item 1 does not stop at Item 12.
        // A null cursor means that the text was not found, and then the sheet is not scrolled.
        if (!plek.isNull()) {
            blad->Tekst->setTextCursor(plek);
            blad->Tekst->ensureCursorVisible();
        }
    }
}

void TKlasoverzicht::ExporteerCsv()
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pad
        = uitslagen_.Vragen.KiesBestand(this, QStringLiteral("Klasoverzicht exporteren als CSV"),
            QDir(map).filePath(Bestandsnaam(overzicht_.Keuze, QStringLiteral("csv"))),
            QStringLiteral("CSV (*.csv)"));
    if (pad.isEmpty())
        return;
    QSaveFile bestand(pad);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
    // leaves an existing file as it was. The tests run from left to right, so commit() is reached
    // only after a full write.
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(OverzichtAlsCsv(overzicht_)) < 0
        || !bestand.commit())
        showMessage(this, MessageKind::Error,
            QStringLiteral("Het bestand %1 kon niet worden geschreven.").arg(QDir::toNativeSeparators(pad)));
}

void TKlasoverzicht::ExporteerPdf()
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Proposes the same name as the CSV export, with the other extension; an empty path ends
    // without writing.
    const QString pad = uitslagen_.Vragen.KiesBestand(this, QStringLiteral("Klasoverzicht opslaan als PDF"),
        QDir(map).filePath(Bestandsnaam(overzicht_.Keuze, QStringLiteral("pdf"))),
        QStringLiteral("PDF (*.pdf)"));
    if (pad.isEmpty())
        return;
    if (!SchrijfOverzichtPdf(pad, overzicht_))
        showMessage(this, MessageKind::Error,
            QStringLiteral("Het bestand %1 kon niet worden geschreven.").arg(QDir::toNativeSeparators(pad)));
}

} // namespace tessar
