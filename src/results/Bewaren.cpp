/*
 * Keeps the retention period as a setting, removes the sessions that have outlived it and looks up
 * the sessions of one pupil. The queries run directly on the store's named connection, so
 * opslag.Open() has to succeed first; removal itself goes through the store.
 */
#include "results/Bewaren.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace tessar {

namespace {

const QString kBewaren = QStringLiteral("bewaren_maanden");

} // namespace

// Unreadable settings, a missing key and a text that is no number all give 0, so a failure here
// never leads to removal. A stored 500 reads as 120 and -3 as 0.
int BewaarMaanden(TUitslagOpslag& opslag)
{
    const auto instellingen = opslag.Instellingen();
    if (!instellingen)
        return 0;
    const auto gevonden = instellingen->find(kBewaren);
    if (gevonden == instellingen->end())
        return 0;
    bool goed = false;
    const int maanden = gevonden->second.toInt(&goed);
    return goed ? std::clamp(maanden, 0, kMaxBewaarMaanden) : 0;
}

bool ZetBewaarMaanden(TUitslagOpslag& opslag, int maanden)
{
    maanden = std::clamp(maanden, 0, kMaxBewaarMaanden);
    // Zero is passed as no value instead of the text 0; a missing setting reads back as 0.
    return opslag.ZetInstellingen(
        { { kBewaren, maanden > 0 ? std::optional<QString>(QString::number(maanden)) : std::nullopt } });
}

int RuimOp(TUitslagOpslag& opslag, const QDateTime& nu)
{
    const int maanden = BewaarMaanden(opslag);
    if (maanden <= 0 || !opslag.Open())
        return 0;
    // The kept times are UTC in one fixed form, so they compare as texts.
    const QString grens = nu.toUTC().addMonths(-maanden).toString(Qt::ISODateWithMs);
    std::vector<qint64> oud;
    {
        // The ids are collected first and the query ends with this block, so no select is still
        // open on the connection while sessions are removed.
        QSqlQuery q(QSqlDatabase::database(opslag.Verbinding(), false));
        q.prepare(QStringLiteral("SELECT id FROM sessie WHERE begin < ?"));
        q.addBindValue(grens);
        if (!q.exec())
            return 0;
        while (q.next())
            oud.push_back(q.value(0).toLongLong());
    }
    int weg = 0;
    // A session that cannot be removed is not counted, and the loop goes on with the next.
    for (const qint64 id : oud)
        weg += opslag.Verwijder(id) ? 1 : 0;
    return weg;
}

std::vector<qint64> SessiesVan(TUitslagOpslag& opslag, const QString& naam, const QString& klas)
{
    std::vector<qint64> ids;
    if (!opslag.Open())
        return ids;
    QSqlQuery q(QSqlDatabase::database(opslag.Verbinding(), false));
    q.prepare(
        QStringLiteral("SELECT id FROM sessie WHERE naam = ? AND klas = ? ORDER BY begin DESC, id DESC"));
    // A null QString would be bound as SQL NULL, which = never matches, so a non-null text takes
    // its place.
    q.addBindValue(naam.isNull() ? QStringLiteral("") : naam);
    q.addBindValue(klas.isNull() ? QStringLiteral("") : klas);
    if (!q.exec())
        return ids;
    while (q.next())
        ids.push_back(q.value(0).toLongLong());
    return ids;
}

} // namespace tessar
