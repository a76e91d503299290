#include "results/BezigMerk.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessar {

namespace {

int OpenMerk(const QString& pad, int vlaggen)
{
    return ::open(QFile::encodeName(pad).constData(), vlaggen | O_CLOEXEC | O_NOFOLLOW, 0644);
}

} // namespace

TBezigMerken::TBezigMerken(QString databasePad)
    : basis_(std::move(databasePad))
{
}

TBezigMerken::~TBezigMerken() { GeefAlle(); }

QString TBezigMerken::pad(qint64 sessieId) const
{
    return basis_ + QStringLiteral("-bezig-%1").arg(sessieId);
}

bool TBezigMerken::Neem(qint64 sessieId)
{
    if (eigen_.count(sessieId) != 0)
        return true;
    // A checker may remove a file that nobody holds between our open and our lock: then the
    // locked file is no longer the one at the path, and it is made again.
    for (int keer = 0; keer < 5; ++keer) {
        const int fd = OpenMerk(pad(sessieId), O_RDWR | O_CREAT);
        if (fd < 0)
            return false;
        // A checker holds the file only for a moment: wait for it.
        if (::flock(fd, LOCK_EX) != 0) {
            ::close(fd);
            return false;
        }
        struct stat vast {
        }, nu {};
        if (::fstat(fd, &vast) == 0 && ::stat(QFile::encodeName(pad(sessieId)).constData(), &nu) == 0
            && vast.st_ino == nu.st_ino && vast.st_dev == nu.st_dev) {
            eigen_[sessieId] = fd;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void TBezigMerken::Geef(qint64 sessieId)
{
    const auto it = eigen_.find(sessieId);
    if (it == eigen_.end())
        return;
    ::unlink(QFile::encodeName(pad(sessieId)).constData());
    ::close(it->second);
    eigen_.erase(it);
}

void TBezigMerken::GeefAlle()
{
    while (!eigen_.empty())
        Geef(eigen_.begin()->first);
}

bool TBezigMerken::Bezig(qint64 sessieId) const
{
    if (eigen_.count(sessieId) != 0)
        return true;
    const int fd = OpenMerk(pad(sessieId), O_RDONLY);
    if (fd < 0)
        return false;
    const bool vrij = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    // Left behind by a program that was stopped: nobody holds it, so it can go.
    if (vrij)
        ::unlink(QFile::encodeName(pad(sessieId)).constData());
    ::close(fd);
    return !vrij;
}

} // namespace tessar
