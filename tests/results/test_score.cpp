// Scores a teacher can read: points out of the maximum, items right at the first and at the
// second attempt and wrong, and the mark, on the sheet, in the history and in the export; and
// a results file of the first version, whose sessions get these counts from their items.

#include "results/Csv.h"
#include "results/Geschiedenis.h"
#include "results/Score.h"
#include "results/Uitslagen.h"
#include "support/Driver.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessar::test {
namespace {

// The mark is 1 + 9 x points / maximum, rounded to one decimal with halves going up, and written
// with a decimal comma.
TEST(Score, CijferVanPuntenEnMaximum)
{
    struct Geval {
        int punten, maximum;
        const char* cijfer;
    };
    // 3,25 is the case that tells halves up from halves to even, which would give 3,2. 1,045 must
    // be rounded in one step: by way of hundredths it would become 1,05 and then 1,1. The zero and
    // full scores pin the ends of the scale at 1,0 and 10,0.
    const Geval gevallen[] {
        { 0, 12, "1,0" }, { 12, 12, "10,0" }, { 9, 12, "7,8" }, // 7,75 goes up
        { 5, 8, "6,6" }, // 6,625
        { 1, 4, "3,3" }, // 3,25 goes up
        { 1, 3, "4,0" }, { 2, 3, "7,0" }, { 1, 200, "1,0" }, // 1,045
        { 3, 200, "1,1" }, // 1,135
        { 1999, 2000, "10,0" }, // 9,9955
    };
    for (const Geval& g : gevallen) {
        TSessieRij s;
        s.Modus = TSessieModus::Test;
        s.Punten = g.punten;
        s.Maximum = g.maximum;
        EXPECT_EQ(CijferTekst(s), QString::fromLatin1(g.cijfer)) << g.punten << " van " << g.maximum;
    }
    // A maximum of zero leaves nothing to divide by, so there is no mark at all, not a 1,0.
    EXPECT_EQ(CijferTienden(0, 0), std::nullopt);
    // The result is in tenths, so 100 means 10,0. Without the cap, 5 out of 4 would give 12,25.
    EXPECT_EQ(CijferTienden(5, 4), 100); // never above 10
    // Modus is left alone here, so this case also rests on a new TSessieRij not being a test. The
    // points are full, so the empty text cannot come from a missing score.
    TSessieRij oefenen;
    oefenen.Punten = 4;
    oefenen.Maximum = 4;
    EXPECT_EQ(CijferTekst(oefenen), QString()); // practice gets no mark

    EXPECT_EQ(PuntenTekst(9, 12), QStringLiteral("9 van 12 punten"));
    // 8 / 12 is 66,67 percent, shown with one decimal; a maximum of zero gives an empty text, as
    // with the mark.
    EXPECT_EQ(PercentageTekst(8, 12), QStringLiteral("66,7"));
    EXPECT_EQ(PercentageTekst(1, 8), QStringLiteral("12,5"));
    EXPECT_EQ(PercentageTekst(0, 0), QString());
}

// One booked item: right at the first attempt, right at the second, or wrong at both.
enum class Afloop { Eerste, Tweede, Fout };

// Builds an item whose points and attempts agree with its outcome. An item is worth 2 x niveau at
// the first attempt, half of that at the second and nothing when wrong: 6, 3 and 0 at level 3.
TItemVerslag Item(int volgnummer, Afloop afloop, int niveau)
{
    TItemVerslag item;
    item.Volgnummer = volgnummer;
    item.Thema = 1;
    item.Goed = afloop != Afloop::Fout;
    item.MaxPunten = 2 * niveau;
    item.Punten = afloop == Afloop::Eerste ? 2 * niveau : afloop == Afloop::Tweede ? niveau : 0;
    item.Pogingen.push_back(
        { 1, { { QStringLiteral("x ="), QStringLiteral("1") } }, afloop == Afloop::Eerste, 10 });
    // A second attempt exists only after a wrong first one. The counts depend on this: an item
    // that is right with one attempt counts as Eerste, with two as Tweede.
    if (afloop != Afloop::Eerste)
        item.Pogingen.push_back(
            { 2, { { QStringLiteral("x ="), QStringLiteral("2") } }, afloop == Afloop::Tweede, 10 });
    item.Geboekt = QDateTime::currentDateTime();
    return item;
}

// The fixture gives a test its own temporary directory, so no results carry over from one test to
// the next.
class Scores : public ::testing::Test {
protected:
    QTemporaryDir map;
    QString pad() const { return map.filePath(QStringLiteral("uitslagen.sqlite")); }

    // Books the items one by one as a single session and returns its id. The first call passes id
    // 0, which starts a new session; the id that comes back is passed on, so that later items join
    // it. A failed call gives 0 again, so the following item would start another session and the
    // expected counts would no longer hold.
    qint64 Bewaar(TUitslagOpslag& opslag, TSessieModus modus, int niveau, std::vector<Afloop> items)
    {
        TSessieRij s;
        s.Naam = QStringLiteral("Sanne");
        s.Onderwerp = QStringLiteral("Rechte Lijnen");
        s.Modus = modus;
        s.Niveau = niveau;
        s.Begin = QDateTime::currentDateTime();
        qint64 id = 0;
        for (size_t i = 0; i < items.size(); ++i)
            id = opslag.BewaarItem(id, s, Item(int(i) + 1, items[i], niveau)).value_or(0);
        return id;
    }
};

TEST_F(Scores, DeGeschiedenisEnDeExportTellenPerPoging)
{
    {
        // The block ends the life of this store before the Driver below opens the same file.
        TUitslagOpslag opslag(pad());
        Bewaar(opslag, TSessieModus::Oefenen, 3, { Afloop::Tweede, Afloop::Tweede });
        Bewaar(opslag, TSessieModus::Test, 2,
            { Afloop::Eerste, Afloop::Tweede, Afloop::Fout, Afloop::Eerste, Afloop::Tweede, Afloop::Eerste });
    }
    Driver d(pad());
    const std::vector<TSessieRij> rijen = d.uitslagen()->Opslag().Sessies();
    ASSERT_EQ(rijen.size(), 2u);
    // Both sessions begin at nearly the same moment, so the test is found by its mode and not by
    // its place in the list.
    const TSessieRij& test = rijen[0].Modus == TSessieModus::Test ? rijen[0] : rijen[1];
    EXPECT_EQ(test.Items, 6);
    EXPECT_EQ(test.Eerste, 3);
    EXPECT_EQ(test.Tweede(), 2);
    EXPECT_EQ(test.Fout(), 1);
    // At level 2 an item is worth 4 points at once and 2 at the second attempt: 3 x 4 + 2 x 2 = 16
    // out of 6 x 4 = 24.
    EXPECT_EQ(test.Punten, 3 * 4 + 2 * 2);
    EXPECT_EQ(test.Maximum, 6 * 4);

    // The screen's score counts points out of items, and says so.
    for (const char* knop : { "LijnTestButton", "KwadOefenButton", "GrafTestButton" }) {
        d.click(knop);
        EXPECT_EQ(d.get(QStringLiteral("ScoreLabel"))->toolTip(), QStringLiteral("punten uit opgaven"))
            << knop;
        // These sessions end without an answer. They must not show up in the history, because the
        // row checks below expect only the figures of the two stored sessions.
        d.click("Eind");
    }

    d.click("UitslagenButton");
    TGeschiedenis* g = d.uitslagen()->Geschiedenis();
    ASSERT_NE(g, nullptr);
    QStringList koppen;
    for (int k = 0; k < g->Model.columnCount(); ++k)
        koppen << g->Model.headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
    // Finds a cell by its column heading, so the checks do not depend on the order of the columns.
    // The text must match the heading exactly, since indexOf gives -1 otherwise.
    auto cel = [&](int rij, const char* kop) {
        return g->Model.data(g->Model.index(rij, int(koppen.indexOf(QLatin1String(kop)))), Qt::DisplayRole)
            .toString();
    };
    // The practice session has two items right at the second attempt at level 3: 2 x 3 = 6 points
    // out of 2 x 6 = 12.
    for (int r = 0; r < g->Model.rowCount(); ++r) {
        const bool isTest = g->Model.Rij(r).Modus == TSessieModus::Test;
        SCOPED_TRACE(isTest ? "test" : "oefenen");
        EXPECT_EQ(cel(r, "Goed 1e"), isTest ? "3" : "0");
        EXPECT_EQ(cel(r, "Goed 2e"), isTest ? "2" : "2");
        EXPECT_EQ(cel(r, "Fout"), isTest ? "1" : "0");
        EXPECT_EQ(cel(r, "Punten"), isTest ? "16 van 24" : "6 van 12");
        // 1 + 9 x 16 / 24 = 7; practice has no mark.
        EXPECT_EQ(cel(r, "Cijfer"), isTest ? "7,0" : "");
    }

    const QStringList csv = QString::fromUtf8(SessiesAlsCsv(rijen).mid(3)).split(QStringLiteral("\r\n"));
    const QStringList kop = csv[0].split(QLatin1Char(';'));
    const QStringList r = csv[rijen[0].Modus == TSessieModus::Test ? 1 : 2].split(QLatin1Char(';'));
    // Splitting on semicolons takes no account of quoted fields; equal lengths show that headings
    // and values still line up.
    ASSERT_EQ(r.size(), kop.size());
    const std::vector<std::pair<QString, QString>> velden { { QStringLiteral("Items"), QStringLiteral("6") },
        { QStringLiteral("Goed 1e poging"), QStringLiteral("3") },
        { QStringLiteral("Goed 2e poging"), QStringLiteral("2") },
        { QStringLiteral("Fout"), QStringLiteral("1") }, { QStringLiteral("Punten"), QStringLiteral("16") },
        { QStringLiteral("Maximum"), QStringLiteral("24") },
        { QStringLiteral("Percentage punten"), QStringLiteral("66,7") },
        { QStringLiteral("Cijfer"), QStringLiteral("7,0") } };
    for (const auto& [naam, waarde] : velden) {
        // This has to stop the test, because a missing heading would make indexOf return -1 and
        // the next line would index the row with it.
        ASSERT_TRUE(kop.contains(naam)) << naam.toStdString();
        EXPECT_EQ(r[kop.indexOf(naam)], waarde) << naam.toStdString();
    }
}

// The tables as the first version of the program wrote them.
const char* const kVersieEen[] {
    "CREATE TABLE sessie (id INTEGER PRIMARY KEY, naam TEXT NOT NULL DEFAULT '', klas TEXT NOT NULL"
    " DEFAULT '', onderwerp TEXT NOT NULL, modus TEXT NOT NULL CHECK (modus IN ('oefenen', 'test')),"
    " niveau INTEGER NOT NULL, niveau_naam TEXT NOT NULL DEFAULT '', begin TEXT NOT NULL, einde TEXT,"
    " items INTEGER NOT NULL DEFAULT 0, goed INTEGER NOT NULL DEFAULT 0, punten INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX sessie_begin ON sessie (begin)",
    "CREATE TABLE item (id INTEGER PRIMARY KEY, sessie_id INTEGER NOT NULL REFERENCES sessie (id) ON DELETE"
    " CASCADE, volgnummer INTEGER NOT NULL, thema INTEGER NOT NULL, thema_naam TEXT NOT NULL DEFAULT '',"
    " opgave TEXT NOT NULL, figuur BLOB, goed INTEGER NOT NULL, punten INTEGER NOT NULL, duur_ms INTEGER NOT"
    " NULL, geboekt TEXT NOT NULL)",
    "CREATE INDEX item_sessie ON item (sessie_id, volgnummer)",
    "CREATE TABLE poging (item_id INTEGER NOT NULL REFERENCES item (id) ON DELETE CASCADE, nummer INTEGER NOT"
    " NULL, invoer TEXT NOT NULL, goed INTEGER NOT NULL, duur_ms INTEGER NOT NULL, PRIMARY KEY (item_id,"
    " nummer))",
    // A test at level 3: right at once, right at the second attempt, wrong; and an empty session.
    "INSERT INTO sessie VALUES (1, 'Bram', '', 'Rechte Lijnen', 'test', 3, 'Prof !!',"
    " '2026-03-02T09:00:00.000Z', '2026-03-02T09:10:00.000Z', 3, 2, 9)",
    "INSERT INTO sessie VALUES (2, 'Lot', '', 'Kwadraat en Co', 'oefenen', 1, 'Durver',"
    " '2026-03-03T09:00:00.000Z', NULL, 0, 0, 0)",
    "INSERT INTO item VALUES (1, 1, 1, 1, '', '[]', NULL, 1, 6, 10, '2026-03-02T09:01:00.000Z')",
    "INSERT INTO item VALUES (2, 1, 2, 2, '', '[]', NULL, 1, 3, 10, '2026-03-02T09:02:00.000Z')",
    "INSERT INTO item VALUES (3, 1, 3, 3, '', '[]', NULL, 0, 0, 10, '2026-03-02T09:03:00.000Z')",
    "INSERT INTO poging VALUES (1, 1, '[]', 1, 5)",
    "INSERT INTO poging VALUES (2, 1, '[]', 0, 5)",
    "INSERT INTO poging VALUES (2, 2, '[]', 1, 5)",
    "INSERT INTO poging VALUES (3, 1, '[]', 0, 5)",
    "INSERT INTO poging VALUES (3, 2, '[]', 0, 5)",
    "PRAGMA user_version = 1",
};

// Writes a version 1 file by hand and opens it with the present store. Its session rows hold only
// items, goed and punten, so first, second and maximum must be worked out from the item and
// attempt rows.
TEST_F(Scores, EenBestandVanDeEersteVersieKrijgtDeTellingenUitZijnItems)
{
    {
        // The connection has its own name, and db and q live only in this block: removeDatabase
        // must not be called while objects still use the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(pad());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The order of the statements counts: tables come before the rows that refer to them, and
        // the version number is set last.
        for (const char* sql : kVersieEen)
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));

    TUitslagOpslag opslag(pad());
    ASSERT_TRUE(opslag.Open()) << opslag.Fout().toStdString();
    // The old file is taken over without any message to the user.
    EXPECT_TRUE(opslag.Melding().Tekst.isEmpty());
    const std::vector<TSessieRij> rijen = opslag.Sessies();
    ASSERT_EQ(rijen.size(), 2u);
    // The newest session comes first: Lot began on 3 March and Bram on 2 March, so Bram is at
    // index 1.
    const TSessieRij& bram = rijen[1];
    EXPECT_EQ(bram.Naam, QStringLiteral("Bram"));
    // Item 1 has one attempt, which is right; item 2 is wrong and then right; item 3 is wrong
    // twice. That gives one of each.
    EXPECT_EQ(bram.Eerste, 1);
    EXPECT_EQ(bram.Tweede(), 1);
    EXPECT_EQ(bram.Fout(), 1);
    EXPECT_EQ(bram.Maximum, 3 * 6);
    EXPECT_EQ(CijferTekst(bram), QStringLiteral("5,5")); // 1 + 9 x 9 / 18
    // Lot's session has no items, so its maximum stays zero.
    EXPECT_EQ(rijen[0].Maximum, 0);
    const std::optional<TSessieUitslag> u = opslag.Uitslag(bram.Id);
    ASSERT_TRUE(u);
    ASSERT_EQ(u->Items.size(), 3u);
    for (const TItemVerslag& item : u->Items)
        EXPECT_EQ(item.MaxPunten, 6);
    EXPECT_TRUE(u->Items[0].GoedBijEerste());
    EXPECT_FALSE(u->Items[1].GoedBijEerste());

    // Items booked from now on add to the counts.
    TSessieRij s = bram;
    // Passing the existing id adds to Bram's session. A fourth item, right at once at level 3,
    // brings 6 points: the maximum goes from 18 to 24 and the points from 9 to 15.
    ASSERT_TRUE(opslag.BewaarItem(bram.Id, s, Item(4, Afloop::Eerste, 3)));
    const TSessieRij na = opslag.Sessies()[1];
    EXPECT_EQ(na.Eerste, 2);
    EXPECT_EQ(na.Maximum, 24);
    EXPECT_EQ(na.Punten, 15);
}

} // namespace
} // namespace tessar::test
