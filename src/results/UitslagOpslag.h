#pragma once

#include "results/BezigMerk.h"
#include "results/OpslagFout.h"
#include "session/ItemVerslag.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QSqlQuery;

namespace tessar {

// What the user must hear about the opening of the file: a message and its details.
struct TMelding {
    QString Tekst;
    QString Uitleg;
};

// A session as the results keep it: who, what, when and the totals.
struct TSessieRij {
    qint64 Id = 0;
    QString Naam; // empty: no name given
    QString Klas;
    QDateTime Begin; // as kept (UTC); shown in local time
    QDateTime Einde; // invalid while the session runs, or when the program was stopped
    QString Onderwerp;
    TSessieModus Modus = TSessieModus::Oefenen;
    int Niveau = 1;
    QString NiveauNaam;
    int Items = 0;
    int Goed = 0; // right, at the first or the second attempt
    int Eerste = 0; // right at the first attempt
    int Punten = 0;
    bool Bezig = false; // a copy of the program runs it now: it cannot be deleted
    int Maximum = 0; // the points had every item been right at the first attempt

    int Tweede() const { return Goed - Eerste; }
    int Fout() const { return Items - Goed; }
};

// A name or class as kept: control characters (a pasted NUL, a tab, a line break) become
// blanks, and blanks are simplified.
QString ZonderStuurtekens(const QString& tekst);

// A session with its items, for the results sheet.
struct TSessieUitslag {
    TSessieRij Sessie;
    std::vector<TItemVerslag> Items;
};

// The results database: one SQLite file, written one transaction per booked item. Only a file
// that is no database or is damaged is moved aside (with a message, Melding, saying where it
// went) and a new one made. A passing problem (another program holding the file, a full disk,
// an I/O error) leaves the file where it is: the store is closed for now and tried again
// later (Later, Herprobeer). A file of an unknown version, a read-only file or a data folder
// that is no absolute path closes the store for the run; the program goes on without it.
class TUitslagOpslag {
public:
    // The version of the tables this program writes (kept in PRAGMA user_version).
    static constexpr int kSchemaVersie = 6;

    explicit TUitslagOpslag(const QString& pad);
    ~TUitslagOpslag();
    TUitslagOpslag(const TUitslagOpslag&) = delete;
    TUitslagOpslag& operator=(const TUitslagOpslag&) = delete;

    // The default file: tessar-uitslagen.sqlite in the user's application data folder; empty
    // when there is no absolute data folder (`waarom` says why).
    static QString StandaardPad(QString* waarom = nullptr);

    const QString& Pad() const { return pad_; }
    bool Open() const { return toestand_ == Toestand::Open; }
    // Closed by a passing problem: items wait in memory and Herprobeer opens the file later.
    bool Later() const { return toestand_ == Toestand::Later; }
    // Tries to open a store that is Later, without waiting long; true when it is open.
    bool Herprobeer();
    // Where an unusable file was moved (empty when nothing was moved).
    QString OpzijGezet() const { return opzij_; }
    // The last error, for reports.
    QString Fout() const { return fout_.Technisch; }
    const TOpslagFout& LaatsteFout() const { return fout_; }
    // What the user must hear: about the opening, or the last file moved aside while running.
    const TMelding& Melding() const { return melding_; }
    // Counts the messages so far, so that each is told once.
    int Meldingen() const { return meldingen_; }
    // "wal" on a local disk, "delete" (the rollback journal) on a network file system.
    QString JournaalModus() const { return journaal_; }
    // The connection's name (Qt SQL), for the units that read and write the file's tables.
    QString Verbinding() const { return verbinding_; }

    // Writes one finished item, its attempts and the session's new totals in one transaction;
    // the session's row is made with its first item (sessieId 0), and its id returned. When the
    // row has gone (deleted from another copy) a new row is made: the returned id differs.
    // `figuurPng` is the item's figure already encoded (FiguurPng), when it was prepared.
    std::optional<qint64> BewaarItem(qint64 sessieId, const TSessieRij& sessie, const TItemVerslag& item,
        const QByteArray* figuurPng = nullptr);
    // A figure as the store keeps it (PNG).
    static QByteArray FiguurPng(const QImage& figuur);
    // The session has ended: its end time is kept and it is no longer running.
    bool BewaarEinde(qint64 sessieId, const QDateTime& einde);
    bool WijzigNaam(qint64 sessieId, const QString& naam, const QString& klas);
    // Deletes a session with its items; a running session is refused (LaatsteFout says so).
    bool Verwijder(qint64 sessieId);
    // Whether a copy of the program runs the session now.
    bool Bezig(qint64 sessieId) const { return merken_.Bezig(sessieId); }

    // The settings kept with the results, so that they follow the file: every value by its
    // name. Nothing when they cannot be read.
    std::optional<std::map<QString, QString>> Instellingen();
    // Sets settings (a value) and removes them (nothing), all in one transaction.
    bool ZetInstellingen(const std::vector<std::pair<QString, std::optional<QString>>>& waarden);

    // All sessions, newest first. When reading fails halfway the rows read so far come back
    // and Volledig() is false until the next read that succeeds.
    std::vector<TSessieRij> Sessies();
    bool Volledig() const { return volledig_; }
    std::optional<TSessieUitslag> Uitslag(qint64 sessieId);
    // `aantal` sessions from place `vanaf` on, newest first, of those meeting the condition
    // `waar` (SQL over the session table's columns, its values bound from `waarden`; empty:
    // all sessions).
    std::vector<TSessieRij> Sessies(
        const QString& waar, const QVariantList& waarden, int vanaf, int aantal) const;
    // How many sessions meet the condition.
    int TelSessies(const QString& waar, const QVariantList& waarden) const;
    // A number that changes whenever another connection (another copy of the program) has
    // committed a change to the file since the last call.
    qint64 DataVersie() const;

private:
    enum class Toestand { Open, Later, Dicht };
    enum class Poging { Gelukt, Later, Onbruikbaar, Onbekend, Dicht };
    void openen(int wachtMs);
    Poging probeer(int wachtMs);
    Poging migreer();
    bool zelfdeBestand() const;
    // Open, or opened again now; false when nothing can be written.
    bool schrijfbaar();
    // Runs `werk` inside BEGIN IMMEDIATE ... COMMIT, rolling back when it fails.
    bool transactie(const std::function<bool(QSqlQuery&)>& werk);
    // Writes an item (and its session's row when `id` is 0 or the row is gone) inside a
    // transaction; `merk` marks a new row as running in this program.
    bool schrijfItem(QSqlQuery& q, qint64& id, const TSessieRij& s, const TItemVerslag& item,
        const QByteArray& figuur, bool merk);
    // Items that a program which stopped left waiting beside the file.
    void herstelWezen();
    // After a failed write: a damaged file is moved aside, a file that another copy moved is
    // opened again.
    void naFout();
    void meld(const QString& tekst, const QString& uitleg);
    void sluit();
    bool exec(const QString& sql);
    bool fout(const QSqlQuery& q) const;

    QString pad_;
    QString verbinding_;
    QString opzij_;
    QString journaal_;
    mutable TOpslagFout fout_;
    mutable bool volledig_ = true;
    TMelding melding_;
    int meldingen_ = 0;
    int versie_ = 0;
    Toestand toestand_ = Toestand::Dicht;
    unsigned long long inode_ = 0;
    mutable TBezigMerken merken_;
};

} // namespace tessar
