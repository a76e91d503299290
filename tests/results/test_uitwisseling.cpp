// Results between computers and a teacher's own care of them: results files made and read in
// (twice, several at once, dropped, damaged or foreign), the CSV per attempt, deleting all of
// one pupil and keeping results for a chosen number of months.

#include "results/Bewaren.h"
#include "results/Geschiedenis.h"
#include "results/PogingCsv.h"
#include "results/UitslagHulp.h"
#include "results/Uitslagen.h"
#include "results/Uitwisseling.h"
#include "support/Driver.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace tessar::test {
namespace {

// Runs statements on a file through a connection of its own.
void Sql(const QString& pad, const QStringList& opdrachten)
{
    {
        // The connection has a name of its own, so it stays apart from the connections the stores
        // open. The inner block lets db and q go before the name is given back below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sql"));
        db.setDatabaseName(pad);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : opdrachten)
            ASSERT_TRUE(q.exec(s)) << s.toStdString();
    }
    // Qt wants a connection out of use before it is removed: with db or q still alive it warns and
    // leaves the query without a working connection. Removing it frees the name "sql" for the next
    // call, since one test calls this helper several times.
    QSqlDatabase::removeDatabase(QStringLiteral("sql"));
}

// Everything a store keeps of its sessions, items and attempts, in one text.
QString Inhoud(TUitslagOpslag& opslag)
{
    // One line per session, then its items indented by one space and their attempts by two. Row
    // ids are left out on purpose, because the same session may have another id in another store
    // and the texts must still compare equal.
    QStringList uit;
    for (const TSessieRij& s : opslag.Sessies()) {
        const std::optional<TSessieUitslag> u = opslag.Uitslag(s.Id);
        // The call with four strings fills %1 to %4 in one pass; each later arg fills the lowest
        // number left, so Items lands in %5 and Punten in %6.
        uit << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(s.Naam, s.Klas, s.Onderwerp, s.Begin.toString(Qt::ISODateWithMs))
                   .arg(s.Items)
                   .arg(s.Punten);
        for (const TItemVerslag& i : u->Items) {
            uit << QStringLiteral(" %1 %2 %3 %4")
                       .arg(i.Volgnummer)
                       .arg(i.ThemaNaam)
                       .arg(i.Goed)
                       .arg(i.Punten);
            // Number, typed text and verdict: a second attempt in which 4 was typed and judged
            // wrong gives "  2 4 0", the text the first test looks for.
            for (const TPogingVerslag& p : i.Pogingen)
                uit << QStringLiteral("  %1 %2 %3").arg(p.Nummer).arg(p.Invoer.front().Tekst).arg(p.Goed);
        }
    }
    return uit.join(QLatin1Char('\n'));
}

// A file that cannot be opened gives an empty array, which no SHA-256 hash equals, as those have
// 32 bytes. So a file that is missing before and after compares equal, and one that appeared in
// between does not.
QByteArray Hash(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// Each test gets a fresh fixture and so an empty directory of its own, which lets tests reuse
// names such as docent.sqlite. The directory is deleted with the fixture, after the stores and
// drivers that are locals of the test body have gone.
class Uitwisseling : public ::testing::Test {
protected:
    QTemporaryDir map;
    QString pad(const char* naam) const { return map.filePath(QString::fromLatin1(naam)); }
    // Read once per test, so the sessions dated from it keep exact distances and a fixed order,
    // however long the test takes.
    const QDateTime nu = QDateTime::currentDateTime();

    // A pupil's computer with three sessions, two of them written to a results file.
    QString Leerlingbestand()
    {
        // Local to this function, so the pupil's store is closed before a test opens, hashes or
        // copies the results file.
        TUitslagOpslag opslag(pad("leerling.sqlite"));
        const qint64 a = MaakSessie(opslag, QStringLiteral("Zoë Ünal"), QStringLiteral("2b"),
            QStringLiteral("Rechte Lijnen"), 3, 1, nu.addDays(-2));
        // The id is dropped: this session is not among those written, and the first test checks
        // that it does not reach the teacher.
        MaakSessie(
            opslag, QStringLiteral("Niet mee"), {}, QStringLiteral("Rechte Lijnen"), 1, 1, nu.addDays(-1));
        const qint64 c = MaakSessie(
            opslag, QStringLiteral("Bram"), QStringLiteral("2b"), QStringLiteral("Kwadraat en Co"), 2, 2, nu);
        const QString bestand = pad("klas 2b.tessar");
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this function returns a QString. An empty optional means that the file was written.
        EXPECT_EQ(SchrijfUitslagbestand(opslag, { a, c }, bestand), std::nullopt);
        return bestand;
    }
};

TEST_F(Uitwisseling, EenBestandTweeKeerInlezenVoegtNietsToe)
{
    const QString bestand = Leerlingbestand();
    // One file in one piece, of the store's own kind.
    EXPECT_FALSE(QFileInfo::exists(bestand + QStringLiteral("-wal")));
    // SQLite can keep committed data in a -wal file beside the database and uses a -journal file
    // to roll back. If either were left behind, handing over the .tessar file by itself might hand
    // over less than was written.
    EXPECT_FALSE(QFileInfo::exists(bestand + QStringLiteral("-journal")));
    {
        TUitslagOpslag alsStore(bestand);
        ASSERT_TRUE(alsStore.Open());
        EXPECT_EQ(alsStore.Sessies().size(), 2u);
        // Settings belong to a computer and must not travel with the results, so a results file
        // has none.
        EXPECT_EQ(alsStore.Instellingen(), (std::map<QString, QString> {}));
    }

    TUitslagOpslag docent(pad("docent.sqlite"));
    // The teacher's store is not empty beforehand, so the test also shows that reading in adds to
    // what is there. Its row ids may coincide with those in the file.
    MaakSessie(docent, QStringLiteral("Al hier"), QStringLiteral("2b"), QStringLiteral("Rechte Lijnen"), 1, 0,
        nu.addDays(-9));
    const QByteArray vooraf = Hash(bestand);
    TInleesVerslag v = LeesUitslagbestanden(docent, { bestand });
    EXPECT_EQ(v.Nieuw, 2);
    EXPECT_EQ(v.AlBekend, 0);
    EXPECT_TRUE(v.Overgeslagen.empty());
    const QString na = Inhoud(docent);
    EXPECT_TRUE(na.contains(QStringLiteral("Zoë Ünal|2b|Rechte Lijnen")));
    EXPECT_TRUE(na.contains(QStringLiteral("  2 4 0"))); // a second attempt, as it was typed
    EXPECT_FALSE(na.contains(QStringLiteral("Niet mee")));
    {
        // The text must be found as one unbroken stretch. That works because "Al hier" is nine
        // days old, older than both sessions from the file, and so does not fall between them in
        // an order by date.
        TUitslagOpslag alsStore(bestand);
        EXPECT_TRUE(na.contains(Inhoud(alsStore))); // the same, beside "Al hier"
    }

    // Again, and both at once: nothing added, nothing changed; the file itself is only read.
    v = LeesUitslagbestanden(docent, { bestand, bestand });
    EXPECT_EQ(v.Nieuw, 0);
    // The same file given twice counts twice: two files of two sessions make four known ones.
    EXPECT_EQ(v.AlBekend, 4);
    EXPECT_EQ(Inhoud(docent), na);
    // The hash was taken before the first reading, so it covers three readings and the opening as
    // a store in between.
    EXPECT_EQ(Hash(bestand), vooraf);

    // A file of the teacher's own sessions adds nothing either.
    const QString eigen = pad("eigen.tessar");
    std::vector<qint64> alle;
    for (const TSessieRij& s : docent.Sessies())
        alle.push_back(s.Id);
    // This writes three sessions, one made here and two that were read in. The imported ones must
    // keep their identity when written out again, or the next line would find new sessions.
    ASSERT_EQ(SchrijfUitslagbestand(docent, alle, eigen), std::nullopt);
    EXPECT_EQ(LeesUitslagbestanden(docent, { eigen }).Nieuw, 0);
    EXPECT_EQ(Inhoud(docent), na);
}

// Seven files go in with a single choice: one good and six that each fail in another way. The good
// one must be taken in despite its neighbours, and the others are named in one message, in the
// order in which they were chosen.
TEST_F(Uitwisseling, BeschadigdeEnVreemdeBestandenWordenMetNaamOvergeslagen)
{
    const QString goed = Leerlingbestand();
    const QString kapot = pad("kapot.tessar");
    {
        QFile bron(goed);
        ASSERT_TRUE(bron.open(QIODevice::ReadOnly));
        QByteArray data = bron.readAll();
        // The first 4096 bytes stay whole, SQLite's file header among them, so the file still
        // presents itself as a database and the damage is met further on. That is why "beschadigd"
        // is expected and not "geen uitslagenbestand".
        for (int i = 4096; i < data.size(); i += 7)
            data[i] = char(0x5A);
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    const QString tekst = pad("boodschappen.txt");
    {
        QFile f(tekst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("melk\nbrood\n");
    }
    const QString vreemd = pad("adressen.sqlite");
    // A sound SQLite database with someone else's table: it opens without trouble and must be
    // refused for what it holds, with a message that differs from the one for plain text.
    Sql(vreemd,
        { QStringLiteral("CREATE TABLE adres (naam TEXT)"),
            QStringLiteral("INSERT INTO adres VALUES ('x')") });
    const QString nieuwer = pad("nieuwer.tessar");
    QFile::copy(goed, nieuwer);
    // user_version is the number SQLite lets a program keep in the file for its schema version. A
    // number above the program's own must be reported as a newer version and not as damage.
    Sql(nieuwer, { QStringLiteral("PRAGMA user_version = 99") });
    // A file that looks right but breaks a rule halfway: none of its sessions are taken.
    const QString halfweg = pad("halfweg.tessar");
    QFile::copy(goed, halfweg);
    // The CHECK on modus is cut out of the stored table definition, so that a forbidden value can
    // be written next. The text must match the store's CREATE TABLE exactly: otherwise replace
    // changes nothing and the UPDATE of modus below fails. The double quotes hold a string that
    // itself contains single quotes; SQLite accepts that when no column has that name.
    Sql(halfweg,
        { QStringLiteral("PRAGMA writable_schema = ON"),
            QStringLiteral(
                "UPDATE sqlite_master SET sql = replace(sql, \"CHECK (modus IN ('oefenen', 'test'))\", '')"
                " WHERE name = 'sessie'"),
            QStringLiteral("PRAGMA writable_schema = OFF") });
    // A second call, because the first connection still works with the definition it had parsed,
    // CHECK included; a new one reads the changed text. The new uids keep these sessions from
    // being passed over as known from the good file. Just the last session gets a wrong modus, so
    // the one before it could be taken and has to be undone.
    Sql(halfweg,
        { QStringLiteral("UPDATE sessie SET uid = 'x' || uid"),
            QStringLiteral("UPDATE sessie SET modus = 'anders' WHERE id = (SELECT MAX(id) FROM sessie)") });

    Driver d(pad("docent.sqlite"));
    MaakSessie(
        d.uitslagen()->Opslag(), QStringLiteral("Al hier"), {}, QStringLiteral("Rechte Lijnen"), 1, 1, nu);
    const QString voor = Inhoud(d.uitslagen()->Opslag());
    d.click("UitslagenButton");
    TGeschiedenis* g = d.uitslagen()->Geschiedenis();
    ASSERT_NE(g, nullptr);
    const QStringList alle { kapot, tekst, goed, vreemd, nieuwer, halfweg, pad("weg.tessar") };
    std::vector<QByteArray> hashes;
    // Taken before reading in, for comparison at the end. The missing weg.tessar gives an empty
    // hash here and must still do so afterwards.
    for (const QString& p : alle)
        hashes.push_back(Hash(p));
    QString map;
    // Stands in for the file dialog, so the click below goes straight on with these files and no
    // window waits for a user.
    d.uitslagen()->Vragen.KiesBestanden = [&](QWidget*, const QString&, const QString& m, const QString&) {
        map = m;
        return alle;
    };
    d.click(g->InleesButton);
    // One session that was here plus two from the good file. A fourth would be the first session
    // of halfweg.tessar, kept although the rest of that file failed.
    EXPECT_EQ(g->Model.rowCount(), 3);
    EXPECT_EQ(g->Bericht->text(), QStringLiteral("2 nieuwe uitslagen ingelezen uit 1 bestand."));
    const std::vector<Bericht> berichten = d.takeMessages();
    ASSERT_EQ(berichten.size(), 1u);
    EXPECT_EQ(berichten[0].tekst, QStringLiteral("6 bestanden zijn overgeslagen."));
    const QStringList regels = berichten[0].uitleg.split(QLatin1Char('\n'));
    ASSERT_EQ(regels.size(), 6);
    EXPECT_EQ(regels[0], QStringLiteral("kapot.tessar: beschadigd"));
    EXPECT_EQ(regels[1], QStringLiteral("boodschappen.txt: geen uitslagenbestand"));
    EXPECT_EQ(regels[2], QStringLiteral("adressen.sqlite: geen uitslagenbestand van dit programma"));
    EXPECT_EQ(
        regels[3], QStringLiteral("nieuwer.tessar: gemaakt door een nieuwere versie van dit programma"));
    EXPECT_TRUE(regels[4].startsWith(QStringLiteral("halfweg.tessar: beschadigd of onvolledig")))
        << regels[4].toStdString();
    EXPECT_EQ(regels[5], QStringLiteral("weg.tessar: kan niet worden gelezen"));
    // What was kept is all still there, and none of the files was touched.
    EXPECT_TRUE(Inhoud(d.uitslagen()->Opslag()).contains(voor));
    for (qsizetype i = 0; i < alle.size(); ++i)
        EXPECT_EQ(Hash(alle[i]), hashes[size_t(i)]) << alle[i].toStdString();
}

// The whole way through the screens: a pupil's program writes a class to a file and a teacher's
// program gets it by drag and drop. The first Driver lives in a block of its own, so that program
// has ended before the second starts.
TEST_F(Uitwisseling, UitDeGeschiedenisGemaaktEnErOpGelaten)
{
    const QString bestand = pad("2b.tessar");
    {
        Driver leerling(pad("leerling.sqlite"));
        TUitslagOpslag& o = leerling.uitslagen()->Opslag();
        MaakSessie(o, QStringLiteral("Zoë"), QStringLiteral("2b"), QStringLiteral("Rechte Lijnen"), 2, 1,
            nu.addDays(-1));
        MaakSessie(
            o, QStringLiteral("Piet"), QStringLiteral("1a"), QStringLiteral("Rechte Lijnen"), 1, 1, nu);
        MaakSessie(
            o, QStringLiteral("Bram"), QStringLiteral("2b"), QStringLiteral("Rechte Lijnen"), 1, 0, nu);
        leerling.click("UitslagenButton");
        TGeschiedenis* g = leerling.uitslagen()->Geschiedenis();
        ASSERT_NE(g, nullptr);
        // A class: its filter, then every row.
        g->KlasFilter->setCurrentIndex(g->KlasFilter->findText(QStringLiteral("2b")));
        // After the filter the table shows class 2b, so selecting all rows takes Zoë and Bram and
        // leaves out Piet of 1a. The message therefore counts two.
        g->Tabel->selectAll();
        leerling.uitslagen()->Vragen.KiesBestand
            = [&](QWidget*, const QString&, const QString&, const QString&) { return bestand; };
        leerling.click(g->BestandButton);
        EXPECT_TRUE(g->Bericht->text().startsWith(QStringLiteral("2 uitslagen staan in ")));
        EXPECT_TRUE(leerling.messages().empty());
    }
    Driver docent(pad("docent.sqlite"));
    docent.click("UitslagenButton");
    TGeschiedenis* g = docent.uitslagen()->Geschiedenis();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Model.rowCount(), 0);

    // Plays a drag onto the history screen and returns whether it was accepted. As in a real drag,
    // the drop follows only when the enter event was accepted. Both events point to the same data,
    // which must live until the second has been handled.
    auto laat = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g, &binnen);
        if (!binnen.isAccepted())
            return false;
        QDropEvent los(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g, &los);
        return true;
    };
    // A web address is turned away on entering, although its name ends like that of a results
    // file.
    EXPECT_FALSE(laat({ QUrl(QStringLiteral("https://example.org/2b.tessar")) }));
    EXPECT_TRUE(laat({ QUrl::fromLocalFile(bestand) }));
    ASSERT_EQ(g->Model.rowCount(), 2);
    // Newest first: Bram's session is from now, Zoë's from a day earlier.
    EXPECT_EQ(g->Model.Rij(0).Naam, QStringLiteral("Bram"));
    EXPECT_TRUE(laat({ QUrl::fromLocalFile(bestand), QUrl::fromLocalFile(bestand) }));
    EXPECT_EQ(g->Model.rowCount(), 2);
    EXPECT_EQ(
        g->Bericht->text(), QStringLiteral("0 nieuwe uitslagen ingelezen uit 2 bestanden; 4 waren er al."));
}

TEST_F(Uitwisseling, EenBestandVanDeEersteVersie)
{
    const QString oud = pad("oud.sqlite");
    {
        TUitslagOpslag opslag(oud);
        MaakSessie(
            opslag, QStringLiteral("Eerste"), {}, QStringLiteral("Rechte Lijnen"), 2, 1, nu.addDays(-3));
        MaakSessie(
            opslag, QStringLiteral("Tweede"), {}, QStringLiteral("Rechte Lijnen"), 1, 1, nu.addDays(-2));
    }
    // The file as the first version left it: no settings, no ids of the sessions.
    Sql(oud, NaarVersie1());
    // The copy is made before the file is read in, so the upgrade further down starts from the
    // untouched old file. The -wal file goes along because it may hold data not yet in the main
    // file; if there is none, that copy simply fails without harm.
    const QString kopie = pad("kopie.sqlite");
    for (const char* deel : { "", "-wal" })
        QFile::copy(oud + QLatin1String(deel), kopie + QLatin1String(deel));

    TUitslagOpslag docent(pad("docent.sqlite"));
    EXPECT_EQ(LeesUitslagbestanden(docent, { oud }).Nieuw, 2);
    // The file holds no ids for its sessions, yet a second reading must recognise them. Ids drawn
    // at random while reading would make this 2 again.
    EXPECT_EQ(LeesUitslagbestanden(docent, { oud }).Nieuw, 0);
    EXPECT_EQ(docent.Sessies().size(), 2u);

    // Opened as a store, the old file gets an id for every session, each its own.
    TUitslagOpslag bijgewerkt(kopie);
    ASSERT_TRUE(bijgewerkt.Open());
    // A session added after the upgrade must get an id as well, which brings the count below to
    // three.
    MaakSessie(bijgewerkt, QStringLiteral("Derde"), {}, QStringLiteral("Rechte Lijnen"), 1, 1, nu);
    QSqlQuery q(QSqlDatabase::database(bijgewerkt.Verbinding(), false));
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT COUNT(DISTINCT uid), COUNT(*), COUNT(uid) FROM sessie")) && q.next());
    // COUNT(uid) skips NULL and COUNT(DISTINCT uid) counts a repeated id once. Three for both
    // means that two old sessions and one new one each have their own.
    EXPECT_EQ(q.value(0).toInt(), 3);
    EXPECT_EQ(q.value(2).toInt(), 3);
}

TEST_F(Uitwisseling, CsvPerPoging)
{
    TUitslagOpslag opslag(pad("u.sqlite"));
    // The name holds what a CSV field can stumble over: a leading equals sign, the separator and
    // quotes. It gets an apostrophe in front, its quotes are doubled and the whole is quoted. The
    // moment is fixed, so that date and time can be compared as text; 3 and 5 are the themes of
    // the two items.
    const qint64 id = MaakSessie(opslag, QStringLiteral("=Zoë; \"Z\""), QStringLiteral("2b"),
        QStringLiteral("Rechte Lijnen"), 2, 1, QDateTime(QDate(2026, 12, 21), QTime(9, 5)),
        TSessieModus::Test, { 3, 5 });
    MaakSessie(opslag, QStringLiteral("Niet gekozen"), {}, QStringLiteral("Rechte Lijnen"), 1, 1, nu);
    const std::optional<QByteArray> csv = PogingenAlsCsv(opslag, { id });
    ASSERT_TRUE(csv);
    // The three bytes are the UTF-8 byte order mark, by which spreadsheets recognise the encoding
    // of letters such as ë. They are cut off before the text is split.
    ASSERT_TRUE(csv->startsWith("\xEF\xBB\xBF"));
    const QStringList regels
        = QString::fromUtf8(csv->mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The heading, one line for item 1, which was right at once, and two for item 2, one per
    // attempt.
    ASSERT_EQ(regels.size(), 4) << csv->toStdString();
    EXPECT_EQ(regels[0],
        QStringLiteral("Naam;Klas;Datum;Tijd;Onderwerp;Soort;Thema;Item;Poging;Invoer;Oordeel;Fout;Punten"));
    // Item 1 right at once (4 points); item 2 wrong twice. The name can never be a formula.
    EXPECT_EQ(regels[1],
        QStringLiteral(
            "\"'=Zoë; \"\"Z\"\"\";2b;21-12-2026;09:05;Rechte Lijnen;Test;Thema 3;1;1;x-coörd.: 3;goed;;4"));
    EXPECT_TRUE(regels[2].endsWith(QStringLiteral(";Thema 5;2;1;x-coörd.: 3;fout;;0")));
    EXPECT_TRUE(regels[3].endsWith(QStringLiteral(";Thema 5;2;2;x-coörd.: 4;fout;;0")));
}

TEST_F(Uitwisseling, AllesVanEenLeerlingVerwijderen)
{
    {
        TUitslagOpslag opslag(pad("u.sqlite"));
        // A pupil is a name and a class together. Beside these three sessions stand another Zoë in
        // 3c and a Bram in 2b, who each share just one of the two and must stay.
        for (int i = 0; i < 3; ++i)
            MaakSessie(opslag, QStringLiteral("Zoë"), QStringLiteral("2b"), QStringLiteral("Rechte Lijnen"),
                1, 1, nu.addDays(-i));
        MaakSessie(opslag, QStringLiteral("Zoë"), QStringLiteral("3c"), QStringLiteral("Rechte Lijnen"), 1, 1,
            nu.addDays(-5));
        MaakSessie(opslag, QStringLiteral("Bram"), QStringLiteral("2b"), QStringLiteral("Rechte Lijnen"), 1,
            1, nu.addDays(-6));
    }
    Driver d(pad("u.sqlite"));
    d.click("UitslagenButton");
    TGeschiedenis* g = d.uitslagen()->Geschiedenis();
    ASSERT_NE(g, nullptr);
    QString gevraagd;
    bool ja = false;
    // Stands in for the question box: it keeps the text and answers with ja, which is caught by
    // reference, so the test can change the answer between two clicks.
    d.uitslagen()->Vragen.Bevestig = [&](QWidget*, const QString& v) {
        gevraagd = v;
        return ja;
    };
    // One row is selected, yet the question must speak of all 3 sessions of this pupil. Rows 0 to
    // 2 are hers, newest first.
    g->Tabel->selectRow(1);
    d.click(g->LeerlingButton);
    EXPECT_EQ(gevraagd,
        QStringLiteral(
            "Alle 3 uitslagen van Zoë (klas 2b) verwijderen?\nDit kan niet ongedaan worden gemaakt."));
    EXPECT_EQ(g->Model.rowCount(), 5);
    ja = true;
    g->Tabel->selectRow(1);
    d.click(g->LeerlingButton);
    ASSERT_EQ(g->Model.rowCount(), 2);
    EXPECT_EQ(g->Model.Rij(0).Klas, QStringLiteral("3c"));
    EXPECT_EQ(g->Model.Rij(1).Naam, QStringLiteral("Bram"));
    // Counted in the tables themselves, because rows left without a session would not show on the
    // screen. The two remaining sessions have one item with one attempt each; had nothing gone
    // along, both counts would be 5.
    QSqlQuery q(QSqlDatabase::database(d.uitslagen()->Opslag().Verbinding(), false));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM item), (SELECT COUNT(*) FROM poging)"))
        && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2); // the items and attempts went with their sessions
    EXPECT_EQ(q.value(1).toInt(), 2);
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(Uitwisseling, UitslagenBewarenEenAantalMaanden)
{
    {
        TUitslagOpslag opslag(pad("u.sqlite"));
        // Two of the ages lie a full month on either side of the six chosen below, so the
        // differing lengths of months cannot tip the outcome.
        MaakSessie(
            opslag, QStringLiteral("Tien jaar"), {}, QStringLiteral("Rechte Lijnen"), 1, 1, nu.addYears(-10));
        MaakSessie(opslag, QStringLiteral("Zeven maanden"), {}, QStringLiteral("Rechte Lijnen"), 1, 1,
            nu.addMonths(-7));
        MaakSessie(opslag, QStringLiteral("Vijf maanden"), {}, QStringLiteral("Rechte Lijnen"), 1, 1,
            nu.addMonths(-5));
    }
    {
        // Off by default: nothing goes.
        Driver d(pad("u.sqlite"));
        EXPECT_EQ(d.uitslagen()->Opslag().Sessies().size(), 3u);
        d.click("UitslagenButton");
        TGeschiedenis* g = d.uitslagen()->Geschiedenis();
        ASSERT_NE(g, nullptr);
        // Zero stands for no limit, and the field shows it as a word instead of a number.
        EXPECT_EQ(g->BewaarVeld->value(), 0);
        EXPECT_EQ(g->BewaarVeld->text(), QStringLiteral("altijd"));
        g->BewaarVeld->setValue(6);
        EXPECT_EQ(g->BewaarVeld->text(), QStringLiteral("6 maanden"));
        // The choice takes effect at the next start.
        EXPECT_EQ(g->Model.rowCount(), 3);
    }
    // A second start on the same file, possible because the first Driver ended with its block. The
    // limit of 6 now removes the sessions of ten years and seven months and leaves the one of
    // five.
    Driver d(pad("u.sqlite"));
    const std::vector<TSessieRij> over = d.uitslagen()->Opslag().Sessies();
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0].Naam, QStringLiteral("Vijf maanden"));
    EXPECT_EQ(BewaarMaanden(d.uitslagen()->Opslag()), 6);
    // Going back to 0 takes the setting out of the store altogether, so the map is empty again and
    // does not hold a zero.
    ASSERT_TRUE(ZetBewaarMaanden(d.uitslagen()->Opslag(), 0));
    EXPECT_EQ(d.uitslagen()->Opslag().Instellingen(), (std::map<QString, QString> {}));
}

} // namespace
} // namespace tessar::test
