#pragma once

#include "results/UitslagOpslag.h"

#include <QStringList>

#include <optional>

namespace tessar {

// Which kept sessions a list shows.
struct TSessieFilter {
    QString Naam; // a part of the name, compared blind to case and accents; empty: every name
    QString Onderwerp; // empty: every topic
    std::optional<QString> Klas; // none: every class ("" is the class of who gave none)
};

// The kept sessions that meet a filter, read from the file a part at a time.
class TSessieLijst {
public:
    explicit TSessieLijst(TUitslagOpslag& opslag)
        : opslag_(opslag)
    {
    }

    // Takes the filter and counts the sessions that meet it.
    void Filter(const TSessieFilter& filter);
    const TSessieFilter& Huidig() const { return filter_; }
    int Aantal() const { return aantal_; }
    // `aantal` sessions from place `vanaf` on, newest first.
    std::vector<TSessieRij> Lees(int vanaf, int aantal) const;
    // The place of a session in the list (none when it does not meet the filter).
    std::optional<int> Plaats(qint64 sessieId) const;
    // The classes of the kept sessions, sorted.
    QStringList Klassen() const;

private:
    TUitslagOpslag& opslag_;
    TSessieFilter filter_;
    QString waar_;
    QVariantList waarden_;
    int aantal_ = 0;
};

// Fills in the names as the filter compares them for the sessions that have none yet (new
// sessions, changed names, sessions kept by an older version).
void VulZoeknamen(TUitslagOpslag& opslag);

} // namespace tessar
