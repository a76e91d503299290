// The results store under faults: versions it does not know, copies starting together, a file
// held by another program, a full disk, damaged pages, odd data folders, running sessions
// deleted from another copy, names with control characters.

#include "results/DataMap.h"
#include "results/Geschiedenis.h"
#include "results/UitslagOpslag.h"
#include "results/Uitslagen.h"
#include "results/WachtBestand.h"
#include "support/Driver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sys/mount.h>
#include <sys/resource.h>

namespace tessar::test {
namespace {

TSessieRij Rij(const QString& naam)
{
    TSessieRij s;
    s.Naam = naam;
    s.Onderwerp = QStringLiteral("Rechte Lijnen");
    s.Modus = TSessieModus::Test;
    s.Niveau = 1;
    s.NiveauNaam = QStringLiteral("Starter");
    s.Begin = QDateTime::currentDateTimeUtc();
    return s;
}

TItemVerslag Item(int volgnummer)
{
    TItemVerslag item;
    item.Volgnummer = volgnummer;
    item.Thema = 1;
    item.ThemaNaam = QStringLiteral("Twee punten");
    item.Opgave = { { QStringLiteral("Gegeven:"), QRect(10, 5, 60, 16), Qt::darkGreen, true } };
    item.Goed = true;
    item.Punten = 2;
    item.Pogingen = { { 1, { { QStringLiteral("x:"), QStringLiteral("3") } }, true, 500 } };
    item.Geboekt = QDateTime::currentDateTimeUtc();
    return item;
}

// A session reported the way the screens report it.
TSessieVerslag Verslag()
{
    return { QStringLiteral("Rechte Lijnen"), TSessieModus::Oefenen, 1, QStringLiteral("Starter"),
        QDateTime::currentDateTime() };
}

// A connection of the test's own (a second program, or a look into the file).
class Verbinding {
public:
    explicit Verbinding(const QString& pad, const QString& naam = QStringLiteral("toets"))
        : naam_(naam)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam_);
        db.setDatabaseName(pad);
        EXPECT_TRUE(db.open());
    }
    ~Verbinding()
    {
        QSqlDatabase::database(naam_, false).close();
        QSqlDatabase::removeDatabase(naam_);
    }
    QVariant Waarde(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(naam_, false));
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }
    bool Exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(naam_, false));
        return q.exec(sql);
    }

private:
    QString naam_;
};

QByteArray Inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files moved aside in a folder.
QStringList Opzij(const QString& map)
{
    return QDir(map).entryList({ QStringLiteral("*onbruikbaar*") }, QDir::Files | QDir::Dirs);
}

class Opslag : public ::testing::Test {
protected:
    QTemporaryDir map;
    QString pad() const { return map.filePath(QStringLiteral("uitslagen.sqlite")); }
    // A healthy file with `sessies` sessions of `items` items each.
    void Vul(int sessies, int items)
    {
        TUitslagOpslag opslag(pad());
        ASSERT_TRUE(opslag.Open());
        for (int s = 0; s < sessies; ++s) {
            qint64 id = 0;
            for (int i = 1; i <= items; ++i)
                id = opslag.BewaarItem(id, Rij(QStringLiteral("Leerling %1").arg(s)), Item(i)).value_or(0);
            opslag.BewaarEinde(id, QDateTime::currentDateTimeUtc());
        }
    }
};

// A version this program does not know, however it came there: the file is left as it is, the
// user hears why, and the program goes on without recording.
TEST_F(Opslag, EenOnbekendeVersieBlijftOnaangeroerd)
{
    struct Geval {
        const char* naam;
        std::function<void(const QString&)> maak;
    };
    const auto versie = [](int v) {
        return [v](const QString& p) {
            Verbinding c(p);
            ASSERT_TRUE(c.Exec(QStringLiteral("PRAGMA user_version = %1").arg(v)));
        };
    };
    const std::vector<Geval> gevallen {
        { "min een", versie(-1) },
        { "kleinste", versie(std::numeric_limits<int>::min()) },
        { "een hoger", versie(TUitslagOpslag::kSchemaVersie + 1) },
        { "grootste", versie(std::numeric_limits<int>::max()) },
        // One flipped bit in the header's version field (bytes 60-63, big-endian).
        { "omgeklapt bit",
            [](const QString& p) {
                QFile f(p);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                QByteArray kop = f.read(100);
                kop[60] = char(kop[60] ^ 0x80);
                f.seek(0);
                f.write(kop);
            } },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir m;
        const QString p = m.filePath(QStringLiteral("u.sqlite"));
        {
            TUitslagOpslag maak(p);
            ASSERT_TRUE(maak.Open());
            maak.BewaarItem(0, Rij(QStringLiteral("Piet")), Item(1));
        }
        g.maak(p);
        const QByteArray voor = Inhoud(p);
        TUitslagOpslag opslag(p);
        EXPECT_FALSE(opslag.Open());
        EXPECT_FALSE(opslag.Later());
        EXPECT_TRUE(opslag.Melding().Tekst.contains(QStringLiteral("niet bewaard")));
        EXPECT_TRUE(opslag.Melding().Tekst.contains(QStringLiteral("versie")));
        EXPECT_FALSE(opslag.BewaarItem(0, Rij(QStringLiteral("Piet")), Item(1)));
        EXPECT_TRUE(Opzij(m.path()).isEmpty());
        EXPECT_EQ(Inhoud(p), voor);
    }
}

// The children of the race below: each waits for the same moment, then opens a new file in a
// new folder and books three items, round after round.
TEST(OpslagKind, DISABLED_Race)
{
    const QString basis = qEnvironmentVariable("TESSAR_KIND_MAP");
    const int rondes = qEnvironmentVariableIntValue("TESSAR_KIND_RONDES");
    const qint64 start = qEnvironmentVariable("TESSAR_KIND_START").toLongLong();
    const QString wie = qEnvironmentVariable("TESSAR_KIND_NAAM");
    for (int r = 0; r < rondes; ++r) {
        while (QDateTime::currentMSecsSinceEpoch() < start + r * 300)
            QThread::usleep(200);
        TUitslagOpslag opslag(QStringLiteral("%1/ronde-%2/tessar-uitslagen.sqlite").arg(basis).arg(r));
        if (!opslag.Open())
            printf("DICHT %d %s | %s\n", r, qPrintable(opslag.Melding().Tekst),
                qPrintable(opslag.Melding().Uitleg));
        qint64 id = 0;
        for (int i = 1; i <= 3; ++i) {
            std::optional<qint64> geboekt;
            for (int keer = 0; keer < 50 && !geboekt; ++keer)
                if (!(geboekt = opslag.BewaarItem(id, Rij(wie), Item(i))))
                    QThread::msleep(20);
            if (!geboekt)
                printf("NIET %d %d %s\n", r, i, qPrintable(opslag.Fout()));
            id = geboekt.value_or(id);
        }
        fflush(stdout);
    }
}

QProcess* Kind(const QString& filter, const QStringList& env)
{
    auto* p = new QProcess;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env)
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    e.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p->setProcessEnvironment(e);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + filter });
    return p;
}

// Two and three copies started together on a new data folder (a double-click on first use):
// no file is moved aside and every item is in the live file.
TEST_F(Opslag, KopieenDieTegelijkBeginnenDelenEenBestand)
{
    constexpr int kRondes = 20;
    for (const int kopieen : { 2, 3 }) {
        SCOPED_TRACE(kopieen);
        QTemporaryDir basis;
        const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1500;
        std::vector<std::unique_ptr<QProcess>> kinderen;
        for (int k = 0; k < kopieen; ++k)
            kinderen.emplace_back(Kind(QStringLiteral("OpslagKind.DISABLED_Race"),
                { QStringLiteral("TESSAR_KIND_MAP=") + basis.path(),
                    QStringLiteral("TESSAR_KIND_RONDES=%1").arg(kRondes),
                    QStringLiteral("TESSAR_KIND_START=%1").arg(start),
                    QStringLiteral("TESSAR_KIND_NAAM=kopie %1").arg(k) }));
        for (auto& k : kinderen) {
            ASSERT_TRUE(k->waitForFinished(120000));
            const QByteArray uit = k->readAllStandardOutput();
            EXPECT_EQ(k->exitCode(), 0) << k->readAllStandardError().toStdString();
            EXPECT_FALSE(uit.contains("DICHT")) << uit.toStdString();
            EXPECT_FALSE(uit.contains("NIET")) << uit.toStdString();
        }
        for (int r = 0; r < kRondes; ++r) {
            SCOPED_TRACE(r);
            const QString m = basis.filePath(QStringLiteral("ronde-%1").arg(r));
            EXPECT_TRUE(Opzij(m).isEmpty()) << Opzij(m).join(' ').toStdString();
            TUitslagOpslag opslag(m + QStringLiteral("/tessar-uitslagen.sqlite"));
            const std::vector<TSessieRij> s = opslag.Sessies();
            ASSERT_EQ(int(s.size()), kopieen);
            for (const TSessieRij& rij : s)
                EXPECT_EQ(rij.Items, 3);
        }
    }
}

// Another program holds a write lock through the start-up: the file stays, recording waits,
// and the items booked meanwhile are written once the lock is gone.
TEST_F(Opslag, EenSlotBijHetStartenWachtOpLater)
{
    Vul(1, 1);
    auto ander = std::make_unique<Verbinding>(pad(), QStringLiteral("ander"));
    ASSERT_TRUE(ander->Exec(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(ander->Exec(QStringLiteral("UPDATE sessie SET punten = punten")));
    std::vector<Message> berichten;
    ScopedMessageHandler opvang([&](const Message& m) { berichten.push_back(m); });
    TUitslagen uitslagen(pad());
    EXPECT_FALSE(uitslagen.Opslag().Open());
    EXPECT_TRUE(uitslagen.Opslag().Later());
    EXPECT_TRUE(Opzij(map.path()).isEmpty());
    uitslagen.MeldOpening(nullptr);
    uitslagen.MeldOpening(nullptr);
    ASSERT_EQ(berichten.size(), 1u);
    EXPECT_TRUE(berichten[0].text.contains(QStringLiteral("bezet door een ander programma")));
    EXPECT_TRUE(berichten[0].informative.contains(QStringLiteral("database is locked")));

    uitslagen.SessieBegint(Verslag());
    uitslagen.ItemGeboekt(Item(1));
    EXPECT_EQ(uitslagen.Wachtend(), 1);
    ASSERT_TRUE(ander->Exec(QStringLiteral("COMMIT")));
    ander.reset();
    uitslagen.ItemGeboekt(Item(2));
    uitslagen.SessieEindigt();
    EXPECT_EQ(uitslagen.Wachtend(), 0);
    EXPECT_TRUE(uitslagen.Opslag().Open());
    const std::vector<TSessieRij> s = uitslagen.Opslag().Sessies();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Items, 2);
    EXPECT_EQ(berichten.size(), 1u);
}

// A full disk (SQLite's page limit gives the same SQLITE_FULL as a full file system) and a
// failing one (a file size limit makes every write beyond it fail: SQLITE_IOERR): the items
// stay in memory, the user hears it once, in Dutch, and nothing is moved or lost.
TEST_F(Opslag, EenVolleOfFalendeSchijfHoudtDeItemsVast)
{
    for (const bool vol : { true, false }) {
        SCOPED_TRACE(vol);
        QTemporaryDir m;
        const QString p = m.filePath(QStringLiteral("u.sqlite"));
        std::vector<Message> berichten;
        ScopedMessageHandler opvang([&](const Message& b) { berichten.push_back(b); });
        TUitslagen uitslagen(p);
        ASSERT_TRUE(uitslagen.Opslag().Open());
        uitslagen.SessieBegint(Verslag());
        uitslagen.ItemGeboekt(Item(1));
        ASSERT_EQ(uitslagen.Wachtend(), 0);

        QSqlQuery eigen(QSqlDatabase::database(uitslagen.Opslag().Verbinding(), false));
        rlimit oud {};
        getrlimit(RLIMIT_FSIZE, &oud);
        const auto oudeSignaal = std::signal(SIGXFSZ, SIG_IGN);
        if (vol) {
            ASSERT_TRUE(eigen.exec(QStringLiteral("PRAGMA page_count")) && eigen.next());
            ASSERT_TRUE(eigen.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(eigen.value(0).toInt())));
        } else {
            rlimit klein = oud;
            klein.rlim_cur = 4096;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
        }
        // Items with a figure that needs new pages.
        for (int i = 2; i <= 4; ++i) {
            TItemVerslag item = Item(i);
            item.Figuur = QImage(200, 200, QImage::Format_RGB32);
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x)
                    item.Figuur.setPixel(
                        x, y, qRgb((x * 37 + y * 11 + i) % 256, (x * y) % 256, (y * 53) % 256));
            uitslagen.ItemGeboekt(item);
        }
        EXPECT_EQ(uitslagen.Wachtend(), 3);
        setrlimit(RLIMIT_FSIZE, &oud);
        std::signal(SIGXFSZ, oudeSignaal);
        ASSERT_EQ(berichten.size(), 1u);
        EXPECT_TRUE(berichten[0].text.contains(
            vol ? QStringLiteral("de schijf is vol") : QStringLiteral("lezen of schrijven op de schijf")))
            << berichten[0].text.toStdString();
        EXPECT_TRUE(berichten[0].informative.contains(QStringLiteral("SQLite")));
        EXPECT_TRUE(uitslagen.Opslag().Open());
        EXPECT_TRUE(Opzij(m.path()).isEmpty());

        eigen.exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
        uitslagen.ItemGeboekt(Item(5));
        uitslagen.SessieEindigt();
        EXPECT_EQ(uitslagen.Wachtend(), 0);
        const std::vector<TSessieRij> s = uitslagen.Opslag().Sessies();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].Items, 5);
        EXPECT_TRUE(s[0].Einde.isValid());
        EXPECT_EQ(berichten.size(), 1u);
    }
}

// A real full file system, where the test may make one (root with the right to mount).
TEST_F(Opslag, EenVolBestandsSysteem)
{
    QTemporaryDir m;
    if (geteuid() != 0 || mount("tmpfs", QFile::encodeName(m.path()).constData(), "tmpfs", 0, "size=2m") != 0)
        GTEST_SKIP() << "geen tmpfs te maken";
    {
        const QString p = m.filePath(QStringLiteral("u.sqlite"));
        std::vector<Message> berichten;
        ScopedMessageHandler opvang([&](const Message& b) { berichten.push_back(b); });
        auto uitslagen = std::make_unique<TUitslagen>(p);
        ASSERT_TRUE(uitslagen->Opslag().Open());
        uitslagen->SessieBegint(Verslag());
        uitslagen->ItemGeboekt(Item(1));
        QFile vuller(m.filePath(QStringLiteral("vuller")));
        ASSERT_TRUE(vuller.open(QIODevice::WriteOnly));
        const QByteArray blok(64 * 1024, 'x');
        while (vuller.write(blok) == blok.size() && vuller.flush()) { }
        for (int i = 2; i <= 20 && uitslagen->Wachtend() == 0; ++i)
            uitslagen->ItemGeboekt(Item(i));
        EXPECT_GT(uitslagen->Wachtend(), 0);
        EXPECT_EQ(berichten.size(), 1u);
        EXPECT_TRUE(Opzij(m.path()).isEmpty());
        vuller.remove();
        const int geboekt = uitslagen->Wachtend();
        uitslagen->SessieEindigt();
        EXPECT_EQ(uitslagen->Wachtend(), 0);
        EXPECT_GE(uitslagen->Opslag().Sessies().front().Items, geboekt);
        uitslagen.reset();
    }
    umount(QFile::encodeName(m.path()).constData());
}

// The first leaf page of a table's b-tree (following the leftmost child pointers).
int EersteBlad(const QString& pad, const QString& tabel)
{
    int wortel = 0;
    {
        Verbinding c(pad);
        wortel = c.Waarde(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(tabel))
                     .toInt();
    }
    const QByteArray data = Inhoud(pad);
    const int grootte = ((uchar(data[16]) << 8) | uchar(data[17])) == 1
        ? 65536
        : ((uchar(data[16]) << 8) | uchar(data[17]));
    int pagina = wortel;
    for (;;) {
        const int begin = (pagina - 1) * grootte + (pagina == 1 ? 100 : 0);
        if (uchar(data[begin]) == 0x0D)
            return pagina;
        if (uchar(data[begin]) != 0x05)
            return 0;
        const int cel = (uchar(data[begin + 12]) << 8) | uchar(data[begin + 13]);
        const int plek = (pagina - 1) * grootte + cel;
        pagina = (uchar(data[plek]) << 24) | (uchar(data[plek + 1]) << 16) | (uchar(data[plek + 2]) << 8)
            | uchar(data[plek + 3]);
    }
}

// One damaged leaf page of each table: seen at opening, the damaged file is kept aside with
// a message naming it, and recording goes on in a new file.
TEST_F(Opslag, EenBeschadigdeBladzijdeWordtGezienEnBewaard)
{
    for (const char* tabel : { "sessie", "item", "poging" }) {
        SCOPED_TRACE(tabel);
        QTemporaryDir m;
        const QString p = m.filePath(QStringLiteral("u.sqlite"));
        {
            TUitslagOpslag maak(p);
            qint64 id = 0;
            for (int i = 1; i <= 60; ++i)
                id = maak.BewaarItem(i % 3 ? id : 0, Rij(QStringLiteral("Leerling %1").arg(i)), Item(i))
                         .value_or(0);
        }
        const int blad = EersteBlad(p, QString::fromLatin1(tabel));
        ASSERT_GT(blad, 1);
        {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            const qint64 grootte
                = Inhoud(p).size() / Verbinding(p).Waarde(QStringLiteral("PRAGMA page_count")).toInt();
            f.seek((blad - 1) * grootte + 8);
            f.write(QByteArray(int(grootte) - 8, char(0x5A)));
        }
        const QByteArray kapot = Inhoud(p);
        TUitslagOpslag opslag(p);
        ASSERT_TRUE(opslag.Open());
        ASSERT_FALSE(opslag.OpzijGezet().isEmpty());
        EXPECT_EQ(Inhoud(opslag.OpzijGezet()), kapot);
        EXPECT_TRUE(opslag.Melding().Tekst.contains(QStringLiteral("beschadigd")));
        EXPECT_TRUE(opslag.Melding().Uitleg.contains(QDir::toNativeSeparators(opslag.OpzijGezet())));
        EXPECT_TRUE(opslag.Sessies().empty());
        EXPECT_TRUE(opslag.BewaarItem(0, Rij(QStringLiteral("Nieuw")), Item(1)));
    }
}

// Data folders that are no absolute path, and a symbolic link to nothing: nothing is made
// outside the data folder, the user hears why.
TEST_F(Opslag, AlleenEenVolledigPadTelt)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    struct Geval {
        const char* naam;
        const char* home;
        const char* xdg;
        const char* reden;
    };
    for (const Geval& g :
        { Geval { "HOME leeg", "", "", "HOME" }, Geval { "HOME relatief", "thuis", "", "HOME" },
            Geval { "XDG relatief", "/home/x", "data", "XDG_DATA_HOME" } }) {
        SCOPED_TRACE(g.naam);
        qputenv("HOME", g.home);
        qputenv("XDG_DATA_HOME", g.xdg);
        QString waarom;
        EXPECT_TRUE(TUitslagOpslag::StandaardPad(&waarom).isEmpty());
        EXPECT_TRUE(waarom.contains(QLatin1String(g.reden))) << waarom.toStdString();
        const QString werkmap = QDir::currentPath();
        QDir::setCurrent(map.path());
        TUitslagOpslag opslag(TUitslagOpslag::StandaardPad());
        QDir::setCurrent(werkmap);
        EXPECT_FALSE(opslag.Open());
        EXPECT_FALSE(opslag.Later());
        EXPECT_TRUE(opslag.Melding().Uitleg.contains(QLatin1String(g.reden)));
        EXPECT_TRUE(QDir(map.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
    qputenv("HOME", map.path().toUtf8());
    qputenv("XDG_DATA_HOME", "");
    EXPECT_EQ(TUitslagOpslag::StandaardPad(),
        map.filePath(QStringLiteral(".local/share/")) + QCoreApplication::applicationName()
            + QStringLiteral("/tessar-uitslagen.sqlite"));
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", xdg);

    QTemporaryDir elders;
    const QString doel = elders.filePath(QStringLiteral("ergens.sqlite"));
    ASSERT_TRUE(QFile::link(doel, pad()));
    TUitslagOpslag opslag(pad());
    EXPECT_FALSE(opslag.Open());
    EXPECT_TRUE(opslag.Melding().Tekst.contains(QStringLiteral("verwijzing")));
    EXPECT_FALSE(QFileInfo::exists(doel));
}

TEST(DataMap, NetwerkBestandsSystemen)
{
    struct Geval {
        const char* naam;
        long magie;
        TBestandSysteem soort;
    };
    for (const Geval& g : { Geval { "nfs", 0x6969, TBestandSysteem::Netwerk },
             Geval { "smb", 0x517B, TBestandSysteem::Netwerk },
             Geval { "cifs", 0xFF534D42L, TBestandSysteem::Netwerk },
             Geval { "smb2", 0xFE534D42L, TBestandSysteem::Netwerk },
             Geval { "ext4", 0xEF53, TBestandSysteem::Lokaal },
             Geval { "tmpfs", 0x01021994, TBestandSysteem::Lokaal },
             Geval { "btrfs", 0x9123683EL, TBestandSysteem::Lokaal } }) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(SoortVanMagie(g.magie), g.soort);
    }
    QTemporaryDir m;
    EXPECT_EQ(SoortVanMap(m.path()), TBestandSysteem::Lokaal);
    TUitslagOpslag opslag(m.filePath(QStringLiteral("u.sqlite")));
    EXPECT_EQ(opslag.JournaalModus(), QStringLiteral("wal"));
}

// A running session is marked in every copy and cannot be deleted; if its row goes anyway
// (by hand, or from an older copy), the next item is kept in a new row.
TEST_F(Opslag, EenLopendeSessieBlijft)
{
    Vul(1, 1);
    TUitslagen eerste(pad());
    eerste.SessieBegint(Verslag());
    eerste.ItemGeboekt(Item(1));
    TUitslagOpslag tweede(pad());
    std::vector<TSessieRij> s = tweede.Sessies();
    ASSERT_EQ(s.size(), 2u);
    const TSessieRij lopend = s[0];
    EXPECT_TRUE(lopend.Bezig);
    EXPECT_FALSE(s[1].Bezig);
    EXPECT_FALSE(tweede.Verwijder(lopend.Id));
    EXPECT_EQ(tweede.LaatsteFout().Soort, TFoutSoort::SessieBezig);
    EXPECT_EQ(tweede.Sessies().size(), 2u);
    {
        // The history of another copy says so and refuses before asking.
        std::vector<Message> berichten;
        ScopedMessageHandler opvang([&](const Message& m) { berichten.push_back(m); });
        TUitslagen ander(pad());
        int gevraagd = 0;
        ander.Vragen.Bevestig = [&](QWidget*, const QString&) { return ++gevraagd > 0; };
        ander.Vragen.Docentcode
            = [](QWidget*, TDocentcode&, TCodeVraag, double) { return TCodeAntwoord::Later; };
        ander.ToonGeschiedenis(nullptr);
        TGeschiedenis* g = ander.Geschiedenis();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Model.index(0, 4).data().toString(), QStringLiteral("Oefenen (bezig)"));
        g->Tabel->selectRow(0);
        g->VerwijderGekozen();
        EXPECT_EQ(gevraagd, 0);
        ASSERT_EQ(berichten.size(), 1u);
        EXPECT_TRUE(berichten[0].text.contains(QStringLiteral("nog bezig")));
        EXPECT_EQ(g->Model.rowCount(), 2);
    }

    {
        Verbinding c(pad());
        ASSERT_TRUE(c.Exec(QStringLiteral("PRAGMA foreign_keys = ON")));
        ASSERT_TRUE(c.Exec(QStringLiteral("DELETE FROM sessie WHERE id = %1").arg(lopend.Id)));
    }
    eerste.ItemGeboekt(Item(2));
    eerste.ItemGeboekt(Item(3));
    EXPECT_EQ(eerste.Wachtend(), 0);
    s = tweede.Sessies();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Items, 2); // a new row, with the items after the deletion
    EXPECT_EQ(s[0].Naam, lopend.Naam);
    EXPECT_TRUE(s[0].Bezig);
    eerste.SessieEindigt();
    s = tweede.Sessies();
    EXPECT_FALSE(s[0].Bezig);
    EXPECT_TRUE(tweede.Verwijder(s[0].Id));
}

TEST(OpslagKind, DISABLED_HoudtSessie)
{
    TUitslagen uitslagen(qEnvironmentVariable("TESSAR_KIND_DB"));
    uitslagen.SessieBegint(Verslag());
    uitslagen.ItemGeboekt(Item(1));
    printf("GEBOEKT\n");
    fflush(stdout);
    for (;;)
        QThread::msleep(50);
}

// A session of a copy that was killed is no longer running: it can be deleted.
TEST_F(Opslag, EenSessieVanEenGestoptProgrammaIsNietBezig)
{
    std::unique_ptr<QProcess> kind(Kind(
        QStringLiteral("OpslagKind.DISABLED_HoudtSessie"), { QStringLiteral("TESSAR_KIND_DB=") + pad() }));
    QByteArray uit;
    while (!uit.contains("GEBOEKT") && kind->waitForReadyRead(60000))
        uit += kind->readAllStandardOutput();
    TUitslagOpslag opslag(pad());
    ASSERT_EQ(opslag.Sessies().size(), 1u);
    EXPECT_TRUE(opslag.Sessies()[0].Bezig);
    kind->kill();
    kind->waitForFinished();
    EXPECT_FALSE(opslag.Sessies()[0].Bezig);
    EXPECT_TRUE(opslag.Verwijder(opslag.Sessies()[0].Id));
}

// Items booked while another program holds the file are kept in a waiting file before the
// feedback shows: a program stopped then loses nothing, the next one writes them in, once.
TEST_F(Opslag, WachtendeItemsOverlevenEenHardeStop)
{
    Vul(1, 1);
    auto ander = std::make_unique<Verbinding>(pad(), QStringLiteral("ander"));
    std::vector<Message> berichten;
    ScopedMessageHandler opvang([&](const Message& m) { berichten.push_back(m); });
    const auto wachtBestanden = [&] {
        return QDir(map.path()).entryList({ QStringLiteral("uitslagen.sqlite-wacht-*") }, QDir::Files);
    };
    {
        TUitslagen uitslagen(pad());
        uitslagen.SessieBegint(Verslag());
        uitslagen.ItemGeboekt(Item(1));
        ASSERT_TRUE(ander->Exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(ander->Exec(QStringLiteral("UPDATE sessie SET punten = punten")));
        uitslagen.ItemGeboekt(Item(2));
        uitslagen.ItemGeboekt(Item(3));
        EXPECT_EQ(uitslagen.Wachtend(), 2);
        ASSERT_EQ(wachtBestanden().size(), 1);
        // Its program runs: nobody else takes the items over.
        EXPECT_TRUE(TWachtBestand::Wezen(pad()).empty());
        // The program ends as a kill would leave it: the file is still held.
    }
    ASSERT_EQ(wachtBestanden().size(), 1);
    const QString wacht = map.filePath(wachtBestanden().front());
    const QByteArray inhoud = Inhoud(wacht);
    ASSERT_TRUE(ander->Exec(QStringLiteral("COMMIT")));
    ander.reset();
    for (int keer = 0; keer < 2; ++keer) {
        SCOPED_TRACE(keer);
        TUitslagOpslag opslag(pad());
        EXPECT_TRUE(wachtBestanden().isEmpty());
        const std::vector<TSessieRij> s = opslag.Sessies();
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].Items, 3);
        const std::optional<TSessieUitslag> u = opslag.Uitslag(s[0].Id);
        ASSERT_TRUE(u);
        ASSERT_EQ(u->Items.size(), 3u);
        EXPECT_EQ(u->Items[2].Volgnummer, 3);
        EXPECT_EQ(u->Items[2].Pogingen.size(), 1u);
        // The same file once more (a program stopped after writing but before removing it):
        // nothing is written twice.
        QFile f(wacht);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
    EXPECT_TRUE(berichten.empty());
}

// Control characters in a pasted name or class never reach the file.
TEST_F(Opslag, NamenZonderStuurtekens)
{
    EXPECT_EQ(ZonderStuurtekens(QStringLiteral("Zo\u00EB")), QStringLiteral("Zo\u00EB"));
    EXPECT_EQ(ZonderStuurtekens(QString::fromUtf8("Anna\0Jansen", 11)), QStringLiteral("Anna Jansen"));
    EXPECT_EQ(ZonderStuurtekens(QStringLiteral("\t2b\r\n")), QStringLiteral("2b"));
    EXPECT_EQ(ZonderStuurtekens(QString()), QStringLiteral(""));
    TUitslagOpslag opslag(pad());
    TSessieRij s = Rij(QString::fromUtf8("Piet\0\x1b[31m", 10));
    s.Klas = QString::fromUtf8("3\0a", 3);
    const std::optional<qint64> id = opslag.BewaarItem(0, s, Item(1));
    ASSERT_TRUE(id);
    EXPECT_EQ(opslag.Sessies()[0].Naam, QStringLiteral("Piet [31m"));
    EXPECT_EQ(opslag.Sessies()[0].Klas, QStringLiteral("3 a"));
    ASSERT_TRUE(opslag.WijzigNaam(*id, QString::fromUtf8("Jan\0", 4), QStringLiteral("4\u0007b")));
    EXPECT_EQ(opslag.Sessies()[0].Naam, QStringLiteral("Jan"));
    EXPECT_EQ(opslag.Sessies()[0].Klas, QStringLiteral("4 b"));
}

} // namespace
} // namespace tessar::test
