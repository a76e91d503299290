#pragma once

#include <QString>

#include <functional>

class QIODevice;
class QWidget;

namespace tessar {

// Writes a file whole or not at all: into a temporary file in the same folder, renamed over
// the target only when every write succeeded, so a full disk never leaves a cut file and an
// existing file that may not be written stays as it was. `schrijf` writes the contents and
// says whether it succeeded. Returns the technical reason of a failure (empty on success).
QString SchrijfBestand(const QString& pad, const std::function<bool(QIODevice&)>& schrijf);

// The same, telling the user in a message when it failed; true when the file was written.
bool SchrijfBestandOfMeld(QWidget* ouder, const QString& pad, const std::function<bool(QIODevice&)>& schrijf);

} // namespace tessar
