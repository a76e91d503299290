#pragma once

#include "results/UitslagOpslag.h"
#include "session/ItemVerslag.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace tessar {

// The texts of a question and the inputs of an attempt as the results file keeps them (JSON).
QByteArray OpgaveJson(const std::vector<TBordTekst>& opgave);
std::vector<TBordTekst> LeesOpgave(const QByteArray& json);
QByteArray InvoerJson(const std::vector<TInvoerVerslag>& invoer);
std::vector<TInvoerVerslag> LeesInvoer(const QByteArray& json);

// An item that waits to be written, with what its session's row needs.
struct TWachtItem {
    TSessieRij Sessie;
    qint64 SessieId = 0; // 0 when the session's row was not made yet
    TItemVerslag Item;
    QByteArray Png; // the figure, encoded
};

// One line of a waiting file (no line break inside), and back; nothing for a damaged line.
QByteArray WachtRegel(const TWachtItem& w);
std::optional<TWachtItem> LeesWachtRegel(const QByteArray& regel);

} // namespace tessar
