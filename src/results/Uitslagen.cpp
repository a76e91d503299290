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

// How often items that could not be written are tried again.
constexpr int kHerhaalMs = 2000;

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
            return TLeerling { ZonderStuurtekens(d.NaamVeld->text()), ZonderStuurtekens(d.KlasVeld->text()) };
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
    , wachtBestand_(opslag_.Pad())
{
    herhaal_.setInterval(kHerhaalMs);
    herhaal_.callOnTimeout([this] {
        schrijfAlles();
        naSchrijven(nullptr);
    });
}

TUitslagen::~TUitslagen()
{
    // A last try for what still waits; what still waits then stays in the waiting file.
    schrijfAlles();
    legVast();
    delete blad_.data();
    delete geschiedenis_.data();
}

TUitslagBlad* TUitslagen::Blad() const { return blad_.data(); }

TGeschiedenis* TUitslagen::Geschiedenis() const { return geschiedenis_.data(); }

void TUitslagen::MeldOpening(QWidget* ouder) { meldNieuw(ouder); }

void TUitslagen::meldNieuw(QWidget* ouder)
{
    if (opslag_.Meldingen() <= gemeld_)
        return;
    gemeld_ = opslag_.Meldingen();
    const TMelding& m = opslag_.Melding();
    showMessage(ouder, MessageKind::Warning, m.Tekst, m.Uitleg);
}

int TUitslagen::Wachtend() const
{
    size_t n = sessie_.Items.size();
    for (const TWachtrij& w : achterstand_)
        n += w.Items.size();
    return int(n);
}

bool TUitslagen::VoorTest(QWidget* ouder)
{
    // Without a store there is nothing to keep a name for.
    return !bruikbaar() || vraag(Vragen.VraagNaam, ouder);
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
    leerling_ = { ZonderStuurtekens(leerling.Naam), ZonderStuurtekens(leerling.Klas) };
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
    if (!opslag_.Open() && !opslag_.Herprobeer()) {
        const TMelding& m = opslag_.Melding();
        showMessage(ouder, MessageKind::Warning,
            QStringLiteral("Er worden deze keer geen uitslagen bewaard."),
            m.Tekst.isEmpty() ? QString() : m.Tekst + QLatin1Char(' ') + m.Uitleg);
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
    const TLeerling l { ZonderStuurtekens(leerling.Naam), ZonderStuurtekens(leerling.Klas) };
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
    if (!sessie_.Items.empty() || sessie_.EindeWacht)
        achterstand_.push_back(std::move(sessie_));
    sessie_ = {};
    sessie_.Sessie.Naam = leerling_.Naam;
    sessie_.Sessie.Klas = leerling_.Klas;
    sessie_.Sessie.Onderwerp = v.Onderwerp;
    sessie_.Sessie.Modus = v.Modus;
    sessie_.Sessie.Niveau = v.Niveau;
    sessie_.Sessie.NiveauNaam = v.NiveauNaam;
    sessie_.Sessie.Begin = v.Begin;
    scherm_ = v.Scherm;
    sessieLoopt_ = true;
}

void TUitslagen::OpgaveGesteld(const TItemVerslag& item)
{
    if (!sessieLoopt_ || !bruikbaar())
        return;
    figuurSleutel_ = item.Figuur.cacheKey();
    figuurPng_ = TUitslagOpslag::FiguurPng(item.Figuur);
}

bool TUitslagen::schrijf(TWachtrij& w)
{
    while (!w.Items.empty()) {
        const TItemVerslag& item = w.Items.front();
        const bool voorbereid = !item.Figuur.isNull() && item.Figuur.cacheKey() == figuurSleutel_;
        const std::optional<qint64> id
            = opslag_.BewaarItem(w.Id, w.Sessie, item, voorbereid ? &figuurPng_ : nullptr);
        if (!id)
            return false;
        // A new row: the first item, or the old row was deleted meanwhile.
        if (*id != w.Id) {
            w.Id = *id;
            eigenSessies_.push_back(w.Id);
        }
        w.Items.erase(w.Items.begin());
        if (w.Vastgelegd > 0)
            --w.Vastgelegd;
    }
    if (w.EindeWacht && w.Id != 0 && !opslag_.BewaarEinde(w.Id, w.Sessie.Einde))
        return false;
    w.EindeWacht = false;
    return true;
}

void TUitslagen::schrijfAlles()
{
    if (!bruikbaar())
        return;
    while (!achterstand_.empty() && schrijf(achterstand_.front()))
        achterstand_.erase(achterstand_.begin());
    if (achterstand_.empty())
        schrijf(sessie_);
}

void TUitslagen::legVast()
{
    if (Wachtend() == 0) {
        wachtBestand_.Leeg();
        return;
    }
    const auto leg = [this](TWachtrij& w) {
        for (; w.Vastgelegd < w.Items.size(); ++w.Vastgelegd) {
            const TItemVerslag& item = w.Items[w.Vastgelegd];
            const bool voorbereid = !item.Figuur.isNull() && item.Figuur.cacheKey() == figuurSleutel_;
            if (!wachtBestand_.Voeg({ w.Sessie, w.Id, item,
                    voorbereid ? figuurPng_ : TUitslagOpslag::FiguurPng(item.Figuur) }))
                return false;
        }
        return true;
    };
    for (TWachtrij& w : achterstand_)
        if (!leg(w))
            return;
    leg(sessie_);
}

void TUitslagen::naSchrijven(QWidget* ouder)
{
    legVast();
    // A file found damaged and moved aside while in use.
    meldNieuw(ouder);
    const bool wacht = Wachtend() > 0 || sessie_.EindeWacht || !achterstand_.empty();
    if (!wacht) {
        herhaal_.stop();
        schrijfFoutGemeld_ = false;
        return;
    }
    if (!herhaal_.isActive())
        herhaal_.start();
    // A held file is usually free again in a moment; a full disk or a failing one is told at once.
    const TOpslagFout& f = opslag_.LaatsteFout();
    if (!schrijfFoutGemeld_ && (f.Soort != TFoutSoort::Bezet || !sessieLoopt_)) {
        schrijfFoutGemeld_ = true;
        showMessage(ouder, MessageKind::Warning,
            QStringLiteral("De uitslagen kunnen nu niet worden bewaard: %1. Het programma houdt ze vast en "
                           "probeert het steeds opnieuw zolang het open is.")
                .arg(f.Omschrijving()),
            f.Detail(opslag_.Pad()));
    }
}

void TUitslagen::ItemGeboekt(const TItemVerslag& item)
{
    if (!sessieLoopt_ || !bruikbaar())
        return;
    // While items wait (the file is held, the disk full) a new one joins them without a try of
    // its own: the pupil's feedback never waits twice; the retry writes them in order.
    const bool wachtAl = Wachtend() > 0;
    sessie_.Items.push_back(item);
    if (!wachtAl)
        schrijfAlles();
    naSchrijven(nullptr);
}

void TUitslagen::SessieEindigt()
{
    if (!sessieLoopt_)
        return;
    sessieLoopt_ = false;
    if (!bruikbaar())
        return;
    sessie_.Sessie.Einde = QDateTime::currentDateTime();
    sessie_.EindeWacht = true;
    schrijfAlles();
    naSchrijven(nullptr);
    if (sessie_.Id == 0 || sessie_.Sessie.Modus != TSessieModus::Test)
        return;
    // The sheet opens once the screen has gone back to its theme selection. A session ended by
    // a change of level is followed at once by the next one: its sheet waits for the test's end.
    bladen_.push_back(sessie_.Id);
    QTimer::singleShot(0, &wacht_, [this] {
        if (!sessieLoopt_ && scherm_ && scherm_->isVisible())
            toonBladen(scherm_);
    });
}

} // namespace tessar
