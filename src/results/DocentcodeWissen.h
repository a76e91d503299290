#pragma once

#include <QString>

class QTextStream;

namespace tessar {

// The command line's "--docentcode-wissen": removes a forgotten teacher's code from the results
// file at `pad`, after a confirmation read from `in`. It works only for a user who may write the
// file, so it opens nothing that the file's own rights do not already open. Returns the
// program's exit status: 0 when the code is gone (or none was set), 1 otherwise.
int DocentcodeWissen(const QString& pad, QTextStream& in, QTextStream& uit);

} // namespace tessar
