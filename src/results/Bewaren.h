#pragma once

#include "results/UitslagOpslag.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace tessar {

// How many months results are kept ("Uitslagen bewaren: … maanden"); 0: always (the default).
// Kept in the file, so every copy of the program on the computer keeps the same.
int BewaarMaanden(TUitslagOpslag& opslag);
bool ZetBewaarMaanden(TUitslagOpslag& opslag, int maanden);
// The longest retention that can be set.
constexpr int kMaxBewaarMaanden = 120;

// Removes the sessions that began more than the retention before `nu` (at start-up); returns
// how many went.
int RuimOp(TUitslagOpslag& opslag, const QDateTime& nu);

// The sessions of one pupil: the same name and class.
std::vector<qint64> SessiesVan(TUitslagOpslag& opslag, const QString& naam, const QString& klas);

} // namespace tessar
