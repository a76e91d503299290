/*
 * Moves sessions between the store and separate SQLite files, in both directions over the store's
 * own connection. Writing out builds an empty file with the store's schema, attaches it, copies
 * the chosen rows inside one transaction and then renames the file to its target. Reading in
 * copies the given file to a temporary directory, checks it there, and inserts the sessions it
 * does not recognise under new row ids, so the links from items and attempts are laid again. Both
 * start their own transaction with plain SQL, and SQLite does not nest these: the store's
 * connection must have none open when either is called.
 */
#include "results/Uitwisseling.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <atomic>
#include <cstdio>
#include <functional>
#include <set>

namespace tessar {

namespace {

// A connection of its own to another file, closed and removed when it goes.
class TVerbinding {
public:
    explicit TVerbinding(const QString& pad)
    {
        // Qt finds connections by name, and adding one under a name in use replaces the older. The
        // counter gives each object its own name: the first gets tessar-uitwisseling-1, the next
        // tessar-uitwisseling-2.
        static std::atomic<int> teller { 0 };
        naam_ = QStringLiteral("tessar-uitwisseling-%1").arg(++teller);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam_);
        db.setDatabaseName(pad);
        open_ = db.open();
    }
    ~TVerbinding()
    {
        {
            // The inner block makes this handle go before the connection is removed; Qt warns
            // about a connection still in use otherwise. For the same reason queries on the
            // connection must be gone first, so callers declare them after the TVerbinding object.
            QSqlDatabase db = QSqlDatabase::database(naam_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(naam_);
    }
    TVerbinding(const TVerbinding&) = delete;
    TVerbinding& operator=(const TVerbinding&) = delete;

    bool Open() const { return open_; }
    QSqlDatabase Db() const { return QSqlDatabase::database(naam_, false); }

private:
    QString naam_;
    bool open_ = false;
};

// Column 1 of each table_info row is the column's name. A table that does not exist gives no rows,
// so the list comes back empty and the check for required columns in LeesIn fails on it.
QStringList Kolommen(const QSqlDatabase& db, const QString& tabel)
{
    QStringList uit;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabel)))
        while (q.next())
            uit << q.value(1).toString();
    return uit;
}

// Runs one statement and fills `fout` only on failure, so calls can be chained with && and the
// text left is that of the statement that stopped the chain.
bool Doe(QSqlQuery& q, const QString& sql, QString& fout)
{
    if (q.exec(sql))
        return true;
    fout = q.lastError().text();
    return false;
}

// The session's id for a file of the first version, which kept none: made from what the
// session is, so that reading the same file twice still adds nothing.
QString InhoudsId(const QSqlRecord& r)
{
    // The separator keeps neighbouring values apart: "ab" with "c" must not give the same text as
    // "a" with "bc". Changing the columns, their order or the separator changes the ids, and files
    // read in earlier would then be added again. Two sessions equal in all six values share one
    // id, so the second counts as known.
    QStringList delen;
    for (const char* kolom : { "begin", "naam", "klas", "onderwerp", "modus", "niveau" })
        delen << r.value(QLatin1String(kolom)).toString();
    return QStringLiteral("v1-")
        + QString::fromLatin1(
            QCryptographicHash::hash(delen.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha256)
                .toHex()
                .left(32));
}

// Inserts the values of `bron` for `kolommen` and the fixed values `vast` into `tabel`.
bool Voeg(QSqlQuery& q, const QString& tabel, const QStringList& kolommen, const QSqlRecord& bron,
    const std::vector<std::pair<QString, QVariant>>& vast)
{
    // Binding goes by position, so the values must follow in the order of the names: first
    // `kolommen`, then `vast`. With naam and klas as columns and uid as fixed value the statement
    // is INSERT INTO sessie (naam, klas, uid) VALUES (?, ?, ?).
    QStringList namen = kolommen;
    for (const auto& [naam, waarde] : vast)
        namen << naam;
    QStringList vragen;
    for (int i = 0; i < namen.size(); ++i)
        vragen << QStringLiteral("?");
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tabel, namen.join(QStringLiteral(", ")), vragen.join(QStringLiteral(", "))));
    for (const QString& k : kolommen)
        q.addBindValue(bron.value(k));
    for (const auto& [naam, waarde] : vast)
        q.addBindValue(waarde);
    return q.exec();
}

// The columns both files have, less those the store fills itself.
QStringList Gedeeld(const QStringList& bron, const QStringList& doel, const QStringList& zonder)
{
    // A column only the file has is dropped; one only the store has is left out of the INSERT and
    // gets its default. This lets files of an older version be read without converting them first.
    QStringList uit;
    for (const QString& k : doel)
        if (bron.contains(k) && !zonder.contains(k))
            uit << k;
    return uit;
}

// Reads one file (a copy of it) into the store. Empty when it went well, else why not.
QString LeesIn(QSqlDatabase& doel, const QString& kopie, TInleesVerslag& verslag)
{
    // All checks come before the transaction on the store, so a file refused here has not touched
    // it. `bron` is declared before the queries that use it, and is therefore destroyed after
    // them.
    TVerbinding bron(kopie);
    if (!bron.Open())
        return QStringLiteral("kan niet worden geopend");
    QSqlDatabase b = bron.Db();
    QSqlQuery q(b);
    // SQLite opens a file without reading it, so a file of another kind passes Open() and fails
    // only at this first query.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return QStringLiteral("geen uitslagenbestand");
    const int versie = q.value(0).toInt();
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
        return QStringLiteral("beschadigd");
    // A sound database gives a single row "ok"; otherwise the rows describe problems, so looking
    // at the first row is enough.
    if (q.value(0).toString() != QLatin1String("ok"))
        return QStringLiteral("beschadigd");
    q.finish();
    if (versie > TUitslagOpslag::kSchemaVersie)
        return QStringLiteral("gemaakt door een nieuwere versie van dit programma");
    const QStringList sessieKol = Kolommen(b, QStringLiteral("sessie"));
    const QStringList itemKol = Kolommen(b, QStringLiteral("item"));
    const QStringList pogingKol = Kolommen(b, QStringLiteral("poging"));
    const auto heeft = [](const QStringList& kol, std::initializer_list<const char*> nodig) {
        for (const char* k : nodig)
            if (!kol.contains(QLatin1String(k)))
                return false;
        return true;
    };
    // Version 0 is what SQLite reports for a database that never set one. The columns listed are
    // those needed to identify a session and to follow its items and attempts; other columns may
    // be missing.
    if (versie < 1 || !heeft(sessieKol, { "id", "naam", "klas", "onderwerp", "modus", "niveau", "begin" })
        || !heeft(itemKol, { "id", "sessie_id", "volgnummer" }) || !heeft(pogingKol, { "item_id", "nummer" }))
        return QStringLiteral("geen uitslagenbestand van dit programma");

    // Row ids and the columns that point to them hold only within one file, so they are not
    // copied; the loop below supplies new ones. The uid is left out because it is passed
    // separately, perhaps computed.
    const QStringList sessieDeel = Gedeeld(sessieKol, Kolommen(doel, QStringLiteral("sessie")),
        { QStringLiteral("id"), QStringLiteral("uid"), QStringLiteral("zoeknaam") });
    const QStringList itemDeel = Gedeeld(itemKol, Kolommen(doel, QStringLiteral("item")),
        { QStringLiteral("id"), QStringLiteral("sessie_id") });
    const QStringList pogingDeel
        = Gedeeld(pogingKol, Kolommen(doel, QStringLiteral("poging")), { QStringLiteral("item_id") });
    const bool metId = sessieKol.contains(QStringLiteral("uid"));

    QString fout;
    QSqlQuery d(doel);
    // IMMEDIATE takes the write lock at once, so a store in use by another connection is noticed
    // here and not halfway through the rows.
    if (!Doe(d, QStringLiteral("BEGIN IMMEDIATE"), fout))
        return QStringLiteral("het uitslagenbestand van deze computer is bezet (%1)").arg(fout);
    int nieuw = 0;
    int bekend = 0;
    // Every failure inside returns false, a failed COMMIT included, so the one ROLLBACK below
    // covers them all.
    const bool gelukt = [&] {
        QSqlQuery sessies(b);
        sessies.setForwardOnly(true);
        if (!Doe(sessies, QStringLiteral("SELECT * FROM sessie ORDER BY id"), fout))
            return false;
        QSqlQuery items(b);
        items.prepare(QStringLiteral("SELECT * FROM item WHERE sessie_id = ? ORDER BY id"));
        QSqlQuery pogingen(b);
        pogingen.prepare(QStringLiteral("SELECT * FROM poging WHERE item_id = ? ORDER BY nummer"));
        std::set<QString> gezien;
        while (sessies.next()) {
            const QSqlRecord s = sessies.record();
            QString uid = metId ? s.value(QStringLiteral("uid")).toString() : QString();
            if (uid.isEmpty())
                uid = InhoudsId(s);
            d.prepare(QStringLiteral("SELECT 1 FROM sessie WHERE uid = ?"));
            d.addBindValue(uid);
            if (!d.exec()) {
                fout = d.lastError().text();
                return false;
            }
            // A known session is skipped as a whole: its items and attempts are not compared or
            // added to what the store holds.
            if (d.next() || !gezien.insert(uid).second) {
                ++bekend;
                continue;
            }
            if (!Voeg(d, QStringLiteral("sessie"), sessieDeel, s, { { QStringLiteral("uid"), uid } })) {
                fout = d.lastError().text();
                return false;
            }
            // Must be read before `d` is used for the next insert. If session 7 of the file
            // becomes row 31 here, its items are looked up in the file with 7 and written with
            // sessie_id 31; items and their attempts are linked the same way.
            const QVariant sessieId = d.lastInsertId();
            items.addBindValue(s.value(QStringLiteral("id")));
            if (!items.exec()) {
                fout = items.lastError().text();
                return false;
            }
            while (items.next()) {
                const QSqlRecord i = items.record();
                if (!Voeg(d, QStringLiteral("item"), itemDeel, i,
                        { { QStringLiteral("sessie_id"), sessieId } })) {
                    fout = d.lastError().text();
                    return false;
                }
                const QVariant itemId = d.lastInsertId();
                pogingen.addBindValue(i.value(QStringLiteral("id")));
                if (!pogingen.exec()) {
                    fout = pogingen.lastError().text();
                    return false;
                }
                while (pogingen.next())
                    if (!Voeg(d, QStringLiteral("poging"), pogingDeel, pogingen.record(),
                            { { QStringLiteral("item_id"), itemId } })) {
                        fout = d.lastError().text();
                        return false;
                    }
            }
            ++nieuw;
        }
        return Doe(d, QStringLiteral("COMMIT"), fout);
    }();
    if (!gelukt) {
        QSqlQuery(doel).exec(QStringLiteral("ROLLBACK"));
        return QStringLiteral("beschadigd of onvolledig (%1)").arg(fout);
    }
    // Counted only after the COMMIT, so a file that was rolled back leaves no trace in the totals.
    verslag.Nieuw += nieuw;
    verslag.AlBekend += bekend;
    ++verslag.Bestanden;
    return {};
}

} // namespace

std::optional<QString> SchrijfUitslagbestand(
    TUitslagOpslag& opslag, const std::vector<qint64>& ids, const QString& pad)
{
    if (!opslag.Open())
        return QStringLiteral("er worden geen uitslagen bewaard");
    QSqlDatabase db = QSqlDatabase::database(opslag.Verbinding(), false);
    // Made beside the target under a passing name, and put in its place when complete.
    QTemporaryFile tijdelijk(QFileInfo(pad).absolutePath() + QStringLiteral("/.tessar-XXXXXX.sqlite"));
    if (!tijdelijk.open())
        return QStringLiteral("de map %1 is niet te beschrijven")
            .arg(QDir::toNativeSeparators(QFileInfo(pad).absolutePath()));
    // Opening reserved the name by making an empty file, which SQLite accepts as a new database.
    // Until auto-remove is switched off at the end, any return deletes it again.
    tijdelijk.close();
    const QString werk = tijdelijk.fileName();
    QString fout;
    {
        // The tables, indexes and triggers of the store, and its version.
        QSqlQuery q(db);
        // Tables come first because indexes and triggers refer to them. Names starting with
        // sqlite_ and entries without SQL belong to SQLite, which makes them itself.
        if (!Doe(q,
                QStringLiteral(
                    "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'"
                    " ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END"),
                fout))
            return fout;
        QStringList schema;
        while (q.next())
            schema << q.value(0).toString();
        if (!Doe(q, QStringLiteral("PRAGMA user_version"), fout) || !q.next())
            return fout;
        // The version is not part of the schema text and has to be set separately; without it the
        // file would have version 0 and LeesIn would refuse it.
        schema << QStringLiteral("PRAGMA user_version = %1").arg(q.value(0).toInt());
        TVerbinding nieuw(werk);
        if (!nieuw.Open())
            return QStringLiteral("het bestand kan niet worden gemaakt");
        QSqlQuery n(nieuw.Db());
        for (const QString& sql : schema)
            if (!Doe(n, sql, fout))
                return fout;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("ATTACH DATABASE ? AS uitvoer"));
    q.addBindValue(werk);
    if (!q.exec())
        return q.lastError().text();
    const bool gelukt = [&] {
        // The temporary table stays on the connection after an export, hence IF NOT EXISTS and the
        // emptying. The transaction also makes the three copies below see the same state of the
        // store.
        if (!Doe(q, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS uitvoer_keuze (id INTEGER PRIMARY KEY)"),
                fout)
            || !Doe(q, QStringLiteral("BEGIN"), fout)
            || !Doe(q, QStringLiteral("DELETE FROM temp.uitvoer_keuze"), fout))
            return false;
        // A repeated id is ignored, and an id the store does not hold simply selects nothing later
        // on. An empty `ids` gives a valid file without sessions.
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO temp.uitvoer_keuze (id) VALUES (?)"));
        for (const qint64 id : ids) {
            q.addBindValue(id);
            if (!q.exec()) {
                fout = q.lastError().text();
                return false;
            }
        }
        // SELECT * relies on equal column order, which holds because the tables were made from the
        // store's own definitions. Items must be copied before attempts, since the last selection
        // reads the items already in the new file.
        return Doe(q,
                   QStringLiteral("INSERT INTO uitvoer.sessie SELECT * FROM main.sessie"
                                  " WHERE id IN (SELECT id FROM temp.uitvoer_keuze)"),
                   fout)
            && Doe(q,
                QStringLiteral("INSERT INTO uitvoer.item SELECT * FROM main.item"
                               " WHERE sessie_id IN (SELECT id FROM temp.uitvoer_keuze)"),
                fout)
            && Doe(q,
                QStringLiteral("INSERT INTO uitvoer.poging SELECT * FROM main.poging"
                               " WHERE item_id IN (SELECT id FROM uitvoer.item)"),
                fout)
            && Doe(q, QStringLiteral("DELETE FROM temp.uitvoer_keuze"), fout)
            && Doe(q, QStringLiteral("COMMIT"), fout);
    }();
    // The rollback must precede the detach: SQLite does not detach a database that is still part
    // of a transaction.
    if (!gelukt)
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE uitvoer"));
    if (!gelukt)
        return fout;
    // On POSIX systems this replaces an existing target in one step, whereas QFile::rename refuses
    // when the target exists. It works only within one file system, which is why the temporary
    // file is in the target's directory.
    if (std::rename(QFile::encodeName(werk).constData(), QFile::encodeName(pad).constData()) != 0)
        return QStringLiteral("het bestand kan niet op zijn plaats worden gezet");
    tijdelijk.setAutoRemove(false);
    return std::nullopt;
}

TInleesVerslag LeesUitslagbestanden(TUitslagOpslag& opslag, const QStringList& paden)
{
    TInleesVerslag verslag;
    QSqlDatabase doel = QSqlDatabase::database(opslag.Verbinding(), false);
    for (const QString& pad : paden) {
        const QString naam = QFileInfo(pad).fileName();
        if (!opslag.Open()) {
            verslag.Overgeslagen.emplace_back(naam, QStringLiteral("er worden geen uitslagen bewaard"));
            continue;
        }
        // One directory per file, removed with the copy at the end of each round. LeesIn has
        // closed its connection by then.
        QTemporaryDir map;
        const QString kopie = map.filePath(QStringLiteral("bron.sqlite"));
        if (!QFileInfo(pad).isFile() || !QFile::copy(pad, kopie)) {
            verslag.Overgeslagen.emplace_back(naam, QStringLiteral("kan niet worden gelezen"));
            continue;
        }
        // A file still in use on its computer may have its last changes beside it. The copy
        // is the program's own to open, whatever the original's permissions.
        if (QFileInfo::exists(pad + QStringLiteral("-wal")))
            QFile::copy(pad + QStringLiteral("-wal"), kopie + QStringLiteral("-wal"));
        // QFile::copy takes over the permissions too, so a read-only original would give a copy
        // SQLite cannot write to, which it may need to do to take in the -wal file. SQLite finds
        // that file only by the database's name with -wal behind it.
        for (const QString& f : { kopie, kopie + QStringLiteral("-wal") })
            if (QFileInfo::exists(f))
                QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        // LeesIn adds to the totals itself when it succeeds; a reason coming back only lists the
        // file as skipped, and the next one is still tried.
        const QString waarom = LeesIn(doel, kopie, verslag);
        if (!waarom.isEmpty())
            verslag.Overgeslagen.emplace_back(naam, waarom);
    }
    return verslag;
}

} // namespace tessar
