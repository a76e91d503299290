#pragma once

#include <QString>

namespace tessar {

// Where the results file may live, and how it is kept there.

// The folder for the program's data: XDG_DATA_HOME or HOME's .local/share, with the program's
// name. Only an absolute folder counts: with HOME empty, unset or relative (or a relative
// XDG_DATA_HOME) the result is empty and `waarom` says why.
QString DataMap(QString* waarom = nullptr);

// The kind of file system a folder lies on, by its statfs magic number.
enum class TBestandSysteem { Lokaal, Netwerk };
TBestandSysteem SoortVanMagie(long magie);
// The file system of `map` (or of the nearest folder above it that exists).
TBestandSysteem SoortVanMap(const QString& map);

// A path that is a symbolic link to nothing: writing there would make a file elsewhere.
bool LosseVerwijzing(const QString& pad);

} // namespace tessar
