#include "results/Geschiedenis.h"

#include "platform/Messages.h"
#include "results/Csv.h"
#include "results/Stijl.h"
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
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tessar {

namespace {

const QString kAlleOnderwerpen = QStringLiteral("Alle onderwerpen");
const QStringList kOnderwerpen { QStringLiteral("Rechte Lijnen"), QStringLiteral("Kwadraat en Co"),
    QStringLiteral("Verwante Grafieken") };

// How often the history looks whether another copy of the program changed the file.
constexpr int kKijkMs = 1000;

enum Kolom { kNaam, kKlas, kDatum, kOnderwerp, kSoort, kNiveau, kItems, kGoed, kPunten, kAantalKolommen };

} // namespace

void TSessieModel::ZetSessies(std::vector<TSessieRij> sessies)
{
    beginResetModel();
    alle_ = std::move(sessies);
    zoek_.resize(alle_.size());
    for (size_t i = 0; i < alle_.size(); ++i)
        zoek_[i] = ZoekVorm(NaamOfGeen(alle_[i].Naam));
    zichtbaar_.resize(alle_.size());
    for (size_t i = 0; i < alle_.size(); ++i)
        zichtbaar_[i] = i;
    endResetModel();
}

void TSessieModel::Filter(const QString& naam, const QString& onderwerp)
{
    beginResetModel();
    zichtbaar_.clear();
    const QString deel = ZoekVorm(naam);
    for (size_t i = 0; i < alle_.size(); ++i) {
        const TSessieRij& s = alle_[i];
        if (!deel.isEmpty() && !zoek_[i].contains(deel))
            continue;
        if (!onderwerp.isEmpty() && s.Onderwerp != onderwerp)
            continue;
        zichtbaar_.push_back(i);
    }
    endResetModel();
}

int TSessieModel::rowCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : int(zichtbaar_.size());
}

int TSessieModel::columnCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : kAantalKolommen;
}

QVariant TSessieModel::data(const QModelIndex& index, int rol) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TSessieRij& s = Rij(index.row());
    if (rol == Qt::TextAlignmentRole && index.column() >= kItems)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (rol == Qt::ToolTipRole && index.column() == kNaam)
        return NaamOfGeen(s.Naam);
    if (rol == Qt::ToolTipRole && index.column() < kItems)
        return data(index, Qt::DisplayRole);
    if (rol != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case kNaam:
        return NaamOfGeen(s.Naam).simplified();
    case kKlas:
        return s.Klas.simplified();
    case kDatum:
        return s.Begin.toLocalTime().toString(QStringLiteral("dd-MM-yyyy HH:mm"));
    case kOnderwerp:
        return s.Onderwerp;
    case kSoort:
        // A session that a copy of the program runs now.
        return s.Bezig ? ModusTekst(s.Modus) + QStringLiteral(" (bezig)") : ModusTekst(s.Modus);
    case kNiveau:
        return s.NiveauNaam;
    case kItems:
        return s.Items;
    case kGoed:
        return s.Goed;
    case kPunten:
        return s.Punten;
    default:
        return {};
    }
}

QVariant TSessieModel::headerData(int sectie, Qt::Orientation richting, int rol) const
{
    if (richting != Qt::Horizontal || rol != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sectie, richting, rol);
    static const QStringList koppen { QStringLiteral("Naam"), QStringLiteral("Klas"), QStringLiteral("Datum"),
        QStringLiteral("Onderwerp"), QStringLiteral("Soort"), QStringLiteral("Niveau"),
        QStringLiteral("Items"), QStringLiteral("Goed"), QStringLiteral("Punten") };
    return sectie >= 0 && sectie < koppen.size() ? QVariant(koppen.at(sectie)) : QVariant();
}

TGeschiedenis::TGeschiedenis(TUitslagen& uitslagen, double schaal, QWidget* ouder)
    : QDialog(ouder)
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
    Tabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

    connect(NaamFilter, &QLineEdit::textChanged, this, &TGeschiedenis::filter);
    connect(OnderwerpFilter, &QComboBox::currentIndexChanged, this, &TGeschiedenis::filter);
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
    if (e->type() == QEvent::WindowActivate)
        Vernieuw();
    return QDialog::event(e);
}

bool TGeschiedenis::eventFilter(QObject* object, QEvent* e)
{
    if (object == Tabel->viewport() && e->type() == QEvent::Resize)
        MaatKolommen();
    return QDialog::eventFilter(object, e);
}

void TGeschiedenis::Laad()
{
    TUitslagOpslag& opslag = uitslagen_.Opslag();
    std::vector<qint64> gekozen;
    for (const TSessieRij& s : Gekozen())
        gekozen.push_back(s.Id);
    versie_ = opslag.DataVersie();
    Model.ZetSessies(opslag.Sessies());
    filter();
    kies(gekozen);
    // Never a partial history without a word.
    if (!opslag.Volledig())
        showMessage(this, MessageKind::Warning,
            QStringLiteral(
                "De geschiedenis is niet volledig: niet alle uitslagen konden worden gelezen (%1).")
                .arg(opslag.LaatsteFout().Omschrijving()),
            opslag.Melding().Uitleg.isEmpty() ? opslag.LaatsteFout().Detail(opslag.Pad())
                                              : opslag.Melding().Uitleg);
}

void TGeschiedenis::Vernieuw()
{
    if (uitslagen_.Opslag().DataVersie() != versie_)
        Laad();
}

void TGeschiedenis::filter()
{
    const QString onderwerp
        = OnderwerpFilter->currentIndex() > 0 ? OnderwerpFilter->currentText() : QString();
    Model.Filter(NaamFilter->text(), onderwerp);
    if (Model.rowCount() > 0 && !Tabel->selectionModel()->hasSelection())
        Tabel->selectRow(0);
    MaatKolommen();
}

void TGeschiedenis::kies(const std::vector<qint64>& ids)
{
    if (ids.empty())
        return;
    QItemSelection keuze;
    int eerste = -1;
    for (int r = 0; r < Model.rowCount(); ++r)
        if (std::find(ids.begin(), ids.end(), Model.Rij(r).Id) != ids.end()) {
            keuze.select(Model.index(r, 0), Model.index(r, kAantalKolommen - 1));
            if (eerste < 0)
                eerste = r;
        }
    if (eerste < 0)
        return;
    Tabel->selectionModel()->select(keuze, QItemSelectionModel::ClearAndSelect);
    Tabel->selectionModel()->setCurrentIndex(Model.index(eerste, 0), QItemSelectionModel::NoUpdate);
}

void TGeschiedenis::MaatKolommen()
{
    // Each column as wide as its header and its widest text among the rows a reader meets first;
    // when they do not all fit, the widest are narrowed to one common width (their full text
    // stays in the tooltip), so that no column keeps room it does not need.
    constexpr int kProef = 500;
    const QFontMetrics kop(Tabel->horizontalHeader()->font());
    const QFontMetrics tekst(Tabel->font());
    const int marge = Tabel->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Tabel) * 2 + 2 * 4;
    std::vector<int> breed(kAantalKolommen);
    for (int k = 0; k < kAantalKolommen; ++k) {
        breed[size_t(k)]
            = kop.horizontalAdvance(Model.headerData(k, Qt::Horizontal, Qt::DisplayRole).toString());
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
            if (oplopend[i] * over >= rest) {
                plafond = std::max(1, rest / over);
                break;
            }
            rest -= oplopend[i];
        }
        for (int& b : breed)
            b = std::min(b, plafond);
    } else {
        breed[kNaam] += ruimte - som;
    }
    for (int k = 0; k < kAantalKolommen; ++k)
        Tabel->setColumnWidth(k, breed[size_t(k)]);
}

std::vector<TSessieRij> TGeschiedenis::Gekozen() const
{
    QModelIndexList rijen = Tabel->selectionModel()->selectedRows();
    std::sort(rijen.begin(), rijen.end(),
        [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<TSessieRij> uit;
    for (const QModelIndex& i : rijen)
        uit.push_back(Model.Rij(i.row()));
    return uit;
}

void TGeschiedenis::OpenGekozen()
{
    const std::vector<TSessieRij> gekozen = Gekozen();
    if (!gekozen.empty())
        uitslagen_.ToonBlad(this, gekozen.front().Id);
}

void TGeschiedenis::ExporteerGekozen()
{
    const std::vector<TSessieRij> gekozen = Gekozen();
    if (gekozen.empty())
        return;
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pad = uitslagen_.Vragen.KiesBestand(this, QStringLiteral("Exporteren als CSV"),
        QDir(map).filePath(QStringLiteral("uitslagen.csv")), QStringLiteral("CSV (*.csv)"));
    if (pad.isEmpty())
        return;
    const QByteArray csv = SessiesAlsCsv(gekozen);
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
    for (const TSessieRij& s : gekozen)
        if (!uitslagen_.Opslag().Verwijder(s.Id)) {
            const TOpslagFout& f = uitslagen_.Opslag().LaatsteFout();
            showMessage(this, MessageKind::Error,
                QStringLiteral("De uitslag kon niet worden verwijderd: %1.").arg(f.Omschrijving()),
                f.Detail(uitslagen_.Opslag().Pad()));
            break;
        }
    Tabel->clearSelection();
    Laad();
}

} // namespace tessar
