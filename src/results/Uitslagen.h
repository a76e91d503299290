#pragma once

#include "results/Docentcode.h"
#include "results/DocentcodeDialoog.h"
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
    // The same for the next pupil at the computer ("Andere leerling" in the menu).
    std::function<std::optional<TLeerling>(QWidget* ouder, const TLeerling& huidig, double schaal)>
        VraagLeerling;
    // A yes/no question (deleting a session).
    std::function<bool(QWidget* ouder, const QString& vraag)> Bevestig;
    // A file to save to, proposing `voorstel`; empty when cancelled.
    std::function<QString(
        QWidget* ouder, const QString& titel, const QString& voorstel, const QString& filter)>
        KiesBestand;
    // The print dialog for `printer`; false when cancelled.
    std::function<bool(QWidget* ouder, QPrinter& printer)> KiesPrinter;
    // The teacher's code: set it, give it, change it (the dialog does the work itself).
    std::function<TCodeAntwoord(QWidget* ouder, TDocentcode& code, TCodeVraag vraag, double schaal)>
        Docentcode;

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
    TDocentcode& Docentcode() { return docentcode_; }
    TUitslagVragen Vragen;
    // The screens' scale: the results windows size their fonts by it.
    double Schaal = 1.0;

    const TLeerling& Leerling() const { return leerling_; }
    void ZetLeerling(const TLeerling& leerling);
    // Runs whenever the pupil of the run changes (the menu shows who it is).
    std::function<void()> LeerlingGewijzigd;

    // Tells the user, once, what happened to a results file that could not be used.
    void MeldOpening(QWidget* ouder);
    // Items that wait to be written (the file was held, the disk full): they are tried again
    // every few seconds while the program runs.
    int Wachtend() const;
    // Before a test starts: the pupil is asked for a name, the last one given proposed. False
    // when the question is cancelled: the test does not start.
    bool VoorTest(QWidget* ouder);
    // "Andere leerling": asks who works with the program from now on (practice too); false
    // when cancelled.
    bool AndereLeerling(QWidget* ouder);
    // After a test screen has closed: the sheets of its test sessions not shown yet. A test's
    // sheet normally opens over the test screen as soon as the session ends (Einde).
    void NaTest(QWidget* ouder);
    // The history of all kept sessions, once the teacher's code has been given (or, when none
    // is set, after the offer to set one).
    void ToonGeschiedenis(QWidget* ouder);
    // The teacher's code asked (or, when none is set, offered); true when the teacher may go on.
    // The history asks it once per opening; a teacher's tool reached from elsewhere asks it too.
    bool DocentToegang(QWidget* ouder);
    // "Docentcode wijzigen": the old code and a new one; a new one only where none is set.
    void WijzigDocentcode(QWidget* ouder);
    // Closes the history (and what was opened from it): the program goes back to a pupil.
    void SluitDocentvensters();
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

    bool docentToegang(QWidget* ouder);

    TUitslagOpslag opslag_;
    TWachtBestand wachtBestand_;
    TDocentcode docentcode_ { opslag_ };
    TLeerling leerling_;
    int gemeld_ = 0; // the store's messages told so far
    bool schrijfFoutGemeld_ = false;
    TWachtrij sessie_;
    bool sessieLoopt_ = false;
    std::vector<TWachtrij> achterstand_; // ended sessions whose items still wait
    std::vector<qint64> bladen_; // finished test sessions whose sheets are due
    QPointer<QWidget> scherm_; // the screen of the running (or last) session
    QObject wacht_; // the context of the sheets' delayed showing: gone with this object
    void toonBladen(QWidget* ouder);
    bool vraag(const decltype(TUitslagVragen::VraagNaam)& vraag, QWidget* ouder);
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
