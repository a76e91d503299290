/*
 * Turns a chosen set of sessions into CSV bytes with one row per attempt. The ids first go into a
 * temporary table on the store's own connection; then one joined query reads sessions, items and
 * attempts in their final order, and the rows are formatted into one string. The table has to be
 * filled before the query runs, because the query selects through it. A failure in either stage
 * gives nothing rather than part of a table.
 */
#include "results/PogingCsv.h"

#include "results/Csv.h"
#include "results/SnelleQuery.h"
#include "results/Tijden.h"
#include "results/UitslagBlad.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace tessar {

namespace {

// The inputs of one attempt as the pupil gave them: "x-coörd.: 3 | y-coörd.: -1".
QString Invoer(const QString& json)
{
    // Text that is not a JSON array yields no parts and so an empty field.
    QStringList delen;
    for (const QJsonValue& v : QJsonDocument::fromJson(json.toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        const QString vraag = o.value(QStringLiteral("v")).toString().trimmed();
        const QString tekst = o.value(QStringLiteral("t")).toString();
        // An input without a question stands as its bare text, without a leading blank.
        delen << (vraag.isEmpty() ? tekst : vraag + QLatin1Char(' ') + tekst);
    }
    return delen.join(QStringLiteral(" | "));
}

} // namespace

std::optional<QByteArray> PogingenAlsCsv(TUitslagOpslag& opslag, const std::vector<qint64>& ids)
{
    if (!opslag.Open())
        return std::nullopt;
    // With false Qt hands over the connection as Open left it and does not try to open it itself.
    QSqlDatabase db = QSqlDatabase::database(opslag.Verbinding(), false);
    {
        QSqlQuery q(db);
        // The temporary table lives as long as the connection, so a second export finds it there;
        // the DELETE clears the ids of the export before.
        if (!q.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS poging_keuze (id INTEGER PRIMARY KEY)"))
            || !q.exec(QStringLiteral("BEGIN")) || !q.exec(QStringLiteral("DELETE FROM temp.poging_keuze")))
            return std::nullopt;
        // OR IGNORE skips an id that is already in the table: 5, 5, 8 leaves two rows.
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO temp.poging_keuze (id) VALUES (?)"));
        for (const qint64 id : ids) {
            q.addBindValue(id);
            if (!q.exec()) {
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                return std::nullopt;
            }
        }
        if (!q.exec(QStringLiteral("COMMIT"))) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return std::nullopt;
        }
    }
    // The thirteen names stand in the order in which the loop below fills its fields; a new column
    // has to be added in both places.
    const QStringList kop { QStringLiteral("Naam"), QStringLiteral("Klas"), QStringLiteral("Datum"),
        QStringLiteral("Tijd"), QStringLiteral("Onderwerp"), QStringLiteral("Soort"), QStringLiteral("Thema"),
        QStringLiteral("Item"), QStringLiteral("Poging"), QStringLiteral("Invoer"), QStringLiteral("Oordeel"),
        QStringLiteral("Fout"), QStringLiteral("Punten") };
    QString uit = kop.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    TSnelleQuery q(db,
        QStringLiteral(
            "SELECT s.naam, s.klas, s.begin, s.onderwerp, s.modus, i.thema, i.thema_naam, i.volgnummer, "
            "p.nummer,"
            " p.invoer, p.goed, i.punten, p.nummer = (SELECT MAX(nummer) FROM poging WHERE item_id = i.id)"
            " FROM sessie s JOIN item i ON i.sessie_id = s.id JOIN poging p ON p.item_id = i.id"
            " WHERE s.id IN (SELECT id FROM temp.poging_keuze)"
            " ORDER BY s.begin DESC, s.id DESC, i.volgnummer, i.id, p.nummer"),
        {});
    QStringList velden;
    while (q.next()) {
        const QDateTime begin = LeesUtc(q.value(2).toString());
        const QString themaNaam = q.value(6).toString();
        // Column 12 compares the attempt's number with the item's highest. An item of 1 point
        // finished at its second attempt gives 0 and then 1, so adding up the column counts the
        // item once.
        const bool laatste = q.value(12).toBool();
        velden.clear();
        // The mistake stays empty until the items name their mistakes.
        velden << CsvVeld(NaamOfGeen(q.value(0).toString())) << CsvVeld(q.value(1).toString())
               << DatumTekst(begin) << TijdTekst(begin) << CsvVeld(q.value(3).toString())
               << ModusTekst(q.value(4).toString() == QLatin1String("test") ? TSessieModus::Test
                                                                            : TSessieModus::Oefenen)
               << CsvVeld(themaNaam.isEmpty() ? q.value(5).toString() : themaNaam) << q.value(7).toString()
               << q.value(8).toString() << CsvVeld(Invoer(q.value(9).toString()))
               << (q.value(10).toBool() ? QStringLiteral("goed") : QStringLiteral("fout")) << QString()
               << (laatste ? q.value(11).toString() : QStringLiteral("0"));
        uit += velden.join(QLatin1Char(';'));
        uit += QLatin1String("\r\n");
    }
    // next() is false at the end and also on an error; this check tells a complete table from one
    // that broke off.
    if (!q.Gelukt())
        return std::nullopt;
    // The UTF-8 byte order mark lets a spreadsheet recognise the encoding, so that accented names
    // come out right.
    return QByteArray("\xEF\xBB\xBF") + uit.toUtf8();
}

} // namespace tessar
