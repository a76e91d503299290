#pragma once

#include <QDateTime>
#include <QString>

namespace tessar {

// A time as the store keeps it ("2026-12-21T08:05:00.000Z"); other ISO forms are read too.
// Invalid for an empty or unreadable text.
QDateTime LeesUtc(const QString& tekst);
// The local date ("21-12-2026") and clock time ("09:05") of a time, quick enough for a
// list of a hundred thousand rows: the zone's offset is looked up again only past one of
// its transitions.
QString DatumTekst(const QDateTime& tijd);
QString TijdTekst(const QDateTime& tijd);

} // namespace tessar
