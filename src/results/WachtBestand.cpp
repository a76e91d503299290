#include "results/WachtBestand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tessar {

namespace {

const QString kDeel = QStringLiteral("-wacht-");

QByteArray Naam(const QString& pad) { return QFile::encodeName(pad); }

bool SchrijfAlles(int fd, const QByteArray& data)
{
    qint64 gedaan = 0;
    while (gedaan < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + gedaan, size_t(data.size() - gedaan));
        if (n <= 0)
            return false;
        gedaan += n;
    }
    return true;
}

} // namespace

TWachtBestand::TWachtBestand(QString databasePad)
    : basis_(std::move(databasePad))
{
}

TWachtBestand::~TWachtBestand()
{
    // Items still waiting stay in the file for the next program; the lock goes with the close.
    if (fd_ >= 0)
        ::close(fd_);
}

bool TWachtBestand::Voeg(const TWachtItem& item)
{
    if (fd_ < 0) {
        // Made under a name no other program looks for, locked, and only then given its name:
        // a program looking for left files never finds it unlocked.
        const QString stempel = QStringLiteral("%1-%2")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        const QFileInfo db(basis_);
        const QString tijdelijk = db.absolutePath() + QStringLiteral("/.") + db.fileName() + kDeel + stempel;
        const int fd = ::open(Naam(tijdelijk).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        pad_ = basis_ + kDeel + stempel;
        if (::flock(fd, LOCK_EX) != 0 || ::rename(Naam(tijdelijk).constData(), Naam(pad_).constData()) != 0) {
            ::unlink(Naam(tijdelijk).constData());
            ::close(fd);
            return false;
        }
        fd_ = fd;
    }
    const off_t eind = ::lseek(fd_, 0, SEEK_END);
    if (SchrijfAlles(fd_, WachtRegel(item) + '\n') && ::fsync(fd_) == 0)
        return true;
    // A line cut by a full disk is taken back, so the file stays readable.
    if (eind >= 0 && ::ftruncate(fd_, eind) == 0)
        ::fsync(fd_);
    return false;
}

void TWachtBestand::Leeg()
{
    if (fd_ < 0)
        return;
    ::unlink(Naam(pad_).constData());
    ::close(fd_);
    fd_ = -1;
}

std::vector<TWachtBestand::Wees> TWachtBestand::Wezen(const QString& databasePad)
{
    std::vector<Wees> uit;
    const QFileInfo db(databasePad);
    const QStringList namen
        = QDir(db.absolutePath()).entryList({ db.fileName() + kDeel + QLatin1Char('*') }, QDir::Files);
    for (const QString& naam : namen) {
        Wees w;
        w.Pad = db.absolutePath() + QLatin1Char('/') + naam;
        w.Fd = ::open(Naam(w.Pad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (w.Fd < 0)
            continue;
        // Held: its program still runs and writes its items itself.
        if (::flock(w.Fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(w.Fd);
            continue;
        }
        QFile f;
        if (f.open(w.Fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            for (const QByteArray& regel : f.readAll().split('\n'))
                if (const std::optional<TWachtItem> item = LeesWachtRegel(regel))
                    w.Items.push_back(*item);
        }
        uit.push_back(std::move(w));
    }
    return uit;
}

void TWachtBestand::Ruim(Wees& wees, bool verwijder)
{
    if (verwijder)
        ::unlink(Naam(wees.Pad).constData());
    if (wees.Fd >= 0)
        ::close(wees.Fd);
    wees.Fd = -1;
}

} // namespace tessar
