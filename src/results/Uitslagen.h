#pragma once

#include "results/UitslagOpslag.h"
#include "results/WachtBestand.h"
#include "session/ItemVerslag.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace tessar {

class TUitslagBlad;
class TGeschiedenis;

// The pupil the results are kept for.
struct TLeerling {
    QString Naam;
    QString Klas;
};

// Every question the results unit puts to the user goes through here, so tests answer them
// without a dialog blocking the run. The defaults show the real dialogs.
struct TUitslagVragen {
    // The pupil's name and class (the dialog's fonts scaled by `schaal`); nothing when the
    // dialog is cancelled.
    std::function<std::optional<TLeerling>(QWidget* ouder, const TLeerling& huidig, double schaal)> VraagNaam;
    // A yes/no question (deleting a session).
    std::function<bool(QWidget* ouder, const QString& vraag)> Bevestig;
    // A file to save to, proposing `voorstel`; empty when cancelled.
    std::function<QString(
        QWidget* ouder, const QString& titel, const QString& voorstel, const QString& filter)>
        KiesBestand;
    // The print dialog for `printer`; false when cancelled.
    std::function<bool(QWidget* ouder, QPrinter& printer)> KiesPrinter;

    static TUitslagVragen Dialogen();
};

// The results of the program's run: receives the sessions' reports and writes them to the
// store, keeps the pupil's name for the run, and opens the results sheet and the history.
class TUitslagen : public TVerslaggever {
public:
    // Opens (or makes) the store at `pad`.
    explicit TUitslagen(const QString& pad, TUitslagVragen vragen = TUitslagVragen::Dialogen());
    ~TUitslagen() override;
    TUitslagen(const TUitslagen&) = delete;
    TUitslagen& operator=(const TUitslagen&) = delete;

    TUitslagOpslag& Opslag() { return opslag_; }
    TUitslagVragen Vragen;
    // The screens' scale: the results windows size their fonts by it.
    double Schaal = 1.0;

    const TLeerling& Leerling() const { return leerling_; }
    void ZetLeerling(const TLeerling& leerling) { leerling_ = leerling; }

    // Tells the user, once, what happened to a results file that could not be used.
    void MeldOpening(QWidget* ouder);
    // Items that wait to be written (the file was held, the disk full): they are tried again
    // every few seconds while the program runs.
    int Wachtend() const;
    // Before a test starts: the first time in the run, the pupil is asked for a name.
    void VoorTest(QWidget* ouder);
    // After a test screen has closed: the sheets of its test sessions not shown yet. A test's
    // sheet normally opens over the test screen as soon as the session ends (Einde).
    void NaTest(QWidget* ouder);
    // The history of all kept sessions.
    void ToonGeschiedenis(QWidget* ouder);
    // The sheet of one kept session.
    void ToonBlad(QWidget* ouder, qint64 sessieId);

    // The open windows (tests work them).
    TUitslagBlad* Blad() const;
    TGeschiedenis* Geschiedenis() const;

    // A new name for a kept session; the name of the run follows when it is this run's session.
    bool WijzigNaam(qint64 sessieId, const TLeerling& leerling);

    // TVerslaggever
    void SessieBegint(const TSessieVerslag& sessie) override;
    void OpgaveGesteld(const TItemVerslag& item) override;
    void ItemGeboekt(const TItemVerslag& item) override;
    void SessieEindigt() override;

private:
    // A session's items still to be written, with what its row needs.
    struct TWachtrij {
        TSessieRij Sessie;
        qint64 Id = 0; // 0 until its row is made
        std::vector<TItemVerslag> Items;
        size_t Vastgelegd = 0; // the first items, kept in the waiting file as well
        bool EindeWacht = false;
    };

    TUitslagOpslag opslag_;
    TWachtBestand wachtBestand_;
    TLeerling leerling_;
    bool naamGevraagd_ = false;
    int gemeld_ = 0; // the store's messages told so far
    bool schrijfFoutGemeld_ = false;
    TWachtrij sessie_;
    bool sessieLoopt_ = false;
    std::vector<TWachtrij> achterstand_; // ended sessions whose items still wait
    std::vector<qint64> bladen_; // finished test sessions whose sheets are due
    QPointer<QWidget> scherm_; // the screen of the running (or last) session
    QObject wacht_; // the context of the sheets' delayed showing: gone with this object
    void toonBladen(QWidget* ouder);
    std::vector<qint64> eigenSessies_; // sessions of this run: their name follows the run's
    QTimer herhaal_;
    // The figure of the question on show, encoded while the pupil works on it.
    qint64 figuurSleutel_ = 0;
    QByteArray figuurPng_;
    bool schrijf(TWachtrij& w);
    void schrijfAlles();
    // Items that could not be written go into the waiting file before the pupil sees the
    // feedback; it goes when nothing waits any more.
    void legVast();
    void naSchrijven(QWidget* ouder);
    void meldNieuw(QWidget* ouder);
    bool bruikbaar() const { return opslag_.Open() || opslag_.Later(); }
    QPointer<TUitslagBlad> blad_;
    QPointer<TGeschiedenis> geschiedenis_;
};

} // namespace tessar
