#pragma once

#include <QString>

#include <map>

namespace tessar {

// Marks of running sessions, shared between copies of the program: for each session it runs,
// a program holds a lock on a small file beside the results file. The operating system drops
// the lock when the program ends in any way, so a session of a killed program is never
// taken for running.
class TBezigMerken {
public:
    explicit TBezigMerken(QString databasePad);
    ~TBezigMerken();
    TBezigMerken(const TBezigMerken&) = delete;
    TBezigMerken& operator=(const TBezigMerken&) = delete;

    // Marks a session of this program as running; false when the mark cannot be made.
    bool Neem(qint64 sessieId);
    // The session has ended: its mark goes.
    void Geef(qint64 sessieId);
    void GeefAlle();
    // Whether any program (this one too) runs the session.
    bool Bezig(qint64 sessieId) const;

private:
    QString pad(qint64 sessieId) const;
    QString basis_;
    std::map<qint64, int> eigen_; // session id -> locked file descriptor
};

} // namespace tessar
