#pragma once

#include "results/UitslagOpslag.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tessar {

// What reading results files in brought.
struct TInleesVerslag {
    int Nieuw = 0; // sessions added
    int AlBekend = 0; // sessions the store already had (read in before, or its own)
    int Bestanden = 0; // files read in
    // Files that were skipped: the file's name and why.
    std::vector<std::pair<QString, QString>> Overgeslagen;
};

// Writes the sessions `ids` with their items and attempts to a results file at `pad`: an
// SQLite file of the store's own tables and version, in one piece (no journal beside it), put
// in place only when complete. The teacher's settings are not written. Returns why it failed.
std::optional<QString> SchrijfUitslagbestand(
    TUitslagOpslag& opslag, const std::vector<qint64>& ids, const QString& pad);

// Reads results files into the store, each in one transaction: a session whose id the store
// already holds is left out, so a file read twice adds nothing and what is kept is never
// changed. A file that is damaged, of another kind or of a newer version is skipped with the
// reason; the files themselves are only read (from a copy).
TInleesVerslag LeesUitslagbestanden(TUitslagOpslag& opslag, const QStringList& paden);

} // namespace tessar
