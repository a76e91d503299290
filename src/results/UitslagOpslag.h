#pragma once

#include "session/ItemVerslag.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <map>
#include <optional>
#include <vector>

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
    int Maximum = 0; // the points had every item been right at the first attempt

    int Tweede() const { return Goed - Eerste; }
    int Fout() const { return Items - Goed; }
};

// A session with its items, for the results sheet.
struct TSessieUitslag {
    TSessieRij Sessie;
    std::vector<TItemVerslag> Items;
};

// The results database: one SQLite file, written one transaction per booked item. A file that
// cannot be used is moved aside (with a message, Melding, saying where it went) and a new one is
// made; where even that fails, the store stays closed and the program goes on without it.
class TUitslagOpslag {
public:
    // The version of the tables this program writes (kept in PRAGMA user_version).
    static constexpr int kSchemaVersie = 5;

    explicit TUitslagOpslag(const QString& pad);
    ~TUitslagOpslag();
    TUitslagOpslag(const TUitslagOpslag&) = delete;
    TUitslagOpslag& operator=(const TUitslagOpslag&) = delete;

    // The default file: tessar-uitslagen.sqlite in the user's application data folder.
    static QString StandaardPad();

    bool Open() const { return open_; }
    const QString& Pad() const { return pad_; }
    // The connection's name (Qt SQL), for the units that read and write the file's tables.
    QString Verbinding() const { return verbinding_; }
    // Where an unusable file was moved at opening (empty when nothing was moved).
    QString OpzijGezet() const { return opzij_; }
    // The last error, for reports.
    QString Fout() const { return fout_; }
    // What happened at opening when the file could not be used as it was (empty otherwise).
    const TMelding& Melding() const { return melding_; }

    // Writes one finished item, its attempts and the session's new totals in one transaction;
    // the session's row is made with its first item (sessieId 0), and its id returned.
    // `figuurPng` is the item's figure already encoded (FiguurPng), when it was prepared.
    std::optional<qint64> BewaarItem(qint64 sessieId, const TSessieRij& sessie, const TItemVerslag& item,
        const QByteArray* figuurPng = nullptr);
    // A figure as the store keeps it (PNG).
    static QByteArray FiguurPng(const QImage& figuur);
    bool BewaarEinde(qint64 sessieId, const QDateTime& einde);
    bool WijzigNaam(qint64 sessieId, const QString& naam, const QString& klas);
    bool Verwijder(qint64 sessieId);

    // The settings kept with the results, so that they follow the file: every value by its
    // name. Nothing when they cannot be read.
    std::optional<std::map<QString, QString>> Instellingen() const;
    // Sets settings (a value) and removes them (nothing), all in one transaction.
    bool ZetInstellingen(const std::vector<std::pair<QString, std::optional<QString>>>& waarden);

    // All sessions, newest first.
    std::vector<TSessieRij> Sessies() const;
    // `aantal` sessions from place `vanaf` on, newest first, of those meeting the condition
    // `waar` (SQL over the session table's columns, its values bound from `waarden`; empty:
    // all sessions).
    std::vector<TSessieRij> Sessies(
        const QString& waar, const QVariantList& waarden, int vanaf, int aantal) const;
    // How many sessions meet the condition.
    int TelSessies(const QString& waar, const QVariantList& waarden) const;
    std::optional<TSessieUitslag> Uitslag(qint64 sessieId) const;
    // A number that changes whenever another connection (another copy of the program) has
    // committed a change to the file since the last call.
    qint64 DataVersie() const;

private:
    enum class Poging { Gelukt, Onbruikbaar, Nieuwer };
    Poging probeer(QString& waarom);
    bool migreer(int van);
    void sluit();
    bool exec(const QString& sql);

    QString pad_;
    QString verbinding_;
    QString opzij_;
    mutable QString fout_;
    TMelding melding_;
    bool open_ = false;
};

} // namespace tessar
