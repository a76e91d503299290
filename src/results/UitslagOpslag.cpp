/*
 * Keeps the results of sessions, their items and each attempt in one SQLite file, together with
 * the program's settings. Opening tries the file, sorts a failure into try later, stay closed,
 * unknown version or unusable, and puts an unusable file aside before making a new one. The public
 * methods that write, and most that read, first pass through schrijfbaar(), which reopens the file
 * when needed; a failed statement goes through fout() and usually naFout(), which decides whether
 * to reopen. Items are written in one transaction with their attempts and the session's totals, so
 * the counters always match the rows added here. The marks in merken_ tell a session still running
 * from one that merely has no end time.
 */
#include "results/UitslagOpslag.h"

#include "results/DataMap.h"
#include "results/ItemJson.h"
#include "results/SnelleQuery.h"
#include "results/Tijden.h"
#include "results/WachtBestand.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <map>

#include <sys/stat.h>

namespace tessar {

namespace {

// How long opening waits for another program's write.
constexpr int kWachtMs = 5000;
// How long a booking waits: the pupil's feedback waits for it, so a held file must not freeze
// the screen; an item not written stays in memory and is written later.
constexpr int kBoekWachtMs = 150;
// Qt's PNG writer compresses less as this number rises; PNG is lossless, so the pixels stay the
// same and only size and speed change.
constexpr int kPngKwaliteit = 80;

// One step per schema version: step i brings a file from version i to version i + 1.
const std::vector<std::vector<const char*>>& Migraties()
{
    // The list is append-only: a file that has passed a step never runs it again, so a change to
    // an old step would reach new files only. The number of steps has to equal kSchemaVersie,
    // because migreer() runs to the end of the list and then takes the file to be at that version.
    static const std::vector<std::vector<const char*>> stappen {
        {
            "CREATE TABLE sessie ("
            " id INTEGER PRIMARY KEY,"
            " naam TEXT NOT NULL DEFAULT '',"
            " klas TEXT NOT NULL DEFAULT '',"
            " onderwerp TEXT NOT NULL,"
            " modus TEXT NOT NULL CHECK (modus IN ('oefenen', 'test')),"
            " niveau INTEGER NOT NULL,"
            " niveau_naam TEXT NOT NULL DEFAULT '',"
            " begin TEXT NOT NULL,"
            " einde TEXT,"
            " items INTEGER NOT NULL DEFAULT 0,"
            " goed INTEGER NOT NULL DEFAULT 0,"
            " punten INTEGER NOT NULL DEFAULT 0)",
            "CREATE INDEX sessie_begin ON sessie (begin)",
            "CREATE TABLE item ("
            " id INTEGER PRIMARY KEY,"
            " sessie_id INTEGER NOT NULL REFERENCES sessie (id) ON DELETE CASCADE,"
            " volgnummer INTEGER NOT NULL,"
            " thema INTEGER NOT NULL,"
            " thema_naam TEXT NOT NULL DEFAULT '',"
            " opgave TEXT NOT NULL,"
            " figuur BLOB,"
            " goed INTEGER NOT NULL,"
            " punten INTEGER NOT NULL,"
            " duur_ms INTEGER NOT NULL,"
            " geboekt TEXT NOT NULL)",
            "CREATE INDEX item_sessie ON item (sessie_id, volgnummer)",
            "CREATE TABLE poging ("
            " item_id INTEGER NOT NULL REFERENCES item (id) ON DELETE CASCADE,"
            " nummer INTEGER NOT NULL,"
            " invoer TEXT NOT NULL,"
            " goed INTEGER NOT NULL,"
            " duur_ms INTEGER NOT NULL,"
            " PRIMARY KEY (item_id, nummer))",
        },
        {
            "CREATE TABLE instelling (naam TEXT PRIMARY KEY, waarde TEXT NOT NULL)",
        },
        {
            // Every session carries an id of its own across computers, so that a results file
            // read in twice adds nothing; a row made without one gets one.
            "ALTER TABLE sessie ADD COLUMN uid TEXT",
            "UPDATE sessie SET uid = lower(hex(randomblob(16)))",
            "CREATE UNIQUE INDEX sessie_uid ON sessie (uid)",
            "CREATE TRIGGER sessie_uid_nieuw AFTER INSERT ON sessie WHEN NEW.uid IS NULL BEGIN"
            " UPDATE sessie SET uid = lower(hex(randomblob(16))) WHERE id = NEW.id; END",
            // The name as the history's filter compares it (ZoekVorm), filled in by the
            // program before it filters; a changed name is filled in again.
            "ALTER TABLE sessie ADD COLUMN zoeknaam TEXT",
            "CREATE INDEX sessie_zonder_zoeknaam ON sessie (id) WHERE zoeknaam IS NULL",
            "CREATE TRIGGER sessie_naam_gewijzigd AFTER UPDATE OF naam ON sessie BEGIN"
            " UPDATE sessie SET zoeknaam = NULL WHERE id = NEW.id; END",
            // The history's list of classes and the overview of a class.
            "CREATE INDEX sessie_klas ON sessie (klas, onderwerp, begin)",
        },
        {
            // Items right at the first attempt, and the points out of their maximum.
            "ALTER TABLE sessie ADD COLUMN eerste INTEGER NOT NULL DEFAULT 0",
            "ALTER TABLE sessie ADD COLUMN maximum INTEGER NOT NULL DEFAULT 0",
            "ALTER TABLE item ADD COLUMN maximum INTEGER NOT NULL DEFAULT 0",
            // Kept items: a right first attempt gives 2 points per level.
            "UPDATE item SET maximum = 2 * (SELECT niveau FROM sessie WHERE sessie.id = item.sessie_id)",
            "UPDATE sessie SET maximum = (SELECT coalesce(sum(maximum), 0) FROM item"
            " WHERE item.sessie_id = sessie.id),"
            " eerste = (SELECT count(*) FROM item WHERE item.sessie_id = sessie.id AND item.goed = 1"
            " AND NOT EXISTS (SELECT 1 FROM poging WHERE poging.item_id = item.id AND poging.nummer = 2))",
        },
        {
            // The question as the item tells it (lines) and its right answer; empty for the
            // items kept before, whose question is rebuilt from the board's texts.
            "ALTER TABLE item ADD COLUMN vraag TEXT NOT NULL DEFAULT ''",
            "ALTER TABLE item ADD COLUMN antwoord TEXT NOT NULL DEFAULT ''",
        },
        {
            // The named mistakes of each attempt ("teken van a; p en 1/p"); empty where none was
            // recognised, and for the attempts kept before.
            "ALTER TABLE poging ADD COLUMN fout TEXT NOT NULL DEFAULT ''",
        },
    };
    // The reference stays valid, since the list is a static built once at the first call.
    return stappen;
}

// Text columns are NOT NULL: a text never given is stored empty.
QString NietNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace

// Control characters become spaces before simplified() trims the ends and joins runs of white
// space. Removing them outright would glue words together: "Jan", a tab, "de", a bell, "Wit" gives
// "Jan de Wit". The result may be empty but is never a null string, as the NOT NULL columns
// require.
QString ZonderStuurtekens(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    for (const QChar c : tekst)
        uit += c.category() == QChar::Other_Control ? QChar(u' ') : c;
    return NietNull(uit.simplified());
}

namespace {

// One fixed form in UTC with milliseconds, so that sorting the text sorts by time and equal
// moments give equal text. The history's ORDER BY begin and the lookups in herstelWezen() both
// rest on this. A session begun at 09:00 in a zone one hour ahead is stored as 08:00:00.000Z.
QString Tijd(const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); }

// NULL gives an invalid time; for `einde` that means the session was not closed, and the readers
// then ask merken_ whether it is still running.
QDateTime LeesTijd(const QVariant& v)
{
    // Kept in UTC: the conversion to local time is left to the rows that are shown.
    return v.isNull() ? QDateTime() : LeesUtc(v.toString());
}

// These two words are the ones the CHECK on sessie.modus accepts; another spelling makes the
// insert fail.
QString Modus(TSessieModus m)
{
    return m == TSessieModus::Test ? QStringLiteral("test") : QStringLiteral("oefenen");
}

// The order is a contract with LeesRij, which reads by position 0 to 13. A new column goes at the
// end here and gets the next index there.
const QString kSessieKolommen = QStringLiteral("id, naam, klas, begin, einde, onderwerp, modus, niveau,"
                                               " niveau_naam, items, goed, punten, eerste, maximum");

// A session row from a query over kSessieKolommen (a QSqlQuery or a TSnelleQuery).
template <class Query> TSessieRij LeesRij(const Query& q)
{
    // Bezig is not a column: each caller fills it in from merken_ after this, for rows without an
    // end.
    TSessieRij r;
    r.Id = q.value(0).toLongLong();
    r.Naam = q.value(1).toString();
    r.Klas = q.value(2).toString();
    r.Begin = LeesTijd(q.value(3));
    r.Einde = LeesTijd(q.value(4));
    r.Onderwerp = q.value(5).toString();
    // Anything but "test" reads as practice, the mirror of Modus().
    r.Modus = q.value(6).toString() == QLatin1String("test") ? TSessieModus::Test : TSessieModus::Oefenen;
    r.Niveau = q.value(7).toInt();
    r.NiveauNaam = q.value(8).toString();
    r.Items = q.value(9).toInt();
    r.Goed = q.value(10).toInt();
    r.Punten = q.value(11).toInt();
    r.Eerste = q.value(12).toInt();
    r.Maximum = q.value(13).toInt();
    return r;
}

// A null image gives empty bytes, which schrijfItem stores as SQL NULL and Uitslag() reads back as
// no figure.
QByteArray Png(const QImage& beeld)
{
    QByteArray data;
    if (beeld.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter schrijver(&buffer, "PNG");
    // A light compression: the planes are mostly flat colour, and the write stays quick.
    schrijver.setQuality(kPngKwaliteit);
    schrijver.write(beeld);
    return data;
}

// Moves the file (and the journal files that belong to it) aside; returns the new name.
std::optional<QString> ZetOpzij(const QString& pad)
{
    // The connection has to be closed by now. The time stamp counts in seconds, so a second file
    // put aside within the same second gets "-2", the next "-3", and no earlier one is
    // overwritten.
    const QString stempel = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString doel = pad + QStringLiteral(".onbruikbaar-") + stempel;
    for (int n = 2; QFileInfo::exists(doel); ++n)
        doel = pad + QStringLiteral(".onbruikbaar-") + stempel + QLatin1Char('-') + QString::number(n);
    if (!QDir().rename(pad, doel))
        return std::nullopt;
    // SQLite finds these files by the database's name. A -wal left behind would sit beside the new
    // database made at the old path and could be taken for its own, so one that cannot be moved is
    // removed.
    for (const char* deel : { "-wal", "-shm" }) {
        const QString bij = pad + QLatin1String(deel);
        if (QFileInfo::exists(bij) && !QDir().rename(bij, doel + QLatin1String(deel)))
            QFile::remove(bij);
    }
    return doel;
}

// The device and inode of a file, to see whether the file at a path is still the one opened.
unsigned long long Inode(const QString& pad)
{
    struct stat info { };
    // 0 stands for a file that cannot be looked up, so a file deleted while in use also counts as
    // a different one in zelfdeBestand().
    if (::stat(QFile::encodeName(pad).constData(), &info) != 0)
        return 0;
    // An inode number is unique only within its device; the device goes into the high bits so that
    // equal inodes on two devices differ.
    return (static_cast<unsigned long long>(info.st_dev) << 40)
        ^ static_cast<unsigned long long>(info.st_ino);
}

} // namespace

QString TUitslagOpslag::StandaardPad(QString* waarom)
{
    // An empty path passes on the failure, with the reason in `waarom`; the constructor refuses it
    // because it is not absolute.
    const QString map = DataMap(waarom);
    return map.isEmpty() ? QString() : map + QStringLiteral("/tessar-uitslagen.sqlite");
}

// Never throws for a file that will not open: the object then exists without storage, and the
// message says why.
TUitslagOpslag::TUitslagOpslag(const QString& pad)
    : pad_(pad)
    , merken_(pad)
{
    // Qt keeps connections in one table by name for the whole program, so each object takes a
    // number of its own; two objects on the same path would otherwise replace each other's
    // connection.
    static std::atomic<int> teller { 0 };
    verbinding_ = QStringLiteral("tessar-uitslagen-%1").arg(++teller);
    if (!QDir::isAbsolutePath(pad_)) {
        QString waarom;
        // An empty path came from a failed lookup; asking again is only to get the reason for the
        // message.
        if (pad_.isEmpty())
            StandaardPad(&waarom);
        else
            waarom = QStringLiteral("%1 is geen volledig pad").arg(pad_);
        meld(QStringLiteral("Uitslagen worden deze keer niet bewaard: er is geen geldige map voor het "
                            "uitslagenbestand."),
            waarom);
        return;
    }
    // Checked before anything is made, since SQLite would follow the link and create a file at its
    // target.
    if (LosseVerwijzing(pad_)) {
        meld(QStringLiteral("Uitslagen worden deze keer niet bewaard: het uitslagenbestand is een "
                            "verwijzing naar een bestand dat niet bestaat."),
            QStringLiteral("%1 -> %2").arg(QDir::toNativeSeparators(pad_), QFileInfo(pad_).symLinkTarget()));
        return;
    }
    // A directory that cannot be made needs no check here: opening the file in it then fails and
    // gives the message.
    QDir().mkpath(QFileInfo(pad_).absolutePath());
    openen(kWachtMs);
}

TUitslagOpslag::~TUitslagOpslag() { sluit(); }

void TUitslagOpslag::meld(const QString& tekst, const QString& uitleg)
{
    // Only the latest message is kept; the counter goes up each time, so that the same text given
    // twice can still be noticed as new.
    melding_ = TMelding { tekst, uitleg };
    ++meldingen_;
}

// Turns the outcome of probeer() into a state and a message for the user. Only an unusable file is
// moved aside; a busy file, one without access or one of an unknown version stays where it is. At
// most two attempts are made, so a path that keeps failing cannot loop.
void TUitslagOpslag::openen(int wachtMs)
{
    const QString plek = QDir::toNativeSeparators(pad_);
    const Poging eerste = probeer(wachtMs);
    switch (eerste) {
    case Poging::Gelukt:
        return;
    case Poging::Later:
        // Later is the one state from which Herprobeer() tries again.
        toestand_ = Toestand::Later;
        meld(QStringLiteral("Uitslagen worden nu even niet bewaard: %1. Het programma probeert het later "
                            "opnieuw.")
                 .arg(fout_.Omschrijving()),
            fout_.Detail(pad_));
        return;
    case Poging::Onbekend:
        meld(QStringLiteral("Uitslagen worden deze keer niet bewaard: het uitslagenbestand is van een "
                            "versie die dit programma niet kent."),
            QStringLiteral("%1: versie %2, dit programma kent 0 tot en met %3.")
                .arg(plek)
                .arg(versie_)
                .arg(kSchemaVersie));
        return;
    case Poging::Dicht:
        meld(QStringLiteral("Uitslagen worden deze keer niet bewaard: %1.").arg(fout_.Omschrijving()),
            fout_.Detail(pad_));
        return;
    case Poging::Onbruikbaar:
        break;
    }
    // Copied because the second attempt overwrites fout_, while the message still has to tell what
    // was wrong with the old file.
    const TOpslagFout oud = fout_;
    const std::optional<QString> doel = ZetOpzij(pad_);
    if (!doel) {
        toestand_ = Toestand::Dicht;
        meld(QStringLiteral("Uitslagen worden deze keer niet bewaard: %1, en het kan niet opzij worden "
                            "gezet.")
                 .arg(oud.Omschrijving()),
            oud.Detail(pad_));
        return;
    }
    // Kept also when the new file fails below: the old results are then at this path.
    opzij_ = *doel;
    const QString opzij = QDir::toNativeSeparators(opzij_);
    // The path is free now, so SQLite makes an empty file there and the migrations run from
    // version 0.
    if (probeer(wachtMs) == Poging::Gelukt) {
        meld(QStringLiteral("Het uitslagenbestand was onbruikbaar (%1); er is een nieuw gemaakt.")
                 .arg(oud.Omschrijving()),
            QStringLiteral("Het oude bestand staat nu in %1. (%2)").arg(opzij, oud.Technisch));
        return;
    }
    toestand_ = Toestand::Dicht;
    meld(QStringLiteral("Uitslagen worden deze keer niet bewaard: het uitslagenbestand was onbruikbaar en "
                        "een nieuw kan niet worden gemaakt (%1).")
             .arg(fout_.Omschrijving()),
        QStringLiteral("Het oude bestand staat nu in %1. %2").arg(opzij, fout_.Detail(pad_)));
}

// Tries again only from Later; a store that is Dicht stays closed. The first attempt is silent, so
// a file that stays busy does not give a message at every booking. If that attempt finds the file
// unusable, openen() repeats it, moves the file aside and tells the user.
bool TUitslagOpslag::Herprobeer()
{
    if (toestand_ == Toestand::Later && probeer(kBoekWachtMs) == Poging::Gelukt)
        return true;
    // The state is tested again because the attempt above sets Dicht when it meets an unknown
    // version.
    if (toestand_ == Toestand::Later && fout_.Onbruikbaar())
        openen(kBoekWachtMs);
    return Open();
}

// May be called at any time, also when nothing is open. The running marks are given back first. An
// open store becomes Later, so that it can be reopened, and any other state is left alone; fout_
// is not touched, which lets callers close first and judge the error afterwards.
void TUitslagOpslag::sluit()
{
    merken_.GeefAlle();
    if (QSqlDatabase::contains(verbinding_)) {
        {
            // The handle lives in a block of its own: Qt wants no copy of a connection alive when
            // removeDatabase() is called.
            QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(verbinding_);
    }
    if (toestand_ == Toestand::Open)
        toestand_ = Toestand::Later;
}

// Always returns false, so that a caller can record the error and fail in one expression. It is
// const because the const readers record errors too.
bool TUitslagOpslag::fout(const QSqlQuery& q) const
{
    fout_ = TOpslagFout::Van(q.lastError());
    return false;
}

bool TUitslagOpslag::exec(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    return q.exec(sql) || fout(q);
}

// One complete attempt: close, connect, read the version, check the pages, set the journal,
// migrate, and only then become Open. Each failure fills fout_ and leaves the connection closed.
// `wachtMs` is how long the attempt waits for another program's lock.
TUitslagOpslag::Poging TUitslagOpslag::probeer(int wachtMs)
{
    sluit();
    // The kind of failure comes from fout_ alone, so fout_ has to be filled before this is called.
    const auto mislukt = [this] {
        sluit();
        if (fout_.Tijdelijk())
            return Poging::Later;
        return fout_.Onbruikbaar() ? Poging::Onbruikbaar : Poging::Dicht;
    };
    // SQLite would only say that it cannot open a directory, so it gets a clearer error here.
    if (QFileInfo(pad_).isDir()) {
        fout_ = { TFoutSoort::GeenDatabase, QStringLiteral("een map in plaats van een bestand") };
        return mislukt();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding_);
        db.setDatabaseName(pad_);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wachtMs));
        if (!db.open()) {
            fout_ = TOpslagFout::Van(db.lastError());
            return mislukt();
        }
    }
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    // Reading the version reads the file's header: a file that is no database fails here.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        fout(q);
        return mislukt();
    }
    // A new, empty file gives 0, which sends it through every migration step.
    versie_ = q.value(0).toInt();
    q.finish();
    // A file from a newer program is not touched. Dicht rather than Later, since trying again
    // would find the same version.
    if (versie_ < 0 || versie_ > kSchemaVersie) {
        sluit();
        toestand_ = Toestand::Dicht;
        return Poging::Onbekend;
    }
    // A damaged page shows here, before anything is read from or written into it.
    if (versie_ > 0) {
        // The argument 1 stops the check at the first problem. A sound file gives the single row
        // "ok"; any other text describes the damage and becomes the error's detail. A file of
        // version 0 has not been through a migration and skips this.
        if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next()) {
            fout(q);
            return mislukt();
        }
        const QString uitkomst = q.value(0).toString();
        q.finish();
        if (uitkomst != QLatin1String("ok")) {
            fout_ = { TFoutSoort::Beschadigd, uitkomst };
            return mislukt();
        }
    }
    // WAL lets a reader of the history work while a session writes; on a network file system,
    // where its shared memory cannot be shared, the rollback journal. Every commit is synced,
    // so a finished item survives a crash or a power loss.
    const bool netwerk = SoortVanMap(QFileInfo(pad_).absolutePath()) == TBestandSysteem::Netwerk;
    const QString modus = netwerk ? QStringLiteral("delete") : QStringLiteral("wal");
    QElapsedTimer klok;
    klok.start();
    for (;;) {
        if (q.exec(QStringLiteral("PRAGMA journal_mode = %1").arg(modus)) && q.next()) {
            journaal_ = q.value(0).toString().toLower();
            q.finish();
            break;
        }
        fout(q);
        // Two copies starting on a new file: one changes the journal while the other waits.
        if (fout_.Soort != TFoutSoort::Bezet || klok.elapsed() > wachtMs)
            return mislukt();
        // Only a busy file is tried again, every 10 ms until `wachtMs` has passed; any other error
        // ends the attempt at once.
        QThread::msleep(10);
    }
    // SQLite keeps both settings per connection, so they are set at every opening. Without foreign
    // keys the ON DELETE CASCADE clauses do nothing, and Verwijder() would leave items and
    // attempts behind.
    if (!exec(QStringLiteral("PRAGMA foreign_keys = ON"))
        || !exec(QStringLiteral("PRAGMA synchronous = FULL")))
        return mislukt();
    // Only Onbekend is used as it is; for other failures migreer() says Dicht and mislukt() sorts
    // them by fout_, so a locked file still ends as Later.
    const Poging migratie = migreer();
    if (migratie == Poging::Onbekend) {
        sluit();
        toestand_ = Toestand::Dicht;
        return migratie;
    }
    if (migratie != Poging::Gelukt)
        return mislukt();
    // From here the short wait holds: an opening may have waited 5000 ms for a lock, a booking
    // gives up after 150 ms.
    if (!exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBoekWachtMs)))
        return mislukt();
    // Recorded before the state becomes Open, since schrijfbaar() compares it at every later call.
    inode_ = Inode(pad_);
    toestand_ = Toestand::Open;
    // Needs the migrated tables and the open connection. A failure in it does not undo the
    // opening.
    herstelWezen();
    return Poging::Gelukt;
}

TUitslagOpslag::Poging TUitslagOpslag::migreer()
{
    // Under the write lock, the version read again: a copy that started at the same moment
    // may have made the tables meanwhile.
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    QSqlQuery q(db);
    // IMMEDIATE takes the write lock at once. With a plain BEGIN two copies could both read the
    // old version and both try to make the tables.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        fout(q);
        return Poging::Dicht;
    }
    const auto terug = [&](Poging p) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return p;
    };
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        fout(q);
        return terug(Poging::Dicht);
    }
    versie_ = q.value(0).toInt();
    q.finish();
    if (versie_ < 0 || versie_ > kSchemaVersie)
        return terug(Poging::Onbekend);
    const auto& stappen = Migraties();
    // The trial table is always rolled back, so the file's schema does not change. It runs at each
    // opening of a file that is up to date.
    if (versie_ == kSchemaVersie) {
        // A file that can be read but not written is of no use either: a write, taken back.
        if (!q.exec(QStringLiteral("CREATE TABLE schrijfproef (x)"))) {
            fout(q);
            return terug(Poging::Dicht);
        }
        return terug(Poging::Gelukt);
    }
    // A file at version 4 runs stappen[4] and becomes 5, then stappen[5] and becomes 6. SQLite
    // keeps table changes and user_version inside the transaction, so a failure halfway puts the
    // file back at the version it had, with its old tables.
    for (int v = versie_; v < int(stappen.size()); ++v) {
        for (const char* sql : stappen[size_t(v)])
            if (!q.exec(QString::fromLatin1(sql))) {
                fout(q);
                return terug(Poging::Dicht);
            }
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1))) {
            fout(q);
            return terug(Poging::Dicht);
        }
    }
    if (!q.exec(QStringLiteral("COMMIT"))) {
        fout(q);
        return terug(Poging::Dicht);
    }
    versie_ = kSchemaVersie;
    return Poging::Gelukt;
}

// Looks at the path again on every call: an open connection keeps writing to the file it opened,
// even after that file was renamed.
bool TUitslagOpslag::zelfdeBestand() const { return Inode(pad_) == inode_; }

// Called after a failed statement, with fout_ filled in. Damage puts the file aside and starts a
// new one; a file that was replaced is opened anew; for anything else, such as a lock held too
// long, the connection stays open for the next try. The failed work itself is not repeated, that
// is up to the caller. It can close the connection, so nothing may be read from a query
// afterwards.
void TUitslagOpslag::naFout()
{
    if (fout_.Onbruikbaar()) {
        // Damaged while in use: kept aside, never written into again.
        sluit();
        toestand_ = Toestand::Later;
        openen(kBoekWachtMs);
    } else if (!zelfdeBestand()) {
        // Another copy moved the file aside: the file at the path is the one to write.
        sluit();
        probeer(kBoekWachtMs);
    }
}

// Lets a caller encode a figure once and hand the bytes to BewaarItem.
QByteArray TUitslagOpslag::FiguurPng(const QImage& figuur) { return Png(figuur); }

// Runs `werk` under the write lock and commits only when it returns true; otherwise everything it
// wrote is rolled back. Values it changed outside the database, such as an id or a mark, are not
// restored, so callers undo those themselves. Transactions do not nest, so `werk` must not call a
// method that starts another.
bool TUitslagOpslag::transactie(const std::function<bool(QSqlQuery&)>& werk)
{
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fout(q);
    // The error is kept before the rollback, whose own error would hide it.
    if (!werk(q) || !q.exec(QStringLiteral("COMMIT"))) {
        // `werk` may also refuse without an SQL error, having set fout_ itself, as Verwijder()
        // does for a running session; that reason must not be overwritten.
        if (q.lastError().isValid())
            fout(q);
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

// Also used before reading. A store that is Open has its file compared with the path first,
// because another copy may have put the old one aside; one that is not open gets one more attempt
// with the short wait.
bool TUitslagOpslag::schrijfbaar()
{
    if (Open() && !zelfdeBestand())
        naFout();
    return Open() || Herprobeer();
}

// Runs inside a transaction of the caller and uses its query. `id` goes in as the session's row, 0
// for none yet, and comes out as the row written to. It may have changed even when false is
// returned. `merk` is false for items recovered from a stopped program, whose session must not
// appear to be running.
bool TUitslagOpslag::schrijfItem(QSqlQuery& q, qint64& id, const TSessieRij& s, const TItemVerslag& item,
    const QByteArray& figuur, bool merk)
{
    const QByteArray opgave = OpgaveJson(item.Opgave);
    if (id != 0) {
        // Deleted from another copy (or by hand): the item goes into a new row.
        q.prepare(QStringLiteral("SELECT 1 FROM sessie WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec())
            return false;
        if (!q.next()) {
            // The mark belonged to the deleted row; the new row gets its own below.
            merken_.Geef(id);
            id = 0;
        }
        q.finish();
    }
    if (id == 0) {
        // The totals start at their default 0 and the end stays NULL; uid is filled in by the
        // trigger.
        q.prepare(
            QStringLiteral("INSERT INTO sessie (naam, klas, onderwerp, modus, niveau, niveau_naam, begin)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(ZonderStuurtekens(s.Naam));
        q.addBindValue(ZonderStuurtekens(s.Klas));
        q.addBindValue(NietNull(s.Onderwerp));
        q.addBindValue(Modus(s.Modus));
        q.addBindValue(s.Niveau);
        q.addBindValue(NietNull(s.NiveauNaam));
        q.addBindValue(Tijd(s.Begin));
        if (!q.exec())
            return false;
        // Read before the next insert, which would replace it.
        id = q.lastInsertId().toLongLong();
        // Marked running before the row is visible to any other copy.
        if (merk)
            merken_.Neem(id);
    }
    q.prepare(
        QStringLiteral("INSERT INTO item (sessie_id, volgnummer, thema, thema_naam, opgave, figuur, goed,"
                       " punten, maximum, duur_ms, geboekt, vraag, antwoord) VALUES (?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(id);
    q.addBindValue(item.Volgnummer);
    q.addBindValue(item.Thema);
    q.addBindValue(NietNull(item.ThemaNaam));
    q.addBindValue(QString::fromUtf8(opgave));
    // A typed null stores SQL NULL, so a question without a figure differs from one with empty
    // bytes.
    q.addBindValue(figuur.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(figuur));
    q.addBindValue(item.Goed ? 1 : 0);
    q.addBindValue(item.Punten);
    q.addBindValue(item.MaxPunten);
    q.addBindValue(item.DuurMs);
    q.addBindValue(Tijd(item.Geboekt));
    // Uitslag() splits this text at the line breaks again, so a text within the list must not hold
    // one itself. An empty list is stored as empty text and comes back empty.
    q.addBindValue(NietNull(item.Vraag.join(QLatin1Char('\n'))));
    q.addBindValue(NietNull(item.Antwoord));
    if (!q.exec())
        return false;
    const qint64 itemId = q.lastInsertId().toLongLong();
    for (const TPogingVerslag& p : item.Pogingen) {
        // The key is (item_id, nummer), so two attempts with the same number make the whole item
        // fail.
        q.prepare(QStringLiteral(
            "INSERT INTO poging (item_id, nummer, invoer, goed, duur_ms, fout) VALUES (?, ?, ?, ?, ?, ?)"));
        q.addBindValue(itemId);
        q.addBindValue(p.Nummer);
        q.addBindValue(QString::fromUtf8(InvoerJson(p.Invoer)));
        q.addBindValue(p.Goed ? 1 : 0);
        q.addBindValue(p.DuurMs);
        q.addBindValue(NietNull(p.Fout));
        if (!q.exec())
            return false;
    }
    // The totals are added up here so that the history need not count items. A row with 4 items, 3
    // right and 10 of 16 points, given a right item that was not right at first and earned 2 of 4,
    // becomes 5 items, 4 right and 12 of 20, with eerste unchanged.
    q.prepare(QStringLiteral("UPDATE sessie SET items = items + 1, goed = goed + ?, eerste = eerste + ?,"
                             " punten = punten + ?, maximum = maximum + ? WHERE id = ?"));
    q.addBindValue(item.Goed ? 1 : 0);
    q.addBindValue(item.GoedBijEerste() ? 1 : 0);
    q.addBindValue(item.Punten);
    q.addBindValue(item.MaxPunten);
    q.addBindValue(id);
    return q.exec();
}

// `sessieId` is 0 for a session's first item. The caller has to use the returned id for the next
// one: it is new after the first item, and also when the row had been deleted meanwhile. Without a
// result nothing of the item is in the file, and it can be offered again.
std::optional<qint64> TUitslagOpslag::BewaarItem(
    qint64 sessieId, const TSessieRij& s, const TItemVerslag& item, const QByteArray* figuurPng)
{
    if (!schrijfbaar())
        return std::nullopt;
    // Encoded before the transaction starts, so that the write lock is not held during the
    // compression.
    const QByteArray figuur = figuurPng ? *figuurPng : Png(item.Figuur);
    qint64 id = sessieId;
    const bool gelukt = transactie([&](QSqlQuery& q) { return schrijfItem(q, id, s, item, figuur, true); });
    if (!gelukt) {
        // The rollback removed the row but not the mark set while writing it.
        if (id != sessieId)
            merken_.Geef(id); // the new row was taken back
        naFout();
        return std::nullopt;
    }
    return id;
}

// Writes items that stopped programs left in their waiting files. Each file is one transaction:
// all its missing items go in or none do. A failure is not passed to naFout(), which could call
// probeer() again, and that is where this is called from.
void TUitslagOpslag::herstelWezen()
{
    for (TWachtBestand::Wees& wees : TWachtBestand::Wezen(pad_)) {
        // Each item once: one already written (before its program stopped) is left out.
        const bool gelukt = transactie([&](QSqlQuery& q) {
            std::map<qint64, qint64> nieuw; // a session's id in the file -> the row it went to
            for (const TWachtItem& w : wees.Items) {
                qint64 id = 0;
                const QString begin = Tijd(w.Sessie.Begin);
                const QString naam = ZonderStuurtekens(w.Sessie.Naam);
                // 0 means the item never had a row, so it says nothing about which session it
                // belongs to and is not looked up here.
                if (const auto it = nieuw.find(w.SessieId); w.SessieId != 0 && it != nieuw.end()) {
                    id = it->second;
                } else {
                    // The old id alone is no proof, since the row may have gone or the file may
                    // have been replaced; begin, name and subject have to match. Among several
                    // matches the row with the old id comes first, then the lowest id. Rows
                    // inserted earlier in this transaction are found too, so later items join
                    // them.
                    q.prepare(
                        QStringLiteral("SELECT id FROM sessie WHERE begin = ? AND naam = ? AND onderwerp = ?"
                                       " ORDER BY (id = ?) DESC, id LIMIT 1"));
                    q.addBindValue(begin);
                    q.addBindValue(naam);
                    q.addBindValue(NietNull(w.Sessie.Onderwerp));
                    q.addBindValue(w.SessieId);
                    if (!q.exec())
                        return false;
                    if (q.next())
                        id = q.value(0).toLongLong();
                    q.finish();
                }
                if (id != 0) {
                    // The number and the moment of booking together identify an item within its
                    // session; a match means it was written before the program stopped.
                    q.prepare(QStringLiteral(
                        "SELECT 1 FROM item WHERE sessie_id = ? AND volgnummer = ? AND geboekt = ?"));
                    q.addBindValue(id);
                    q.addBindValue(w.Item.Volgnummer);
                    q.addBindValue(Tijd(w.Item.Geboekt));
                    if (!q.exec())
                        return false;
                    const bool er = q.next();
                    q.finish();
                    if (er)
                        continue;
                }
                if (!schrijfItem(q, id, w.Sessie, w.Item, w.Png, false))
                    return false;
                nieuw[w.SessieId] = id;
            }
            return true;
        });
        // Is told the outcome only after the commit, so a waiting file is not reported as done
        // while its items could still be rolled back.
        TWachtBestand::Ruim(wees, gelukt);
    }
}

// The mark is given back after the end is stored. The other way round, the session would for a
// moment have neither, and another copy could delete it as not running. When the write fails the
// mark stays.
bool TUitslagOpslag::BewaarEinde(qint64 sessieId, const QDateTime& einde)
{
    if (!schrijfbaar())
        return false;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.prepare(QStringLiteral("UPDATE sessie SET einde = ? WHERE id = ?"));
    q.addBindValue(Tijd(einde));
    q.addBindValue(sessieId);
    if (!q.exec()) {
        fout(q);
        naFout();
        return false;
    }
    merken_.Geef(sessieId);
    return true;
}

// Cleans the texts just as schrijfItem does. Changing the name also fires the trigger that empties
// zoeknaam, so the filter's form is made again. An id without a row changes nothing and still
// gives true.
bool TUitslagOpslag::WijzigNaam(qint64 sessieId, const QString& naam, const QString& klas)
{
    if (!schrijfbaar())
        return false;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.prepare(QStringLiteral("UPDATE sessie SET naam = ?, klas = ? WHERE id = ?"));
    q.addBindValue(ZonderStuurtekens(naam));
    q.addBindValue(ZonderStuurtekens(klas));
    q.addBindValue(sessieId);
    if (q.exec())
        return true;
    fout(q);
    naFout();
    return false;
}

// Items and attempts go with the session through the foreign keys. A session that is running, here
// or in another copy, is refused with SessieBezig in fout_.
bool TUitslagOpslag::Verwijder(qint64 sessieId)
{
    if (!schrijfbaar())
        return false;
    // The check under the write lock: a copy marks its session while it holds that lock.
    const bool gelukt = transactie([&](QSqlQuery& q) {
        if (merken_.Bezig(sessieId)) {
            fout_ = { TFoutSoort::SessieBezig, QStringLiteral("sessie %1 is bezig").arg(sessieId) };
            return false;
        }
        q.prepare(QStringLiteral("DELETE FROM sessie WHERE id = ?"));
        q.addBindValue(sessieId);
        return q.exec();
    });
    // A refusal is no trouble with the file, so there is nothing to reopen.
    if (!gelukt && fout_.Soort != TFoutSoort::SessieBezig)
        naFout();
    return gelukt;
}

// No result means the settings could not be read; an empty map means there are none. Callers can
// thus avoid taking a failure for defaults.
std::optional<std::map<QString, QString>> TUitslagOpslag::Instellingen()
{
    if (!schrijfbaar())
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT naam, waarde FROM instelling"))) {
        fout(q);
        naFout();
        return std::nullopt;
    }
    std::map<QString, QString> uit;
    while (q.next())
        uit[q.value(0).toString()] = q.value(1).toString();
    // next() also returns false when reading fails, so a partial map is refused here.
    if (q.lastError().isValid()) {
        fout(q);
        naFout();
        return std::nullopt;
    }
    return uit;
}

// A name with a value is added or replaced, a name without one is deleted, and an empty value is
// kept as a setting. All changes go in together or not at all.
bool TUitslagOpslag::ZetInstellingen(const std::vector<std::pair<QString, std::optional<QString>>>& waarden)
{
    if (!schrijfbaar())
        return false;
    const bool gelukt = transactie([&](QSqlQuery& q) {
        for (const auto& [naam, waarde] : waarden) {
            if (waarde) {
                q.prepare(QStringLiteral("INSERT INTO instelling (naam, waarde) VALUES (?, ?)"
                                         " ON CONFLICT (naam) DO UPDATE SET waarde = excluded.waarde"));
                q.addBindValue(naam);
                q.addBindValue(NietNull(*waarde));
            } else {
                q.prepare(QStringLiteral("DELETE FROM instelling WHERE naam = ?"));
                q.addBindValue(naam);
            }
            if (!q.exec())
                return false;
        }
        return true;
    });
    if (!gelukt)
        naFout();
    return gelukt;
}

// Reads every session, newest first, and reopens the file if needed. After a read error the rows
// read so far are still returned, with volledig_ false.
std::vector<TSessieRij> TUitslagOpslag::Sessies()
{
    std::vector<TSessieRij> rijen;
    if (!schrijfbaar())
        return rijen;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.setForwardOnly(true);
    volledig_
        = q.exec(QStringLiteral("SELECT %1 FROM sessie ORDER BY begin DESC, id DESC").arg(kSessieKolommen));
    while (volledig_ && q.next()) {
        rijen.push_back(LeesRij(q));
        // Only a row without an end can be running, which saves asking for the mark of each
        // finished session.
        if (!rijen.back().Einde.isValid())
            rijen.back().Bezig = merken_.Bezig(rijen.back().Id);
    }
    // A step that fails ends the rows as quietly as the last row does: the error tells them apart.
    if (!volledig_ || q.lastError().isValid()) {
        volledig_ = false;
        fout(q);
        // The query lets go of its statement first, because naFout() may remove the connection
        // under it.
        q.finish();
        naFout();
    }
    return rijen;
}

// One page of the filtered history; being const, it does not reopen a closed store. `waar` goes
// into the SQL as text, so typed values belong in `waarden`, one for each "?" and in the same
// order. With `vanaf` 40 and `aantal` 20 it gives the 41st to the 60th session. The id in the
// order keeps sessions with the same begin in a fixed place, so pages do not overlap.
std::vector<TSessieRij> TUitslagOpslag::Sessies(
    const QString& waar, const QVariantList& waarden, int vanaf, int aantal) const
{
    std::vector<TSessieRij> rijen;
    if (!Open() || aantal <= 0)
        return rijen;
    QVariantList alle = waarden;
    // LIMIT and OFFSET are the last two marks in the statement, so their values follow those of
    // the filter.
    alle << aantal << std::max(0, vanaf);
    TSnelleQuery q(QSqlDatabase::database(verbinding_, false),
        QStringLiteral("SELECT %1 FROM sessie%2 ORDER BY begin DESC, id DESC LIMIT ? OFFSET ?")
            .arg(kSessieKolommen, waar.isEmpty() ? QString() : QStringLiteral(" WHERE ") + waar),
        alle);
    while (q.next()) {
        rijen.push_back(LeesRij(q));
        if (!rijen.back().Einde.isValid())
            rijen.back().Bezig = merken_.Bezig(rijen.back().Id);
    }
    // Never a part of the sessions without a word: the history asks Volledig().
    volledig_ = q.Gelukt();
    if (!volledig_)
        fout_ = TOpslagFout::Van(q.Code(), q.Fout());
    return rijen;
}

// Takes the same filter as the paged Sessies(), so the count fits its pages. 0 can also mean a
// failure; volledig_ is then false. A success does not set it back to true.
int TUitslagOpslag::TelSessies(const QString& waar, const QVariantList& waarden) const
{
    if (!Open())
        return 0;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM sessie%1")
                  .arg(waar.isEmpty() ? QString() : QStringLiteral(" WHERE ") + waar));
    for (const QVariant& w : waarden)
        q.addBindValue(w);
    if (!q.exec() || !q.next()) {
        fout(q);
        volledig_ = false;
        return 0;
    }
    return q.value(0).toInt();
}

// Builds the sheet of one session: its row, its items in order, and the attempts of each item. An
// error while stepping through the rows gives no result rather than a sheet with gaps.
std::optional<TSessieUitslag> TUitslagOpslag::Uitslag(qint64 sessieId)
{
    if (!schrijfbaar())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    TSessieUitslag u;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT %1 FROM sessie WHERE id = ?").arg(kSessieKolommen));
        q.addBindValue(sessieId);
        if (!q.exec() || !q.next()) {
            fout(q);
            return std::nullopt;
        }
        u.Sessie = LeesRij(q);
        if (!u.Sessie.Einde.isValid())
            u.Sessie.Bezig = merken_.Bezig(sessieId);
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT id, volgnummer, thema, thema_naam, opgave, figuur, goed, punten, duur_ms,"
        " geboekt, maximum, vraag, antwoord FROM item WHERE sessie_id = ? ORDER BY volgnummer, id"));
    q.addBindValue(sessieId);
    if (!q.exec()) {
        fout(q);
        return std::nullopt;
    }
    // Prepared once and run again for each item with only the item's id changed.
    QSqlQuery p(db);
    p.prepare(QStringLiteral(
        "SELECT nummer, invoer, goed, duur_ms, fout FROM poging WHERE item_id = ? ORDER BY nummer"));
    // The running total is not stored but added up in the order of the items: points 2, 0 and 4
    // give totals 2, 2 and 6.
    int totaal = 0;
    while (q.next()) {
        TItemVerslag item;
        item.Volgnummer = q.value(1).toInt();
        item.Thema = q.value(2).toInt();
        item.ThemaNaam = q.value(3).toString();
        item.Opgave = LeesOpgave(q.value(4).toString().toUtf8());
        const QByteArray png = q.value(5).toByteArray();
        if (!png.isEmpty())
            item.Figuur.loadFromData(png, "PNG");
        item.Goed = q.value(6).toInt() != 0;
        item.Punten = q.value(7).toInt();
        totaal += item.Punten;
        item.PuntenTotaal = totaal;
        item.DuurMs = q.value(8).toLongLong();
        item.Geboekt = LeesTijd(q.value(9));
        item.MaxPunten = q.value(10).toInt();
        const QString vraag = q.value(11).toString();
        // Splitting an empty text would give one empty line, so an item kept without a question
        // gets no lines at all.
        if (!vraag.isEmpty())
            item.Vraag = vraag.split(QLatin1Char('\n'));
        item.Antwoord = q.value(12).toString();
        p.addBindValue(q.value(0));
        if (p.exec()) {
            while (p.next()) {
                TPogingVerslag poging;
                poging.Nummer = p.value(0).toInt();
                poging.Invoer = LeesInvoer(p.value(1).toString().toUtf8());
                poging.Goed = p.value(2).toInt() != 0;
                poging.DuurMs = p.value(3).toLongLong();
                poging.Fout = p.value(4).toString();
                item.Pogingen.push_back(std::move(poging));
            }
        }
        u.Items.push_back(std::move(item));
    }
    // An item that cannot be read is never left out without a word.
    if (q.lastError().isValid() || p.lastError().isValid()) {
        fout(q.lastError().isValid() ? q : p);
        naFout();
        return std::nullopt;
    }
    return u;
}

// SQLite changes this number when another connection commits, not for this connection's own
// writes. Only values from the same connection can be compared, so one read before a reopening
// says nothing afterwards. 0 means the store is closed or the number could not be read.
qint64 TUitslagOpslag::DataVersie() const
{
    if (!Open())
        return 0;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    if (!q.exec(QStringLiteral("PRAGMA data_version")) || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

} // namespace tessar
