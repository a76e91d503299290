#pragma once

#include "results/UitslagOpslag.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace tessar {

// The attempts of the sessions `ids`, one row each, as a CSV file for a Dutch spreadsheet (as
// SessiesAlsCsv writes it): pupil, class, date, time, topic, kind, theme, item, attempt, the
// typed input, the verdict, the mistake where it is known, and the points the attempt earned
// (the item's points on the attempt that finished it). Sessions in the history's order, items
// and attempts in the order they were done. Nothing when the file cannot be read.
std::optional<QByteArray> PogingenAlsCsv(TUitslagOpslag& opslag, const std::vector<qint64>& ids);

} // namespace tessar
