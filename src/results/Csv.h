#pragma once

#include "results/UitslagOpslag.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tessar {

// A field for a semicolon-separated file: quoted when it holds a semicolon, a quote, a line
// break or surrounding blanks, with quotes doubled. A text that a spreadsheet would take for
// a formula (starting with =, +, -, @) gets a leading apostrophe.
QString CsvVeld(const QString& tekst);
// The sessions as a CSV file for a Dutch spreadsheet: UTF-8 with a byte-order mark (so that
// Excel reads the letters right), semicolons, decimal commas, CRLF line ends, a header line.
QByteArray SessiesAlsCsv(const std::vector<TSessieRij>& sessies);

} // namespace tessar
