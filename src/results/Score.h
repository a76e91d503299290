#pragma once

#include "results/UitslagOpslag.h"

#include <QString>

namespace tessar {

// How a session scored, in the words the sheet, the history and the export share.

// The points out of the maximum: "9 van 12 punten".
QString PuntenTekst(int punten, int maximum);
// The items by attempt: "3 goed bij de eerste poging, 2 goed bij de tweede poging, 1 fout".
QString PogingenTekst(const TSessieRij& sessie);
// The mark from 1,0 to 10,0 in tenths: 10 + 90 x punten / maximum, halves rounded up; nothing
// without a maximum.
std::optional<int> CijferTienden(int punten, int maximum);
// The mark of a test with a decimal comma ("7,8"); empty for practice and for a test without
// items.
QString CijferTekst(const TSessieRij& sessie);
// A share of the maximum as a percentage with one decimal and a decimal comma ("75,0").
QString PercentageTekst(int punten, int maximum);

} // namespace tessar
