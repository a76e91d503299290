#include "results/UitslagOpslag.h"

#include "results/SnelleQuery.h"
#include "results/Tijden.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <functional>

namespace tessar {

namespace {

// How long a second program waits for the first one's write.
constexpr int kWachtMs = 5000;
constexpr int kPngKwaliteit = 80;

// One step per schema version: step i brings a file from version i to version i + 1.
const std::vector<std::vector<const char*>>& Migraties()
{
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
    };
    return stappen;
}

// Text columns are NOT NULL: a text never given is stored empty.
QString NietNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

QString Tijd(const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); }

QDateTime LeesTijd(const QVariant& v)
{
    // Kept in UTC: the conversion to local time is left to the rows that are shown.
    return v.isNull() ? QDateTime() : LeesUtc(v.toString());
}

QString Modus(TSessieModus m)
{
    return m == TSessieModus::Test ? QStringLiteral("test") : QStringLiteral("oefenen");
}

const QString kSessieKolommen = QStringLiteral("id, naam, klas, begin, einde, onderwerp, modus, niveau,"
                                               " niveau_naam, items, goed, punten, eerste, maximum");

// A session row from a query over kSessieKolommen (a QSqlQuery or a TSnelleQuery).
template <class Query> TSessieRij LeesRij(const Query& q)
{
    TSessieRij r;
    r.Id = q.value(0).toLongLong();
    r.Naam = q.value(1).toString();
    r.Klas = q.value(2).toString();
    r.Begin = LeesTijd(q.value(3));
    r.Einde = LeesTijd(q.value(4));
    r.Onderwerp = q.value(5).toString();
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

QByteArray OpgaveJson(const std::vector<TBordTekst>& opgave)
{
    QJsonArray lijst;
    for (const TBordTekst& t : opgave) {
        lijst.append(QJsonObject { { QStringLiteral("t"), t.Tekst }, { QStringLiteral("x"), t.Plaats.x() },
            { QStringLiteral("y"), t.Plaats.y() }, { QStringLiteral("w"), t.Plaats.width() },
            { QStringLiteral("h"), t.Plaats.height() }, { QStringLiteral("c"), t.Kleur.name() },
            { QStringLiteral("b"), t.Vet } });
    }
    return QJsonDocument(lijst).toJson(QJsonDocument::Compact);
}

std::vector<TBordTekst> LeesOpgave(const QByteArray& json)
{
    std::vector<TBordTekst> uit;
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array()) {
        const QJsonObject o = v.toObject();
        uit.push_back({ o.value(QStringLiteral("t")).toString(),
            QRect(o.value(QStringLiteral("x")).toInt(), o.value(QStringLiteral("y")).toInt(),
                o.value(QStringLiteral("w")).toInt(), o.value(QStringLiteral("h")).toInt()),
            QColor::fromString(o.value(QStringLiteral("c")).toString()),
            o.value(QStringLiteral("b")).toBool() });
    }
    return uit;
}

QByteArray InvoerJson(const std::vector<TInvoerVerslag>& invoer)
{
    QJsonArray lijst;
    for (const TInvoerVerslag& i : invoer)
        lijst.append(QJsonObject { { QStringLiteral("v"), i.Vraag }, { QStringLiteral("t"), i.Tekst } });
    return QJsonDocument(lijst).toJson(QJsonDocument::Compact);
}

std::vector<TInvoerVerslag> LeesInvoer(const QByteArray& json)
{
    std::vector<TInvoerVerslag> uit;
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array()) {
        const QJsonObject o = v.toObject();
        uit.push_back({ o.value(QStringLiteral("v")).toString(), o.value(QStringLiteral("t")).toString() });
    }
    return uit;
}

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

// Why a file cannot be used, in words for the user (SQLite's own text for the rare rest).
QString Reden(const QSqlError& fout)
{
    switch (fout.nativeErrorCode().toInt()) {
    case 8: // SQLITE_READONLY
        return QStringLiteral("alleen te lezen");
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return QStringLiteral("geen leesbaar uitslagenbestand");
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("kan niet worden geopend");
    default:
        return fout.text();
    }
}

// Moves the file (and the journal files that belong to it) aside; returns the new name.
std::optional<QString> ZetOpzij(const QString& pad)
{
    const QString stempel = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString doel = pad + QStringLiteral(".onbruikbaar-") + stempel;
    for (int n = 2; QFileInfo::exists(doel); ++n)
        doel = pad + QStringLiteral(".onbruikbaar-") + stempel + QLatin1Char('-') + QString::number(n);
    if (!QDir().rename(pad, doel))
        return std::nullopt;
    for (const char* deel : { "-wal", "-shm" }) {
        const QString bij = pad + QLatin1String(deel);
        if (QFileInfo::exists(bij) && !QDir().rename(bij, doel + QLatin1String(deel)))
            QFile::remove(bij);
    }
    return doel;
}

// Runs `werk` inside BEGIN IMMEDIATE ... COMMIT, rolling back when it fails.
bool Transactie(QSqlDatabase& db, QString& fout, const std::function<bool(QSqlQuery&)>& werk)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        fout = q.lastError().text();
        return false;
    }
    if (!werk(q)) {
        fout = q.lastError().text();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (!q.exec(QStringLiteral("COMMIT"))) {
        fout = q.lastError().text();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

} // namespace

QString TUitslagOpslag::StandaardPad()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/tessar-uitslagen.sqlite");
}

TUitslagOpslag::TUitslagOpslag(const QString& pad)
    : pad_(pad)
{
    static std::atomic<int> teller { 0 };
    verbinding_ = QStringLiteral("tessar-uitslagen-%1").arg(++teller);
    QDir().mkpath(QFileInfo(pad_).absolutePath());

    QString waarom;
    const Poging eerste = probeer(waarom);
    if (eerste == Poging::Gelukt)
        return;
    const QString plek = QDir::toNativeSeparators(pad_);
    if (eerste == Poging::Nieuwer) {
        melding_ = TMelding { QStringLiteral("Uitslagen worden deze keer niet bewaard."),
            QStringLiteral("Het uitslagenbestand %1 is gemaakt door een nieuwere versie van dit programma.")
                .arg(plek) };
        return;
    }
    const std::optional<QString> doel = ZetOpzij(pad_);
    if (!doel) {
        fout_ = waarom;
        melding_ = TMelding { QStringLiteral("Uitslagen worden deze keer niet bewaard."),
            QStringLiteral(
                "Het uitslagenbestand %1 kan niet worden gebruikt (%2) en ook niet opzij worden gezet.")
                .arg(plek, waarom) };
        return;
    }
    opzij_ = *doel;
    const QString opzij = QDir::toNativeSeparators(opzij_);
    if (probeer(waarom) == Poging::Gelukt) {
        melding_
            = TMelding { QStringLiteral("Het uitslagenbestand was onbruikbaar; er is een nieuw gemaakt."),
                  QStringLiteral("Het oude bestand (%1) staat nu in %2.").arg(waarom, opzij) };
        return;
    }
    fout_ = waarom;
    melding_ = TMelding { QStringLiteral("Uitslagen worden deze keer niet bewaard."),
        QStringLiteral("Het uitslagenbestand was onbruikbaar en staat nu in %1; een nieuw bestand kan niet "
                       "worden gemaakt (%2).")
            .arg(opzij, waarom) };
}

TUitslagOpslag::~TUitslagOpslag() { sluit(); }

void TUitslagOpslag::sluit()
{
    if (QSqlDatabase::contains(verbinding_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(verbinding_);
    }
    open_ = false;
}

bool TUitslagOpslag::exec(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    if (q.exec(sql))
        return true;
    fout_ = Reden(q.lastError());
    return false;
}

TUitslagOpslag::Poging TUitslagOpslag::probeer(QString& waarom)
{
    sluit();
    if (QFileInfo(pad_).isDir()) {
        waarom = QStringLiteral("een map in plaats van een bestand");
        return Poging::Onbruikbaar;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding_);
        db.setDatabaseName(pad_);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kWachtMs));
        if (!db.open()) {
            waarom = Reden(db.lastError());
            sluit();
            return Poging::Onbruikbaar;
        }
    }
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    // Reading the version reads the file's header: a file that is no database fails here.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        waarom = Reden(q.lastError());
        sluit();
        return Poging::Onbruikbaar;
    }
    const int versie = q.value(0).toInt();
    q.finish();
    if (versie > kSchemaVersie) {
        sluit();
        return Poging::Nieuwer;
    }
    // WAL lets a reader of the history work while a session writes; every commit is synced,
    // so a finished item survives a crash or a power loss.
    const bool goed = exec(QStringLiteral("PRAGMA foreign_keys = ON"))
        && exec(QStringLiteral("PRAGMA journal_mode = WAL"))
        && exec(QStringLiteral("PRAGMA synchronous = FULL")) && migreer(versie);
    // A file that can be read but not written (read-only) is of no use either: try a write
    // and take it back.
    const bool schrijfbaar = goed && exec(QStringLiteral("BEGIN IMMEDIATE"))
        && exec(QStringLiteral("CREATE TABLE schrijfproef (x)"));
    if (goed)
        exec(QStringLiteral("ROLLBACK"));
    if (!schrijfbaar) {
        waarom = fout_;
        sluit();
        return Poging::Onbruikbaar;
    }
    open_ = true;
    return Poging::Gelukt;
}

bool TUitslagOpslag::migreer(int van)
{
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    const auto& stappen = Migraties();
    for (int v = van; v < int(stappen.size()); ++v) {
        const bool gelukt = Transactie(db, fout_, [&](QSqlQuery& q) {
            for (const char* sql : stappen[size_t(v)])
                if (!q.exec(QString::fromLatin1(sql)))
                    return false;
            return q.exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1));
        });
        if (!gelukt)
            return false;
    }
    return true;
}

QByteArray TUitslagOpslag::FiguurPng(const QImage& figuur) { return Png(figuur); }

std::optional<qint64> TUitslagOpslag::BewaarItem(
    qint64 sessieId, const TSessieRij& s, const TItemVerslag& item, const QByteArray* figuurPng)
{
    if (!open_)
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    const QByteArray opgave = OpgaveJson(item.Opgave);
    const QByteArray figuur = figuurPng ? *figuurPng : Png(item.Figuur);
    qint64 id = sessieId;
    const bool gelukt = Transactie(db, fout_, [&](QSqlQuery& q) {
        if (id == 0) {
            q.prepare(
                QStringLiteral("INSERT INTO sessie (naam, klas, onderwerp, modus, niveau, niveau_naam, begin)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?)"));
            q.addBindValue(NietNull(s.Naam));
            q.addBindValue(NietNull(s.Klas));
            q.addBindValue(NietNull(s.Onderwerp));
            q.addBindValue(Modus(s.Modus));
            q.addBindValue(s.Niveau);
            q.addBindValue(NietNull(s.NiveauNaam));
            q.addBindValue(Tijd(s.Begin));
            if (!q.exec())
                return false;
            id = q.lastInsertId().toLongLong();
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
        q.addBindValue(figuur.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(figuur));
        q.addBindValue(item.Goed ? 1 : 0);
        q.addBindValue(item.Punten);
        q.addBindValue(item.MaxPunten);
        q.addBindValue(item.DuurMs);
        q.addBindValue(Tijd(item.Geboekt));
        q.addBindValue(NietNull(item.Vraag.join(QLatin1Char('\n'))));
        q.addBindValue(NietNull(item.Antwoord));
        if (!q.exec())
            return false;
        const qint64 itemId = q.lastInsertId().toLongLong();
        for (const TPogingVerslag& p : item.Pogingen) {
            q.prepare(QStringLiteral(
                "INSERT INTO poging (item_id, nummer, invoer, goed, duur_ms) VALUES (?, ?, ?, ?, ?)"));
            q.addBindValue(itemId);
            q.addBindValue(p.Nummer);
            q.addBindValue(QString::fromUtf8(InvoerJson(p.Invoer)));
            q.addBindValue(p.Goed ? 1 : 0);
            q.addBindValue(p.DuurMs);
            if (!q.exec())
                return false;
        }
        q.prepare(QStringLiteral("UPDATE sessie SET items = items + 1, goed = goed + ?, eerste = eerste + ?,"
                                 " punten = punten + ?, maximum = maximum + ? WHERE id = ?"));
        q.addBindValue(item.Goed ? 1 : 0);
        q.addBindValue(item.GoedBijEerste() ? 1 : 0);
        q.addBindValue(item.Punten);
        q.addBindValue(item.MaxPunten);
        q.addBindValue(id);
        return q.exec();
    });
    if (!gelukt)
        return std::nullopt;
    return id;
}

bool TUitslagOpslag::BewaarEinde(qint64 sessieId, const QDateTime& einde)
{
    if (!open_)
        return false;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.prepare(QStringLiteral("UPDATE sessie SET einde = ? WHERE id = ?"));
    q.addBindValue(Tijd(einde));
    q.addBindValue(sessieId);
    if (q.exec())
        return true;
    fout_ = q.lastError().text();
    return false;
}

bool TUitslagOpslag::WijzigNaam(qint64 sessieId, const QString& naam, const QString& klas)
{
    if (!open_)
        return false;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.prepare(QStringLiteral("UPDATE sessie SET naam = ?, klas = ? WHERE id = ?"));
    q.addBindValue(NietNull(naam));
    q.addBindValue(NietNull(klas));
    q.addBindValue(sessieId);
    if (q.exec())
        return true;
    fout_ = q.lastError().text();
    return false;
}

bool TUitslagOpslag::Verwijder(qint64 sessieId)
{
    if (!open_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    return Transactie(db, fout_, [&](QSqlQuery& q) {
        q.prepare(QStringLiteral("DELETE FROM sessie WHERE id = ?"));
        q.addBindValue(sessieId);
        return q.exec();
    });
}

std::optional<std::map<QString, QString>> TUitslagOpslag::Instellingen() const
{
    if (!open_)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT naam, waarde FROM instelling"))) {
        fout_ = q.lastError().text();
        return std::nullopt;
    }
    std::map<QString, QString> uit;
    while (q.next())
        uit[q.value(0).toString()] = q.value(1).toString();
    return uit;
}

bool TUitslagOpslag::ZetInstellingen(const std::vector<std::pair<QString, std::optional<QString>>>& waarden)
{
    if (!open_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    return Transactie(db, fout_, [&](QSqlQuery& q) {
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
}

std::vector<TSessieRij> TUitslagOpslag::Sessies() const
{
    std::vector<TSessieRij> rijen;
    if (!open_)
        return rijen;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM sessie ORDER BY begin DESC, id DESC").arg(kSessieKolommen))) {
        fout_ = q.lastError().text();
        return rijen;
    }
    while (q.next())
        rijen.push_back(LeesRij(q));
    return rijen;
}

std::vector<TSessieRij> TUitslagOpslag::Sessies(
    const QString& waar, const QVariantList& waarden, int vanaf, int aantal) const
{
    std::vector<TSessieRij> rijen;
    if (!open_ || aantal <= 0)
        return rijen;
    QVariantList alle = waarden;
    alle << aantal << std::max(0, vanaf);
    TSnelleQuery q(QSqlDatabase::database(verbinding_, false),
        QStringLiteral("SELECT %1 FROM sessie%2 ORDER BY begin DESC, id DESC LIMIT ? OFFSET ?")
            .arg(kSessieKolommen, waar.isEmpty() ? QString() : QStringLiteral(" WHERE ") + waar),
        alle);
    while (q.next())
        rijen.push_back(LeesRij(q));
    if (!q.Gelukt())
        fout_ = q.Fout();
    return rijen;
}

int TUitslagOpslag::TelSessies(const QString& waar, const QVariantList& waarden) const
{
    if (!open_)
        return 0;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM sessie%1")
                  .arg(waar.isEmpty() ? QString() : QStringLiteral(" WHERE ") + waar));
    for (const QVariant& w : waarden)
        q.addBindValue(w);
    if (!q.exec() || !q.next()) {
        fout_ = q.lastError().text();
        return 0;
    }
    return q.value(0).toInt();
}

std::optional<TSessieUitslag> TUitslagOpslag::Uitslag(qint64 sessieId) const
{
    if (!open_)
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    TSessieUitslag u;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT %1 FROM sessie WHERE id = ?").arg(kSessieKolommen));
        q.addBindValue(sessieId);
        if (!q.exec() || !q.next())
            return std::nullopt;
        u.Sessie = LeesRij(q);
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT id, volgnummer, thema, thema_naam, opgave, figuur, goed, punten, duur_ms,"
        " geboekt, maximum, vraag, antwoord FROM item WHERE sessie_id = ? ORDER BY volgnummer, id"));
    q.addBindValue(sessieId);
    if (!q.exec())
        return std::nullopt;
    QSqlQuery p(db);
    p.prepare(
        QStringLiteral("SELECT nummer, invoer, goed, duur_ms FROM poging WHERE item_id = ? ORDER BY nummer"));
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
                item.Pogingen.push_back(std::move(poging));
            }
        }
        u.Items.push_back(std::move(item));
    }
    return u;
}

qint64 TUitslagOpslag::DataVersie() const
{
    if (!open_)
        return 0;
    QSqlQuery q(QSqlDatabase::database(verbinding_, false));
    if (!q.exec(QStringLiteral("PRAGMA data_version")) || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

} // namespace tessar
