#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3_stmt;

namespace tessar {

// A read-only query for many rows, stepped through SQLite's own interface on the connection
// that Qt SQL opened: Qt's driver spends some microseconds on every row, which a list of a
// hundred thousand sessions feels. Reads like a forward-only QSqlQuery.
class TSnelleQuery {
public:
    TSnelleQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& waarden);
    ~TSnelleQuery();
    TSnelleQuery(const TSnelleQuery&) = delete;
    TSnelleQuery& operator=(const TSnelleQuery&) = delete;

    // False when the query could not be made or a step failed (Fout says why).
    bool Gelukt() const { return fout_.isEmpty(); }
    const QString& Fout() const { return fout_; }
    // SQLite's result code of the failure (0 when none is known).
    int Code() const { return code_; }
    bool next();
    // The column's value as Qt SQL's driver gives it: integer, real, text, bytes or null.
    QVariant value(int kolom) const;

private:
    sqlite3_stmt* stap_ = nullptr;
    QString fout_;
    int code_ = 0;
};

} // namespace tessar
