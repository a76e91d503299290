/*
 * Shows the kept sessions in a table that can be filtered by name, subject and class, and opens,
 * exports or deletes the chosen ones. The model reads rows from the session list in pages when the
 * view asks for them, and a new filter or a reload throws those pages away. A timer and the
 * activation of the window compare the store's data version with the one of the last loading, and
 * reload when they differ. The actions on chosen rows all start from Gekozen(), which turns the
 * table's selection into session rows.
 */
#include "results/Geschiedenis.h"

#include "platform/Messages.h"
#include "results/Csv.h"
#include "results/Score.h"
#include "results/Stijl.h"
#include "results/Tijden.h"
#include "results/UitslagBlad.h"
#include "results/Uitslagen.h"
#include "results/VeiligBestand.h"
#include "results/Zoeken.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tessar {

namespace {

const QString kAlleOnderwerpen = QStringLiteral("Alle onderwerpen");
// The chosen text itself goes into the session filter, so other wording here also changes what is
// filtered on.
const QStringList kOnderwerpen { QStringLiteral("Rechte Lijnen"), QStringLiteral("Kwadraat en Co"),
    QStringLiteral("Verwante Grafieken") };

// The rows read from the file in one go, and how many such pages are kept.
constexpr int kBladRijen = 100;
// With 100 rows a page this holds at most 2000 rows in memory.
constexpr size_t kBladen = 20;
// How often the history looks whether another copy of the program changed the file.
constexpr int kKijkMs = 1000;

// The order is the order on the screen, and the two lists in headerData() must follow it. Columns
// from kItems on are right-aligned and have no cell tooltip, so a new text column belongs before
// kItems. kAantalKolommen must stay last, since it serves as the count.
enum Kolom {
    kNaam,
    kKlas,
    kDatum,
    kOnderwerp,
    kSoort,
    kNiveau,
    kItems,
    kEerste,
    kTweede,
    kFout,
    kPunten,
    kCijfer,
    kAantalKolommen
};

} // namespace

void TSessieModel::Filter(const TSessieFilter& filter)
{
    beginResetModel();
    // Pages are known by their number alone, so pages of the old filter would pass for pages of
    // the new one. The reset around this also makes the view drop its selection, which is why
    // Laad() notes the chosen ids beforehand.
    bladen_.clear();
    lijst_.Filter(filter);
    endResetModel();
}

// Finds a row through the kept pages and reads its page when it is not among them. The pointer
// refers into such a page, so use it at once: a later call may drop the page, and Filter() drops
// them all. Null means that the row is out of range or no longer in the file.
const TSessieRij* TSessieModel::rij(int r) const
{
    if (r < 0 || r >= lijst_.Aantal())
        return nullptr;
    // Row 257, for example, is on page 2, which starts at row 200, so its place within the page is
    // 57.
    const int blad = r / kBladRijen;
    auto gevonden
        = std::find_if(bladen_.begin(), bladen_.end(), [&](const auto& b) { return b.first == blad; });
    if (gevonden == bladen_.end()) {
        // The front page is the one unused for the longest time, so it makes room for the new one.
        if (bladen_.size() >= kBladen)
            bladen_.erase(bladen_.begin());
        bladen_.emplace_back(blad, lijst_.Lees(blad * kBladRijen, kBladRijen));
        gevonden = bladen_.end() - 1;
    } else if (gevonden != bladen_.end() - 1) {
        // Moves the page just used to the back and keeps the order of the others: with pages 4, 7,
        // 9 a hit on 4 gives 7, 9, 4.
        std::rotate(gevonden, gevonden + 1, bladen_.end());
        gevonden = bladen_.end() - 1;
    }
    const size_t plek = size_t(r - blad * kBladRijen);
    // The file may have lost rows since it was counted; the next reading shows that.
    return plek < gevonden->second.size() ? &gevonden->second[plek] : nullptr;
}

// Gives a copy that outlives the page it came from. For a row that cannot be read it gives a
// default-constructed session, so a result does not prove that the row exists.
TSessieRij TSessieModel::Rij(int r) const
{
    const TSessieRij* s = rij(r);
    return s ? *s : TSessieRij {};
}

// A table has no rows below its cells, so a valid parent must give 0; the same holds for the
// columns.
int TSessieModel::rowCount(const QModelIndex& ouder) const { return ouder.isValid() ? 0 : lijst_.Aantal(); }

int TSessieModel::columnCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : kAantalKolommen;
}

QVariant TSessieModel::data(const QModelIndex& index, int rol) const
{
    if (!index.isValid())
        return {};
    const TSessieRij* gelezen = rij(index.row());
    if (!gelezen)
        return {};
    const TSessieRij& s = *gelezen;
    if (rol == Qt::TextAlignmentRole && index.column() >= kItems)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // Must come before the general tooltip below: this one gives the name as it was kept, while
    // the cell shows it with its white space simplified.
    if (rol == Qt::ToolTipRole && index.column() == kNaam)
        return NaamOfGeen(s.Naam);
    // MaatKolommen() may narrow a column until its text is cut off, so the text columns repeat
    // their whole text here.
    if (rol == Qt::ToolTipRole && index.column() < kItems)
        return data(index, Qt::DisplayRole);
    if (rol != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case kNaam:
        // simplified() turns line breaks and runs of spaces into single spaces, so a name cannot
        // break up its row.
        return NaamOfGeen(s.Naam).simplified();
    case kKlas:
        return s.Klas.simplified();
    case kDatum:
        return DatumTekst(s.Begin) + QLatin1Char(' ') + TijdTekst(s.Begin);
    case kOnderwerp:
        return s.Onderwerp;
    case kSoort:
        // A session that a copy of the program runs now.
        return s.Bezig ? ModusTekst(s.Modus) + QStringLiteral(" (bezig)") : ModusTekst(s.Modus);
    case kNiveau:
        return s.NiveauNaam;
    case kItems:
        return s.Items;
    case kEerste:
        return s.Eerste;
    case kTweede:
        return s.Tweede();
    case kFout:
        return s.Fout();
    case kPunten:
        return QStringLiteral("%1 van %2").arg(s.Punten).arg(s.Maximum);
    case kCijfer:
        return CijferTekst(s);
    default:
        return {};
    }
}

QVariant TSessieModel::headerData(int sectie, Qt::Orientation richting, int rol) const
{
    // Row headers and roles such as font or alignment keep Qt's own answers.
    if (richting != Qt::Horizontal || (rol != Qt::DisplayRole && rol != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(sectie, richting, rol);
    static const QStringList koppen { QStringLiteral("Naam"), QStringLiteral("Klas"), QStringLiteral("Datum"),
        QStringLiteral("Onderwerp"), QStringLiteral("Soort"), QStringLiteral("Niveau"),
        QStringLiteral("Items"), QStringLiteral("Goed 1e"), QStringLiteral("Goed 2e"), QStringLiteral("Fout"),
        QStringLiteral("Punten"), QStringLiteral("Cijfer") };
    // One entry for each column, in the order of the Kolom enum. The first six are empty because
    // those headings need no explanation; an empty entry becomes an invalid QVariant below, so no
    // tooltip appears.
    static const QStringList uitleg { {}, {}, {}, {}, {}, {}, QStringLiteral("Gemaakte items"),
        QStringLiteral("Goed bij de eerste poging"), QStringLiteral("Goed bij de tweede poging"),
        QStringLiteral("Ook bij de tweede poging fout"), QStringLiteral("Punten van het maximum"),
        QStringLiteral("Cijfer van de test: 1 + 9 x punten / maximum") };
    const QStringList& lijst = rol == Qt::DisplayRole ? koppen : uitleg;
    return sectie >= 0 && sectie < lijst.size() && !lijst.at(sectie).isEmpty() ? QVariant(lijst.at(sectie))
                                                                               : QVariant();
}

// Builds the widgets, connects them and loads the sessions last, because Laad() uses the filters,
// the table and its width.
TGeschiedenis::TGeschiedenis(TUitslagen& uitslagen, double schaal, QWidget* ouder)
    : QDialog(ouder)
    , Model(uitslagen.Opslag())
    , uitslagen_(uitslagen)
{
    setObjectName(QStringLiteral("Geschiedenis"));
    setWindowTitle(QStringLiteral("Uitslagen"));
    setFont(Letter(15, schaal));
    auto* lay = new QVBoxLayout(this);

    auto* filters = new QHBoxLayout;
    auto* naamLabel = new QLabel(QStringLiteral("&Naam:"), this);
    NaamFilter = new QLineEdit(this);
    NaamFilter->setObjectName(QStringLiteral("NaamFilter"));
    NaamFilter->setClearButtonEnabled(true);
    naamLabel->setBuddy(NaamFilter);
    auto* onderwerpLabel = new QLabel(QStringLiteral("&Onderwerp:"), this);
    OnderwerpFilter = new QComboBox(this);
    OnderwerpFilter->setObjectName(QStringLiteral("OnderwerpFilter"));
    OnderwerpFilter->addItem(kAlleOnderwerpen);
    OnderwerpFilter->addItems(kOnderwerpen);
    onderwerpLabel->setBuddy(OnderwerpFilter);
    filters->addWidget(naamLabel);
    filters->addWidget(NaamFilter, 1);
    filters->addSpacing(int(10 * schaal));
    filters->addWidget(onderwerpLabel);
    filters->addWidget(OnderwerpFilter);
    auto* klasLabel = new QLabel(QStringLiteral("&Klas:"), this);
    KlasFilter = new QComboBox(this);
    KlasFilter->setObjectName(QStringLiteral("KlasFilter"));
    klasLabel->setBuddy(KlasFilter);
    filters->addSpacing(int(10 * schaal));
    filters->addWidget(klasLabel);
    filters->addWidget(KlasFilter);
    lay->addLayout(filters);

    Tabel = new QTableView(this);
    Tabel->setObjectName(QStringLiteral("Tabel"));
    Tabel->setModel(&Model);
    Tabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabel->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Tabel->setAlternatingRowColors(true);
    Tabel->verticalHeader()->hide();
    Tabel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Tabel->verticalHeader()->setDefaultSectionSize(
        QFontMetrics(Letter(13, schaal)).height() + int(6 * schaal));
    // The table in the screens' smaller text size, so that all nine columns fit the window.
    Tabel->setFont(Letter(13, schaal));
    Tabel->horizontalHeader()->setFont(Letter(13, schaal, true));
    Tabel->horizontalHeader()->setStretchLastSection(false);
    Tabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // There is no way to scroll sideways, so MaatKolommen() has to keep the columns within the
    // width of the viewport.
    Tabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport is watched rather than the dialog, because its width also changes when the
    // vertical scroll bar comes or goes.
    Tabel->viewport()->installEventFilter(this);
    lay->addWidget(Tabel, 1);

    auto* knoppen = new QHBoxLayout;
    OpenButton = Knop(this, QStringLiteral("OpenButton"), QStringLiteral("&Bekijken"), schaal);
    CsvButton = Knop(this, QStringLiteral("CsvButton"), QStringLiteral("&Exporteren (CSV)"), schaal);
    VerwijderButton = Knop(this, QStringLiteral("VerwijderButton"), QStringLiteral("&Verwijderen"), schaal);
    SluitButton = Knop(this, QStringLiteral("SluitButton"), QStringLiteral("&Sluiten"), schaal);
    CodeButton = Knop(this, QStringLiteral("CodeButton"), QStringLiteral("Docentcode &wijzigen"), schaal);
    knoppen->addWidget(OpenButton);
    knoppen->addWidget(CsvButton);
    knoppen->addWidget(VerwijderButton);
    knoppen->addStretch();
    knoppen->addWidget(CodeButton);
    knoppen->addWidget(SluitButton);
    lay->addLayout(knoppen);

    // Connected after the subjects are filled in, since the first item added to a combo box
    // becomes current and would already run filter(). The class box is filled later, by
    // vulKlassen(), which blocks its signals.
    connect(NaamFilter, &QLineEdit::textChanged, this, &TGeschiedenis::filter);
    connect(OnderwerpFilter, &QComboBox::currentIndexChanged, this, &TGeschiedenis::filter);
    connect(KlasFilter, &QComboBox::currentIndexChanged, this, &TGeschiedenis::filter);
    connect(Tabel, &QTableView::doubleClicked, this, &TGeschiedenis::OpenGekozen);
    connect(OpenButton, &QPushButton::clicked, this, &TGeschiedenis::OpenGekozen);
    connect(CsvButton, &QPushButton::clicked, this, &TGeschiedenis::ExporteerGekozen);
    connect(VerwijderButton, &QPushButton::clicked, this, &TGeschiedenis::VerwijderGekozen);
    connect(SluitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CodeButton, &QPushButton::clicked, this, [this] { uitslagen_.WijzigDocentcode(this); });
    kijker_ = new QTimer(this);
    kijker_->setInterval(kKijkMs);
    connect(kijker_, &QTimer::timeout, this, &TGeschiedenis::Vernieuw);
    kijker_->start();
    // As wide as the screen allows: the columns size to their texts within it.
    PasInScherm(this, QSize(int(1100 * schaal), int(460 * schaal)));
    Laad();
}

bool TGeschiedenis::event(QEvent* e)
{
    // Changes made elsewhere show as soon as the user returns to the window, without waiting for
    // the next tick.
    if (e->type() == QEvent::WindowActivate)
        Vernieuw();
    return QDialog::event(e);
}

bool TGeschiedenis::eventFilter(QObject* object, QEvent* e)
{
    if (object == Tabel->viewport() && e->type() == QEvent::Resize)
        MaatKolommen();
    // The resize is only watched: passing it on to the base class lets the viewport handle it as
    // usual.
    return QDialog::eventFilter(object, e);
}

void TGeschiedenis::Laad()
{
    // The chosen sessions stay chosen, and the first of them in view, where the file's changes
    // leave them in the list; a large choice (all rows, say) keeps its rows.
    constexpr int kVolgKeuze = 50;
    const QModelIndexList rijen = Tabel->selectionModel()->selectedRows();
    // Ids are noted instead of row numbers because rows shift. With the newest session on top, a
    // chosen session in row 0 moves to row 1 when another one is added, and Plaats() finds it
    // there again.
    std::vector<qint64> gekozen;
    if (rijen.size() <= kVolgKeuze)
        for (const QModelIndex& i : rijen)
            gekozen.push_back(Model.Rij(i.row()).Id);
    const QItemSelection oud = Tabel->selectionModel()->selection();
    // Taken before the reading. A change that arrives while the rows are being read then leaves
    // versie_ behind, and the next tick loads again; taken afterwards, that change could go
    // unseen.
    versie_ = uitslagen_.Opslag().DataVersie();
    // Must precede huidigFilter(), which reads the class box: a class that has vanished from the
    // file has then already fallen back to all classes.
    vulKlassen();
    const QSignalBlocker stil(KlasFilter);
    Model.Filter(huidigFilter());
    QItemSelection keuze;
    if (rijen.size() > kVolgKeuze) {
        keuze = oud;
    } else {
        // A session that was deleted or that no longer meets the filter has no place in the list
        // and silently leaves the choice.
        for (const qint64 id : gekozen)
            if (const std::optional<int> r = Model.Lijst().Plaats(id))
                keuze.select(Model.index(*r, 0), Model.index(*r, kAantalKolommen - 1));
    }
    if (!keuze.isEmpty()) {
        Tabel->selectionModel()->select(keuze, QItemSelectionModel::ClearAndSelect);
        // NoUpdate moves the current row without touching the selection just made. ToonOverzicht()
        // and VerwijderLeerling() work on that current row.
        Tabel->selectionModel()->setCurrentIndex(keuze.first().topLeft(), QItemSelectionModel::NoUpdate);
        Tabel->scrollTo(keuze.first().topLeft());
    } else if (Model.rowCount() > 0) {
        // Without a choice to restore, the first row is chosen, so the buttons have something to
        // work on.
        Tabel->selectRow(0);
    }
    MaatKolommen();
    // Never a partial history without a word.
    TUitslagOpslag& opslag = uitslagen_.Opslag();
    if (!opslag.Volledig())
        showMessage(this, MessageKind::Warning,
            QStringLiteral(
                "De geschiedenis is niet volledig: niet alle uitslagen konden worden gelezen (%1).")
                .arg(opslag.LaatsteFout().Omschrijving()),
            opslag.LaatsteFout().Detail(opslag.Pad()));
}

void TGeschiedenis::Vernieuw()
{
    if (uitslagen_.Opslag().DataVersie() != versie_)
        Laad();
}

void TGeschiedenis::vulKlassen()
{
    // clear() and the first addItem() change the current index, and each change would otherwise
    // run filter() on a half-filled list.
    const QSignalBlocker stil(KlasFilter);
    // The class is remembered by its data, because its position shifts when classes come or go.
    // "Alle klassen" carries no data, so an invalid QVariant stands for it.
    const QVariant gekozen = KlasFilter->currentData();
    KlasFilter->clear();
    KlasFilter->addItem(QStringLiteral("Alle klassen"));
    // The data is the class as it was kept, so sessions without a class get a readable label while
    // the filter still receives the empty name.
    for (const QString& k : Model.Lijst().Klassen())
        KlasFilter->addItem(k.isEmpty() ? QStringLiteral("(geen klas)") : k, k);
    const int plek = gekozen.isValid() ? KlasFilter->findData(gekozen) : 0;
    // findData() gives -1 for a class that is no longer there, and max() turns that into 0, the
    // entry for all classes.
    KlasFilter->setCurrentIndex(std::max(0, plek));
}

// Index 0 in either box means no restriction, and the field then keeps its default. The class is
// taken from the item's data and not from its label, which differs for sessions without a class.
TSessieFilter TGeschiedenis::huidigFilter() const
{
    TSessieFilter f;
    f.Naam = NaamFilter->text();
    if (OnderwerpFilter->currentIndex() > 0)
        f.Onderwerp = OnderwerpFilter->currentText();
    if (KlasFilter->currentIndex() > 0)
        f.Klas = KlasFilter->currentData().toString();
    return f;
}

// Runs at each change of a filter, so also at each letter typed in the name. Unlike Laad() it
// neither refills the classes nor follows the chosen sessions: the first match becomes the choice.
void TGeschiedenis::filter()
{
    Model.Filter(huidigFilter());
    if (Model.rowCount() > 0)
        Tabel->selectRow(0);
    MaatKolommen();
}

void TGeschiedenis::MaatKolommen()
{
    // Each column as wide as its header and its widest text among the rows a reader meets first;
    // when they do not all fit, the widest are narrowed to one common width (their full text
    // stays in the tooltip), so that no column keeps room it does not need.
    constexpr int kProef = 500;
    const QFontMetrics kop(Tabel->horizontalHeader()->font());
    const QFontMetrics tekst(Tabel->font());
    // The style's header margin on both sides, plus 4 pixels on either side.
    const int marge = Tabel->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Tabel) * 2 + 2 * 4;
    std::vector<int> breed(kAantalKolommen);
    for (int k = 0; k < kAantalKolommen; ++k) {
        breed[size_t(k)]
            = kop.horizontalAdvance(Model.headerData(k, Qt::Horizontal, Qt::DisplayRole).toString());
        // 500 rows are five pages, which all stay among the twenty kept ones, so they are read
        // once and serve every column. A sample of more than 2000 rows would push out its own
        // pages and read them again for each column.
        for (int r = 0; r < std::min(Model.rowCount(), kProef); ++r)
            breed[size_t(k)] = std::max(breed[size_t(k)],
                tekst.horizontalAdvance(Model.data(Model.index(r, k), Qt::DisplayRole).toString()));
        breed[size_t(k)] += marge;
    }
    const int ruimte = Tabel->viewport()->width();
    int som = 0;
    for (const int b : breed)
        som += b;
    if (som > ruimte) {
        // The common width c for which the columns, each at most c wide, fill the room.
        std::vector<int> oplopend = breed;
        std::sort(oplopend.begin(), oplopend.end());
        int rest = ruimte;
        int plafond = 0;
        for (size_t i = 0; i < oplopend.size(); ++i) {
            const int over = int(oplopend.size() - i);
            // Widths 50, 80, 120 and 300 in a room of 400: 50 * 4, 80 * 3 and 120 * 2 stay below
            // the 400, 350 and 270 left, so those three keep their width. 150 is then left for the
            // last one, and 300 exceeds it, so the ceiling becomes 150. Because the sum exceeds
            // the room, some column always reaches this branch.
            if (oplopend[i] * over >= rest) {
                // At least 1, for a viewport that has no width yet.
                plafond = std::max(1, rest / over);
                break;
            }
            rest -= oplopend[i];
        }
        for (int& b : breed)
            b = std::min(b, plafond);
    } else {
        // Room left over goes to the names, so the columns still fill the table exactly.
        breed[kNaam] += ruimte - som;
    }
    for (int k = 0; k < kAantalKolommen; ++k)
        Tabel->setColumnWidth(k, breed[size_t(k)]);
}

std::vector<TSessieRij> TGeschiedenis::Gekozen() const
{
    // Each run of chosen rows read in one go, in table order.
    std::vector<std::pair<int, int>> stukken;
    for (const QItemSelectionRange& r : Tabel->selectionModel()->selection())
        stukken.emplace_back(r.top(), r.bottom());
    // The selection lists its ranges in the order in which they were made, and they may overlap;
    // sorting puts them in table order.
    std::sort(stukken.begin(), stukken.end());
    std::vector<TSessieRij> uit;
    // The first row not yet taken, which keeps overlapping ranges from giving a session twice.
    // Ranges 2-5 and 4-8 are read as 2-5 and 6-8, and a range that lies wholly within an earlier
    // one is skipped.
    int tot = 0;
    for (auto [van, laatste] : stukken) {
        van = std::max(van, tot);
        if (laatste < van)
            continue;
        // Reads past the model's kept pages, so a large choice does not push out the pages on the
        // screen.
        std::vector<TSessieRij> deel = Model.Rijen(van, laatste - van + 1);
        uit.insert(uit.end(), std::make_move_iterator(deel.begin()), std::make_move_iterator(deel.end()));
        tot = laatste + 1;
    }
    return uit;
}

void TGeschiedenis::OpenGekozen()
{
    const std::vector<TSessieRij> gekozen = Gekozen();
    // When several rows are chosen, the uppermost in the table is opened.
    if (!gekozen.empty())
        uitslagen_.ToonBlad(this, gekozen.front().Id);
}

void TGeschiedenis::ExporteerGekozen()
{
    // Read before the file dialog opens, so the export holds the sessions as they were when the
    // button was pressed.
    const std::vector<TSessieRij> gekozen = Gekozen();
    if (gekozen.empty())
        return;
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pad = uitslagen_.Vragen.KiesBestand(this, QStringLiteral("Exporteren als CSV"),
        QDir(map).filePath(QStringLiteral("uitslagen.csv")), QStringLiteral("CSV (*.csv)"));
    if (pad.isEmpty())
        return;
    const QByteArray csv = SessiesAlsCsv(gekozen);
    // A write that stores fewer bytes than the whole text counts as a failure too.
    SchrijfBestandOfMeld(this, pad, [&](QIODevice& bestand) { return bestand.write(csv) == csv.size(); });
}

void TGeschiedenis::VerwijderGekozen()
{
    const std::vector<TSessieRij> gekozen = Gekozen();
    if (gekozen.empty())
        return;
    QString vraag = gekozen.size() == 1
        ? QStringLiteral("De uitslag van %1 (%2, %3) verwijderen?")
              .arg(NaamOfGeen(gekozen.front().Naam), gekozen.front().Onderwerp,
                  gekozen.front().Begin.toLocalTime().toString(QStringLiteral("dd-MM-yyyy HH:mm")))
        : QStringLiteral("De %1 gekozen uitslagen verwijderen?").arg(gekozen.size());
    // One running session stops the whole deletion, before the confirmation, so nothing of the
    // choice is deleted in that case.
    const auto bezig
        = std::find_if(gekozen.begin(), gekozen.end(), [](const TSessieRij& s) { return s.Bezig; });
    if (bezig != gekozen.end()) {
        showMessage(this, MessageKind::Warning,
            QStringLiteral("De sessie van %1 is nog bezig en kan niet worden verwijderd.")
                .arg(NaamOfGeen(bezig->Naam)),
            QStringLiteral("Een sessie kan worden verwijderd als de leerling klaar is."));
        return;
    }
    vraag += QStringLiteral("\nDit kan niet ongedaan worden gemaakt.");
    if (!uitslagen_.Vragen.Bevestig(this, vraag))
        return;
    // Stops at the first failure, with a single message. Sessions deleted before it stay deleted,
    // and the loading below shows what is left.
    for (const TSessieRij& s : gekozen)
        if (!uitslagen_.Opslag().Verwijder(s.Id)) {
            const TOpslagFout& f = uitslagen_.Opslag().LaatsteFout();
            showMessage(this, MessageKind::Error,
                QStringLiteral("De uitslag kon niet worden verwijderd: %1.").arg(f.Omschrijving()),
                f.Detail(uitslagen_.Opslag().Pad()));
            break;
        }
    // Without this Laad() would look for the deleted sessions; now it starts again at the first
    // row.
    Tabel->clearSelection();
    Laad();
}

} // namespace tessar
