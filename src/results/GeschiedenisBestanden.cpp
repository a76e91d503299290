// The history's work with files and with a pupil's data: the CSV per attempt, results files
// made and read in, and deleting everything of one pupil.
#include "platform/Messages.h"
#include "results/Bewaren.h"
#include "results/Geschiedenis.h"
#include "results/Klasoverzicht.h"
#include "results/PogingCsv.h"
#include "results/Stijl.h"
#include "results/UitslagBlad.h"
#include "results/Uitslagen.h"
#include "results/Uitwisseling.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>

namespace tessar {

namespace {

const QString kFilter = QStringLiteral("Uitslagenbestand (*.tessar);;Alle bestanden (*)");

// The local files among dropped addresses (nothing when one of them is not a local file).
QStringList LokaleBestanden(const QMimeData* data)
{
    QStringList paden;
    if (!data || !data->hasUrls())
        return paden;
    for (const QUrl& url : data->urls()) {
        // One address elsewhere refuses the whole drop, including the local files already
        // collected, so that no part of it is read in unnoticed.
        if (!url.isLocalFile())
            return {};
        paden << url.toLocalFile();
    }
    return paden;
}

} // namespace

// Shows the message itself when nothing is chosen, so a caller just returns on an empty result.
std::vector<qint64> TGeschiedenis::gekozenIds()
{
    std::vector<qint64> ids;
    for (const TSessieRij& s : Gekozen())
        ids.push_back(s.Id);
    if (ids.empty())
        showMessage(this, MessageKind::Warning, QStringLiteral("Kies eerst een of meer uitslagen."));
    return ids;
}

// Null when no overview is open: the QPointer clears itself when the window is deleted.
TKlasoverzicht* TGeschiedenis::Overzicht() const { return overzicht_.data(); }

void TGeschiedenis::ToonOverzicht()
{
    QString klas = KlasFilter->currentIndex() > 0 ? KlasFilter->currentData().toString() : QString();
    // Without a class in the filter the current row decides, and without a current row the class
    // stays null.
    if (klas.isNull())
        if (const QModelIndex huidig = Tabel->selectionModel()->currentIndex(); huidig.isValid())
            klas = Model.Rij(huidig.row()).Klas;
    auto* o = new TKlasoverzicht(uitslagen_, uitslagen_.Schaal, klas, this);
    overzicht_ = o;
    // The window deletes itself when closed, which also clears overzicht_; nobody else has to
    // delete it before the dialog goes.
    o->setAttribute(Qt::WA_DeleteOnClose);
    // show() returns at once, unlike exec(), so this modality is what keeps the user from the
    // history while the overview is open.
    o->setWindowModality(Qt::ApplicationModal);
    o->show();
    o->raise();
    o->activateWindow();
}

void TGeschiedenis::ExporteerPogingen()
{
    const std::vector<qint64> ids = gekozenIds();
    if (ids.empty())
        return;
    const QString pad = kiesCsv(QStringLiteral("Exporteren per poging"), QStringLiteral("pogingen.csv"));
    if (pad.isEmpty())
        return;
    // An empty optional means that the attempts could not be turned into CSV. It is tested first
    // in the condition below, before the file is opened and before *csv is used.
    const std::optional<QByteArray> csv = PogingenAlsCsv(uitslagen_.Opslag(), ids);
    // QSaveFile writes to a temporary file and puts it in place at commit(). If a step fails
    // before that, an existing file with this name keeps its old contents.
    QSaveFile bestand(pad);
    if (!csv || !bestand.open(QIODevice::WriteOnly) || bestand.write(*csv) < 0 || !bestand.commit())
        showMessage(this, MessageKind::Error,
            QStringLiteral("Het bestand %1 kon niet worden geschreven.").arg(QDir::toNativeSeparators(pad)));
}

void TGeschiedenis::MaakBestand()
{
    const std::vector<qint64> ids = gekozenIds();
    if (ids.empty())
        return;
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString pad = uitslagen_.Vragen.KiesBestand(this, QStringLiteral("Uitslagenbestand maken"),
        QDir(map).filePath(QStringLiteral("uitslagen.tessar")), kFilter);
    if (pad.isEmpty())
        return;
    // A value here means failure: it holds the reason, which goes into the message as its detail.
    // An empty optional is success.
    if (const std::optional<QString> fout = SchrijfUitslagbestand(uitslagen_.Opslag(), ids, pad)) {
        showMessage(this, MessageKind::Error,
            QStringLiteral("Het bestand %1 kon niet worden geschreven.").arg(QDir::toNativeSeparators(pad)),
            *fout);
        return;
    }
    Bericht->setText(ids.size() == 1
            ? QStringLiteral("1 uitslag staat in %1.").arg(QDir::toNativeSeparators(pad))
            : QStringLiteral("%1 uitslagen staan in %2.").arg(ids.size()).arg(QDir::toNativeSeparators(pad)));
}

void TGeschiedenis::KiesEnLeesIn()
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QStringList paden
        = uitslagen_.Vragen.KiesBestanden(this, QStringLiteral("Uitslagenbestanden inlezen"), map, kFilter);
    if (!paden.isEmpty())
        LeesIn(paden);
}

void TGeschiedenis::LeesIn(const QStringList& paden)
{
    const TInleesVerslag v = LeesUitslagbestanden(uitslagen_.Opslag(), paden);
    // Built in parts, because the results and the files each have their own singular. With 3 new
    // results from 2 files and 4 known ones it reads "3 nieuwe uitslagen ingelezen uit 2
    // bestanden; 4 waren er al".
    QString tekst = v.Nieuw == 1 ? QStringLiteral("1 nieuwe uitslag ingelezen")
                                 : QStringLiteral("%1 nieuwe uitslagen ingelezen").arg(v.Nieuw);
    tekst += v.Bestanden == 1 ? QStringLiteral(" uit 1 bestand")
                              : QStringLiteral(" uit %1 bestanden").arg(v.Bestanden);
    if (v.AlBekend > 0)
        tekst += QStringLiteral("; %1 waren er al").arg(v.AlBekend);
    Bericht->setText(tekst + QLatin1Char('.'));
    if (!v.Overgeslagen.empty()) {
        // One line for each skipped file, with its name and the reason, under a single message
        // instead of one message per file.
        QStringList regels;
        for (const auto& [naam, waarom] : v.Overgeslagen)
            regels << QStringLiteral("%1: %2").arg(naam, waarom);
        showMessage(this, MessageKind::Warning,
            v.Overgeslagen.size() == 1
                ? QStringLiteral("Een bestand is overgeslagen.")
                : QStringLiteral("%1 bestanden zijn overgeslagen.").arg(v.Overgeslagen.size()),
            regels.join(QLatin1Char('\n')));
    }
    Laad();
}

void TGeschiedenis::dragEnterEvent(QDragEnterEvent* e)
{
    // Qt delivers the drop only when the drag was accepted here, so other content is refused while
    // it is still being dragged.
    if (!LokaleBestanden(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void TGeschiedenis::dropEvent(QDropEvent* e)
{
    const QStringList paden = LokaleBestanden(e->mimeData());
    if (paden.isEmpty())
        return;
    e->acceptProposedAction();
    LeesIn(paden);
}

// Works on the current row, not on the selection, so several chosen rows still lead to one pupil.
void TGeschiedenis::VerwijderLeerling()
{
    const QModelIndex huidig = Tabel->selectionModel()->currentIndex();
    if (!huidig.isValid()) {
        showMessage(this, MessageKind::Warning, QStringLiteral("Kies eerst een uitslag van de leerling."));
        return;
    }
    const TSessieRij rij = Model.Rij(huidig.row());
    // The ids come from the store by name and class, not from the table. They can include sessions
    // that the present filter hides, which is why the question names their number.
    const std::vector<qint64> ids = SessiesVan(uitslagen_.Opslag(), rij.Naam, rij.Klas);
    if (ids.empty())
        return;
    const QString wie = rij.Klas.isEmpty()
        ? NaamOfGeen(rij.Naam)
        : QStringLiteral("%1 (klas %2)").arg(NaamOfGeen(rij.Naam), rij.Klas);
    const QString vraag
        = (ids.size() == 1 ? QStringLiteral("De enige uitslag van %1 verwijderen?").arg(wie)
                           : QStringLiteral("Alle %1 uitslagen van %2 verwijderen?").arg(ids.size()).arg(wie))
        + QStringLiteral("\nDit kan niet ongedaan worden gemaakt.");
    if (!uitslagen_.Vragen.Bevestig(this, vraag))
        return;
    // Goes on after a failure, unlike VerwijderGekozen(), and counts what stayed behind: if 2 of 5
    // fail, the other 3 are gone and one message reports "2 van de 5".
    int niet = 0;
    for (const qint64 id : ids)
        niet += uitslagen_.Opslag().Verwijder(id) ? 0 : 1;
    if (niet > 0)
        showMessage(this, MessageKind::Error,
            QStringLiteral("%1 van de %2 uitslagen konden niet worden verwijderd.")
                .arg(niet)
                .arg(ids.size()));
    // The chosen rows may have been deleted, so the choice is dropped and Laad() takes the first
    // row.
    Tabel->clearSelection();
    Laad();
}

} // namespace tessar
