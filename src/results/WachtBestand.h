#pragma once

#include "results/ItemJson.h"

#include <QString>

#include <vector>

namespace tessar {

// Items that could not be written into the results file yet (another program held it), kept
// in a file of this program's own beside it: one line per item, synced before the pupil sees
// the feedback, so that they survive the program being killed. The program holds a lock on
// its file while it runs; a file nobody holds belongs to a program that stopped, and the next
// program to open the results file writes its items in (Wezen).
class TWachtBestand {
public:
    explicit TWachtBestand(QString databasePad);
    ~TWachtBestand();
    TWachtBestand(const TWachtBestand&) = delete;
    TWachtBestand& operator=(const TWachtBestand&) = delete;

    // Adds an item, synced; false when it cannot be kept on disk (the item is then only in
    // memory).
    bool Voeg(const TWachtItem& item);
    // Every waiting item has been written: the file goes.
    void Leeg();

    // A file of a program that stopped, locked for reading it; the lock goes with the object.
    struct Wees {
        QString Pad;
        int Fd = -1;
        std::vector<TWachtItem> Items;
    };
    static std::vector<Wees> Wezen(const QString& databasePad);
    // After its items were written: the file is removed and its lock dropped.
    static void Ruim(Wees& wees, bool verwijder);

private:
    QString basis_;
    QString pad_;
    int fd_ = -1;
};

} // namespace tessar
