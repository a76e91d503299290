#pragma once

#include <QString>

class QSqlError;

namespace tessar {

// What kind of trouble an SQLite error means for the results file, and so what the store does
// with it: wait and try again, stop writing for now, or move the file aside.
enum class TFoutSoort {
    Bezet, // another program holds the file (SQLITE_BUSY, SQLITE_LOCKED): try again later
    Vol, // the disk is full (SQLITE_FULL): try again later
    Schijf, // reading or writing the disk failed (SQLITE_IOERR): try again later
    Beschadigd, // the file is damaged (SQLITE_CORRUPT): keep it aside, never write into it
    GeenDatabase, // the file is no database (SQLITE_NOTADB)
    AlleenLezen, // the file or its folder may not be written (SQLITE_READONLY, SQLITE_PERM)
    NietTeOpenen, // the file cannot be opened (SQLITE_CANTOPEN)
    SessieBezig, // a running session cannot be deleted
    Anders,
};

// An error of the store: its kind, in Dutch words, and SQLite's own text for the details.
struct TOpslagFout {
    TFoutSoort Soort = TFoutSoort::Anders;
    QString Technisch;

    static TOpslagFout Van(const QSqlError& fout);
    // From SQLite's result code and message.
    static TOpslagFout Van(int code, const QString& tekst);
    // The problem passes by itself (a lock, a full disk, an I/O error): the items stay in
    // memory and are written later; the file stays where it is.
    bool Tijdelijk() const;
    // The file itself is unusable: it is moved aside and a new one made.
    bool Onbruikbaar() const;
    // In words for the user, without a full stop: "de schijf is vol".
    QString Omschrijving() const;
    // The informative line of a message: SQLite's words with the file they concern.
    QString Detail(const QString& pad) const;
};

} // namespace tessar
