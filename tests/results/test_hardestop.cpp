// Two copies of the program writing into one results file, killed at random moments a hundred
// times: nothing shown to the pupil is lost and the file stays whole.

#include "lines/LijnHulp.h"
#include "results/UitslagHulp.h"
#include "results/Uitslagen.h"
#include "support/Driver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace tessar::test {
namespace {

class HardeStop : public ::testing::Test {
protected:
    QTemporaryDir map;
    QString pad() const { return map.filePath(QStringLiteral("uitslagen.sqlite")); }
};

// A child of the next test: a practice session under its own name that books item after item
// and says so once each item's feedback is on the screen, until it is killed.
TEST_F(HardeStop, DISABLED_KindSchrijftDoor)
{
    Driver d(qEnvironmentVariable("TESSAR_KIND_DB"));
    d.uitslagen()->ZetLeerling({ qEnvironmentVariable("TESSAR_KIND_NAAM"), {} });
    Begin(d, "LijnOefenButton", { 1 });
    for (int n = 1;; ++n) {
        while (VeldZichtbaar(d))
            d.typeEnter(QStringLiteral("InvoerVeld"), JuistAntwoord(d));
        printf("GEBOEKT %d\n", n);
        fflush(stdout);
        d.click("ContinueButton");
    }
}

// Two copies writing into one file, killed at random moments (during start-up, between items,
// in the middle of a write) and started again, a hundred times: the file stays whole and every
// item whose feedback was shown is kept.
TEST_F(HardeStop, HonderdHardeStoppenMetTweeKopieen)
{
    const int kills
        = qEnvironmentVariableIsSet("TESSAR_KILLS") ? qEnvironmentVariableIntValue("TESSAR_KILLS") : 100;
    std::mt19937 toeval(20261221);
    std::uniform_int_distribution<int> moment(0, 1500);
    struct Kopie {
        std::unique_ptr<QProcess> proces;
        QString naam;
        QByteArray uit;
        QElapsedTimer klok;
        int stopNa = 0;
    };
    std::map<QString, int> getoond; // name -> items whose feedback was shown
    int gestart = 0;
    int gestopt = 0;
    const auto start = [&](Kopie& k) {
        k.naam = QStringLiteral("kopie %1").arg(++gestart);
        k.uit.clear();
        k.proces = StartKind(QStringLiteral("HardeStop.DISABLED_KindSchrijftDoor"),
            { QStringLiteral("TESSAR_KIND_DB=") + pad(), QStringLiteral("TESSAR_KIND_NAAM=") + k.naam });
        k.klok.start();
        k.stopNa = moment(toeval);
    };
    const auto lees = [&](Kopie& k) {
        k.uit += k.proces->readAllStandardOutput();
        int n = 0;
        for (const QByteArray& regel : k.uit.split('\n'))
            if (regel.startsWith("GEBOEKT "))
                n = std::max(n, regel.mid(8).toInt());
        getoond[k.naam] = n;
    };
    Kopie kopieen[2];
    for (Kopie& k : kopieen)
        start(k);
    while (gestopt < kills) {
        for (Kopie& k : kopieen) {
            k.proces->waitForReadyRead(5);
            if (k.klok.elapsed() < k.stopNa)
                continue;
            k.proces->kill();
            k.proces->waitForFinished();
            lees(k);
            ASSERT_EQ(k.proces->exitStatus(), QProcess::CrashExit)
                << k.proces->readAllStandardError().toStdString();
            ++gestopt;
            start(k);
        }
    }
    for (Kopie& k : kopieen) {
        k.proces->kill();
        k.proces->waitForFinished();
        lees(k);
    }

    TUitslagOpslag opslag(pad());
    ASSERT_TRUE(opslag.Open());
    EXPECT_TRUE(opslag.OpzijGezet().isEmpty());
    std::map<QString, int> bewaard;
    for (const TSessieRij& s : opslag.Sessies()) {
        bewaard[s.Naam] += s.Items;
        EXPECT_FALSE(s.Bezig);
    }
    int totaal = 0;
    int verloren = 0;
    for (const auto& [naam, n] : getoond) {
        totaal += n;
        verloren += std::max(0, n - bewaard[naam]);
        EXPECT_GE(bewaard[naam], n) << naam.toStdString();
    }
    EXPECT_EQ(verloren, 0);
    EXPECT_GT(totaal, 0);
    printf("%d harde stoppen, %d items getoond, %d verloren\n", gestopt, totaal, verloren);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("controle"));
    db.setDatabaseName(pad());
    ASSERT_TRUE(db.open());
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("controle"));
}

} // namespace
} // namespace tessar::test
