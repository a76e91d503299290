/*
 * Prepares, binds and steps one SQLite statement on the raw handle inside a Qt connection. The
 * constructor cannot return a failure, so it keeps the message in fout_, after which next() gives
 * false at once. Callers step until next() is false and then ask Gelukt whether that was the end
 * or an error. value() may be called only after a next() that gave true, and the connection has to
 * stay open while the object lives.
 */
#include "results/SnelleQuery.h"

#include <QByteArray>
#include <QSqlDriver>

#include <sqlite3.h>

namespace tessar {

TSnelleQuery::TSnelleQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& waarden)
{
    const QVariant handvat = db.driver() ? db.driver()->handle() : QVariant();
    // The type name is checked because the cast below would read any other driver's handle as a
    // sqlite3 pointer.
    if (!handvat.isValid() || qstrcmp(handvat.typeName(), "sqlite3*") != 0) {
        fout_ = QStringLiteral("geen SQLite-verbinding");
        return;
    }
    sqlite3* verbinding = *static_cast<sqlite3* const*>(handvat.constData());
    if (!verbinding) {
        fout_ = QStringLiteral("de verbinding is dicht");
        return;
    }
    // The length is in bytes, two for each UTF-16 unit. On an error stap_ stays null.
    if (sqlite3_prepare16_v2(verbinding, sql.utf16(), int(sql.size() * 2), &stap_, nullptr) != SQLITE_OK) {
        fout_ = QString::fromUtf8(sqlite3_errmsg(verbinding));
        code_ = sqlite3_errcode(verbinding);
        return;
    }
    // The list counts from 0, SQLite's placeholders from 1.
    for (int i = 0; i < waarden.size(); ++i) {
        const QVariant& w = waarden[i];
        int r = SQLITE_OK;
        switch (w.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            r = sqlite3_bind_int64(stap_, i + 1, w.toLongLong());
            break;
        case QMetaType::Double:
            r = sqlite3_bind_double(stap_, i + 1, w.toDouble());
            break;
        default:
            if (w.isNull()) {
                r = sqlite3_bind_null(stap_, i + 1);
            } else {
                const QString t = w.toString();
                // SQLITE_TRANSIENT makes SQLite copy the text, since t is gone before the first
                // step.
                r = sqlite3_bind_text16(stap_, i + 1, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
            }
        }
        if (r != SQLITE_OK) {
            fout_ = QString::fromUtf8(sqlite3_errmsg(verbinding));
            code_ = sqlite3_errcode(verbinding);
            return;
        }
    }
}

// Finalizing a null statement does nothing, so a failed constructor needs no case of its own.
TSnelleQuery::~TSnelleQuery() { sqlite3_finalize(stap_); }

bool TSnelleQuery::next()
{
    if (!stap_ || !fout_.isEmpty())
        return false;
    const int r = sqlite3_step(stap_);
    if (r == SQLITE_ROW)
        return true;
    // The normal end leaves fout_ empty, which keeps Gelukt true.
    if (r != SQLITE_DONE)
        fout_ = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stap_)));
    code_ = sqlite3_errcode(sqlite3_db_handle(stap_));
    return false;
}

QVariant TSnelleQuery::value(int kolom) const
{
    // Goes by the type of the value in this row, so one column can give different types in
    // different rows.
    switch (sqlite3_column_type(stap_, kolom)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stap_, kolom)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stap_, kolom));
    case SQLITE_TEXT: {
        // As UTF-8, the file's own form: SQLite's conversion to UTF-16 is slower than Qt's.
        const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(stap_, kolom));
        // The size is asked after the text, so it counts UTF-8 bytes. fromUtf8 copies, which
        // matters because SQLite's buffer does not outlast the next step.
        return QVariant(QString::fromUtf8(tekst, sqlite3_column_bytes(stap_, kolom)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stap_, kolom));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stap_, kolom)));
    }
    default:
        return QVariant();
    }
}

} // namespace tessar
