/*
 * Turns a filter into a WHERE clause with its bound values, and uses that same pair for the count,
 * the pages and the place of a session. Filter has to run first; until then the clause is empty
 * and the count is 0. Searching by name goes through a stored column with the name in its
 * ZoekVorm, which is filled in just before a name filter needs it.
 */
#include "results/SessieLijst.h"

#include "results/Zoeken.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <utility>
#include <vector>

namespace tessar {

void VulZoeknamen(TUitslagOpslag& opslag)
{
    if (!opslag.Open())
        return;
    QSqlDatabase db = QSqlDatabase::database(opslag.Verbinding(), false);
    // The new forms are gathered in memory first, so the reading query is finished before the
    // updates begin.
    std::vector<std::pair<qint64, QString>> nieuw;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT id, naam FROM sessie WHERE zoeknaam IS NULL")))
            return;
        while (q.next())
            nieuw.emplace_back(q.value(0).toLongLong(), ZoekVorm(q.value(1).toString()));
    }
    if (nieuw.empty())
        return;
    // Where the file is held by another copy the names are filled in at the next filtering.
    QSqlQuery q(db);
    // IMMEDIATE asks for the write lock at the start, so a held file shows here and not halfway
    // through the updates.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return;
    q.prepare(QStringLiteral("UPDATE sessie SET zoeknaam = ? WHERE id = ?"));
    for (const auto& [id, vorm] : nieuw) {
        q.addBindValue(vorm);
        q.addBindValue(id);
        if (!q.exec()) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return;
        }
    }
    if (!q.exec(QStringLiteral("COMMIT")))
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
}

void TSessieLijst::Filter(const TSessieFilter& filter)
{
    filter_ = filter;
    QStringList delen;
    waarden_.clear();
    // The folded text is tested, so a name that folds to nothing adds no condition.
    const QString deel = ZoekVorm(filter.Naam);
    if (!deel.isEmpty()) {
        // Has to come before the count: instr on a NULL zoeknaam gives NULL, which would leave the
        // session out.
        VulZoeknamen(opslag_);
        // instr takes the text literally, so % and _ are ordinary characters here, unlike in LIKE.
        delen << QStringLiteral("instr(zoeknaam, ?) > 0");
        waarden_ << deel;
    }
    if (!filter.Onderwerp.isEmpty()) {
        delen << QStringLiteral("onderwerp = ?");
        waarden_ << filter.Onderwerp;
    }
    if (filter.Klas) {
        delen << QStringLiteral("klas = ?");
        // A null QString would be bound as SQL NULL, and "klas = NULL" matches no row at all.
        waarden_ << (filter.Klas->isNull() ? QStringLiteral("") : *filter.Klas);
    }
    // The placeholders and waarden_ share one order, so a new condition must extend both together.
    waar_ = delen.join(QStringLiteral(" AND "));
    aantal_ = opslag_.TelSessies(waar_, waarden_);
}

std::vector<TSessieRij> TSessieLijst::Lees(int vanaf, int aantal) const
{
    return opslag_.Sessies(waar_, waarden_, vanaf, aantal);
}

std::optional<int> TSessieLijst::Plaats(qint64 sessieId) const
{
    // The sessions before it in the order newest first: later begins, or the same begin and a
    // higher id.
    const QString voor = QStringLiteral(
        "(begin > (SELECT begin FROM sessie WHERE id = ?) OR (begin = (SELECT begin FROM sessie WHERE id = ?)"
        " AND id > ?))");
    QSqlQuery q(QSqlDatabase::database(opslag_.Verbinding(), false));
    // Without this check the count below would also give a place to a session that is missing or
    // filtered out.
    q.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM sessie WHERE id = ?%1)")
                  .arg(waar_.isEmpty() ? QString() : QStringLiteral(" AND ") + waar_));
    q.addBindValue(sessieId);
    for (const QVariant& w : waarden_)
        q.addBindValue(w);
    if (!q.exec() || !q.next() || !q.value(0).toBool())
        return std::nullopt;
    QVariantList waarden = waarden_;
    // The three ids come last because voor stands after the filter's clause. The count is a place
    // from 0: with two newer sessions before it, the place is 2.
    waarden << sessieId << sessieId << sessieId;
    return opslag_.TelSessies(waar_.isEmpty() ? voor : waar_ + QStringLiteral(" AND ") + voor, waarden);
}

QStringList TSessieLijst::Klassen() const
{
    // Looks at all kept sessions, whatever the current filter; a failed query gives an empty list.
    QStringList uit;
    QSqlQuery q(QSqlDatabase::database(opslag_.Verbinding(), false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT DISTINCT klas FROM sessie ORDER BY klas")))
        return uit;
    while (q.next())
        uit << q.value(0).toString();
    return uit;
}

} // namespace tessar
