#include "results/Uitslagen.h"

#include "platform/Messages.h"
#include "results/Geschiedenis.h"
#include "results/NaamDialoog.h"
#include "results/UitslagBlad.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace tessar {

namespace {

// A window of the results that works beside the program's loop: modal for the user, not
// blocking the caller.
void ToonVenster(QDialog* venster)
{
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->setWindowModality(Qt::ApplicationModal);
    venster->show();
    venster->raise();
    venster->activateWindow();
}

} // namespace

TUitslagVragen TUitslagVragen::Dialogen()
{
    TUitslagVragen v;
    auto dialoog = [](const QString& kop) {
        return [kop](QWidget* ouder, const TLeerling& huidig, double schaal) -> std::optional<TLeerling> {
            TNaamDialoog d(kop, huidig.Naam, huidig.Klas, schaal, ouder);
            if (d.exec() != QDialog::Accepted)
                return std::nullopt;
            return TLeerling { d.NaamVeld->text().simplified(), d.KlasVeld->text().simplified() };
        };
    };
    v.VraagNaam = dialoog(QStringLiteral("Wie maakt de test?"));
    v.VraagLeerling = dialoog(QStringLiteral("Wie is er aan de beurt?"));
    v.Bevestig = [](QWidget* ouder, const QString& vraag) {
        QMessageBox box(
            QMessageBox::Question, QStringLiteral("Tessar Algebra"), vraag, QMessageBox::NoButton, ouder);
        // In the asking window's font size; "Nee" is the default, so Enter or Escape keeps what
        // is kept.
        if (ouder)
            box.setFont(ouder->font());
        QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* nee = box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
        box.setDefaultButton(nee);
        box.setEscapeButton(nee);
        box.exec();
        return box.clickedButton() == ja;
    };
    v.KiesBestand = [](QWidget* ouder, const QString& titel, const QString& voorstel, const QString& filter) {
        return QFileDialog::getSaveFileName(ouder, titel, voorstel, filter);
    };
    v.KiesPrinter = [](QWidget* ouder, QPrinter& printer) {
        QPrintDialog d(&printer, ouder);
        return d.exec() == QDialog::Accepted;
    };
    v.Docentcode = VraagDocentcode;
    return v;
}

TUitslagen::TUitslagen(const QString& pad, TUitslagVragen vragen)
    : Vragen(std::move(vragen))
    , opslag_(pad)
{
}

TUitslagen::~TUitslagen()
{
    delete blad_.data();
    delete geschiedenis_.data();
}

TUitslagBlad* TUitslagen::Blad() const { return blad_.data(); }

TGeschiedenis* TUitslagen::Geschiedenis() const { return geschiedenis_.data(); }

void TUitslagen::MeldOpening(QWidget* ouder)
{
    const TMelding& m = opslag_.Melding();
    if (!m.Tekst.isEmpty() && !openingGemeld_) {
        openingGemeld_ = true;
        showMessage(ouder, MessageKind::Warning, m.Tekst, m.Uitleg);
    }
}

bool TUitslagen::VoorTest(QWidget* ouder)
{
    // Without a store there is nothing to keep a name for.
    return !opslag_.Open() || vraag(Vragen.VraagNaam, ouder);
}

bool TUitslagen::AndereLeerling(QWidget* ouder) { return vraag(Vragen.VraagLeerling, ouder); }

bool TUitslagen::vraag(const decltype(TUitslagVragen::VraagNaam)& vraag, QWidget* ouder)
{
    const std::optional<TLeerling> l = vraag(ouder, leerling_, Schaal);
    if (!l)
        return false;
    ZetLeerling(*l);
    return true;
}

void TUitslagen::ZetLeerling(const TLeerling& leerling)
{
    leerling_ = { leerling.Naam.simplified(), leerling.Klas.simplified() };
    if (LeerlingGewijzigd)
        LeerlingGewijzigd();
}

void TUitslagen::NaTest(QWidget* ouder) { toonBladen(ouder); }

void TUitslagen::toonBladen(QWidget* ouder)
{
    for (const qint64 id : std::exchange(bladen_, {}))
        ToonBlad(ouder, id);
}

void TUitslagen::ToonBlad(QWidget* ouder, qint64 sessieId)
{
    std::optional<TSessieUitslag> u = opslag_.Uitslag(sessieId);
    if (!u) {
        showMessage(ouder, MessageKind::Error, QStringLiteral("Deze uitslag kan niet worden gelezen."));
        return;
    }
    auto* blad = new TUitslagBlad(*this, std::move(*u), Schaal, ouder);
    blad_ = blad;
    ToonVenster(blad);
}

void TUitslagen::ToonGeschiedenis(QWidget* ouder)
{
    if (!opslag_.Open()) {
        showMessage(
            ouder, MessageKind::Warning, QStringLiteral("Er worden deze keer geen uitslagen bewaard."));
        return;
    }
    if (!DocentToegang(ouder))
        return;
    auto* g = new TGeschiedenis(*this, Schaal, ouder);
    geschiedenis_ = g;
    ToonVenster(g);
}

bool TUitslagen::DocentToegang(QWidget* ouder)
{
    switch (docentcode_.Staat()) {
    case TCodeStaat::Ingesteld:
        return Vragen.Docentcode(ouder, docentcode_, TCodeVraag::Vragen, Schaal) == TCodeAntwoord::Geopend;
    case TCodeStaat::NietIngesteld: {
        const TCodeAntwoord a = Vragen.Docentcode(ouder, docentcode_, TCodeVraag::Aanbieden, Schaal);
        return a == TCodeAntwoord::Ingesteld || a == TCodeAntwoord::Later || a == TCodeAntwoord::Nooit;
    }
    case TCodeStaat::NooitVragen:
        return true;
    case TCodeStaat::Onleesbaar:
        break;
    }
    // Whether a code guards the results cannot be read: they stay closed.
    showMessage(ouder, MessageKind::Error, QStringLiteral("De uitslagen kunnen nu niet worden geopend."),
        opslag_.Fout());
    return false;
}

void TUitslagen::WijzigDocentcode(QWidget* ouder)
{
    Vragen.Docentcode(ouder, docentcode_, TCodeVraag::Wijzigen, Schaal);
}

void TUitslagen::SluitDocentvensters()
{
    // A sheet opened from the history is its child and goes with it.
    if (geschiedenis_)
        geschiedenis_->close();
}

bool TUitslagen::WijzigNaam(qint64 sessieId, const TLeerling& leerling)
{
    const TLeerling l { leerling.Naam.simplified(), leerling.Klas.simplified() };
    if (!opslag_.WijzigNaam(sessieId, l.Naam, l.Klas))
        return false;
    if (std::find(eigenSessies_.begin(), eigenSessies_.end(), sessieId) != eigenSessies_.end())
        ZetLeerling(l);
    if (geschiedenis_)
        geschiedenis_->Laad();
    return true;
}

void TUitslagen::SessieBegint(const TSessieVerslag& v)
{
    sessie_ = {};
    sessie_.Naam = leerling_.Naam;
    sessie_.Klas = leerling_.Klas;
    sessie_.Onderwerp = v.Onderwerp;
    sessie_.Modus = v.Modus;
    sessie_.Niveau = v.Niveau;
    sessie_.NiveauNaam = v.NiveauNaam;
    sessie_.Begin = v.Begin;
    scherm_ = v.Scherm;
    sessieId_ = 0;
    sessieLoopt_ = true;
    wachtend_.clear();
}

void TUitslagen::OpgaveGesteld(const TItemVerslag& item)
{
    if (!sessieLoopt_ || !opslag_.Open())
        return;
    figuurSleutel_ = item.Figuur.cacheKey();
    figuurPng_ = TUitslagOpslag::FiguurPng(item.Figuur);
}

void TUitslagen::schrijfWachtend()
{
    while (!wachtend_.empty()) {
        const TItemVerslag& item = wachtend_.front();
        const bool voorbereid = !item.Figuur.isNull() && item.Figuur.cacheKey() == figuurSleutel_;
        const std::optional<qint64> id
            = opslag_.BewaarItem(sessieId_, sessie_, item, voorbereid ? &figuurPng_ : nullptr);
        if (!id)
            return;
        if (sessieId_ == 0) {
            sessieId_ = *id;
            eigenSessies_.push_back(sessieId_);
        }
        wachtend_.erase(wachtend_.begin());
    }
}

void TUitslagen::ItemGeboekt(const TItemVerslag& item)
{
    if (!sessieLoopt_ || !opslag_.Open())
        return;
    // An item whose write failed (another program held the file too long) goes first.
    wachtend_.push_back(item);
    schrijfWachtend();
}

void TUitslagen::SessieEindigt()
{
    if (!sessieLoopt_)
        return;
    sessieLoopt_ = false;
    if (!opslag_.Open())
        return;
    schrijfWachtend();
    if (!wachtend_.empty()) {
        showMessage(nullptr, MessageKind::Warning,
            QStringLiteral("Niet alle uitslagen van deze sessie zijn bewaard."),
            QStringLiteral("%1 item(s) konden niet worden geschreven (%2).")
                .arg(wachtend_.size())
                .arg(opslag_.Fout()));
        wachtend_.clear();
    }
    if (sessieId_ == 0)
        return;
    opslag_.BewaarEinde(sessieId_, QDateTime::currentDateTime());
    if (sessie_.Modus != TSessieModus::Test)
        return;
    // The sheet opens once the screen has gone back to its theme selection. A session ended by
    // a change of level is followed at once by the next one: its sheet waits for the test's end.
    bladen_.push_back(sessieId_);
    QTimer::singleShot(0, &wacht_, [this] {
        if (!sessieLoopt_ && scherm_ && scherm_->isVisible())
            toonBladen(scherm_);
    });
}

} // namespace tessar
