/*
 * Finds the folder for the program's data and tells what kind of file system a path lies on.
 * DataMap vets the environment before it asks Qt for the folder; SoortVanMap turns a path into a
 * statfs magic number, which SoortVanMagie sorts into local or network. The code here only looks:
 * it makes no folder or file.
 */
#include "results/DataMap.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/vfs.h>

namespace tessar {

QString DataMap(QString* waarom)
{
    const auto weiger = [&](const QString& reden) {
        if (waarom)
            *waarom = reden;
        return QString();
    };
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && !QDir::isAbsolutePath(xdg))
        return weiger(QStringLiteral("XDG_DATA_HOME (%1) is geen volledig pad").arg(xdg));
    // HOME matters only when XDG_DATA_HOME is empty, so a bad HOME does not spoil a good
    // XDG_DATA_HOME.
    if (xdg.isEmpty()) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return weiger(QStringLiteral("HOME is niet ingesteld of leeg"));
        if (!QDir::isAbsolutePath(home))
            return weiger(QStringLiteral("HOME (%1) is geen volledig pad").arg(home));
    }
    const QString map = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir::isAbsolutePath(map))
        return weiger(QStringLiteral("de gegevensmap (%1) is geen volledig pad").arg(map));
    return map;
}

TBestandSysteem SoortVanMagie(long magie)
{
    // NFS, SMB, CIFS, SMB2, AFS, Coda, NCP, 9P, Ceph, Lustre, GFS2, OCFS2: shared between
    // machines, where SQLite's write-ahead log (shared memory on one machine) cannot work.
    static constexpr long kNetwerk[] = { 0x6969, 0x517B, 0xFF534D42, 0xFE534D42, 0x5346414F, 0x73757245,
        0x564C, 0x01021997, 0x00C36400, 0x0BD00BD0, 0x01161970, 0x7461636F };
    // The mask undoes sign extension: 0xFF534D42 kept in a signed 32-bit field arrives as
    // -11317950 and would match nothing.
    for (const long m : kNetwerk)
        if ((magie & 0xFFFFFFFFL) == m)
            return TBestandSysteem::Netwerk;
    return TBestandSysteem::Lokaal;
}

TBestandSysteem SoortVanMap(const QString& map)
{
    QString plek = QDir::cleanPath(QFileInfo(map).absoluteFilePath());
    // statfs needs a path that exists: for /a/b/c with only /a present, it is asked about /a. The
    // size test ends the climb at the root.
    while (!QFileInfo::exists(plek) && plek.size() > 1)
        plek = QFileInfo(plek).path();
    struct statfs info { };
    if (statfs(QFile::encodeName(plek).constData(), &info) != 0)
        return TBestandSysteem::Lokaal;
    return SoortVanMagie(long(info.f_type));
}

bool LosseVerwijzing(const QString& pad)
{
    const QFileInfo f(pad);
    // isSymLink looks at the link itself, exists at its target.
    return f.isSymLink() && !f.exists();
}

} // namespace tessar
