// The results: booking an item on the lines screen with its database write, and opening the
// history over 10,000 kept sessions.
#include "lines/LijnHulp.h"
#include "results/Geschiedenis.h"
#include "results/Uitslagen.h"
#include "session/Sessie.h"
#include "support/Driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace tessar;
using namespace tessar::test;

namespace {

// Median and 95th percentile of per-iteration times, in milliseconds, as counters.
void Spreiding(benchmark::State& state, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

} // namespace

// Enter on a right answer of a practice item: judging, feedback, score and the item written
// to the database in its own transaction (synced).
static void BM_BoekItem(benchmark::State& state)
{
    QTemporaryDir map;
    Driver d(map.filePath(QStringLiteral("u.sqlite")));
    Begin(d, "LijnOefenButton", { 1 });
    auto* scherm = dynamic_cast<TSessieScherm*>(d.active());
    std::vector<double> ms;
    QElapsedTimer klok;
    for (auto _ : state) {
        state.PauseTiming();
        if (!VeldZichtbaar(d))
            scherm->ContinueButtonClick();
        QLineEdit* veld = scherm->InvoerVeld;
        veld->setFocus();
        veld->setText(JuistAntwoord(d));
        state.ResumeTiming();
        klok.start();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(veld, &enter);
        ms.push_back(klok.nsecsElapsed() / 1e6);
    }
    state.counters["items"] = d.G().AantalItems;
    Spreiding(state, ms);
}
BENCHMARK(BM_BoekItem)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same Enter while another program holds a write lock on the results file the whole time:
// the booking waits only briefly, the item waits in memory and in the waiting file, and the
// feedback comes at once instead of after the store's five seconds.
static void BM_BoekItemBijVastgehoudenBestand(benchmark::State& state)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("u.sqlite"));
    Driver d(pad);
    Begin(d, "LijnOefenButton", { 1 });
    auto* scherm = dynamic_cast<TSessieScherm*>(d.active());
    {
        QSqlDatabase ander = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ander"));
        ander.setDatabaseName(pad);
        ander.open();
        QSqlQuery slot(ander);
        slot.exec(QStringLiteral("BEGIN IMMEDIATE"));
        slot.exec(QStringLiteral("UPDATE sessie SET punten = punten"));
        std::vector<double> ms;
        QElapsedTimer klok;
        for (auto _ : state) {
            state.PauseTiming();
            if (!VeldZichtbaar(d))
                scherm->ContinueButtonClick();
            QLineEdit* veld = scherm->InvoerVeld;
            veld->setFocus();
            veld->setText(JuistAntwoord(d));
            state.ResumeTiming();
            klok.start();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(veld, &enter);
            ms.push_back(klok.nsecsElapsed() / 1e6);
        }
        state.counters["wachtend"] = d.uitslagen()->Wachtend();
        Spreiding(state, ms);
        slot.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ander"));
}
BENCHMARK(BM_BoekItemBijVastgehoudenBestand)->Unit(benchmark::kMillisecond)->Iterations(20);

// Opening the history (reading every session and showing the table) with 10,000 sessions kept.
static void BM_GeschiedenisOpenen(benchmark::State& state)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("u.sqlite"));
    {
        TUitslagOpslag maak(pad);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vul"));
        db.setDatabaseName(pad);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN"));
        q.prepare(QStringLiteral(
            "INSERT INTO sessie (naam, klas, onderwerp, modus, niveau, niveau_naam, begin, einde,"
            " items, goed, punten) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QDateTime begin = QDateTime::currentDateTimeUtc().addDays(-400);
        const char* onderwerpen[] = { "Rechte Lijnen", "Kwadraat en Co", "Verwante Grafieken" };
        for (int i = 0; i < 10000; ++i) {
            q.addBindValue(QStringLiteral("Leerling %1").arg(i % 300));
            q.addBindValue(QStringLiteral("%1a").arg(1 + i % 6));
            q.addBindValue(QString::fromLatin1(onderwerpen[i % 3]));
            q.addBindValue(i % 2 ? QStringLiteral("test") : QStringLiteral("oefenen"));
            q.addBindValue(1 + i % 2);
            q.addBindValue(QStringLiteral("Durver"));
            q.addBindValue(begin.addSecs(i * 3000).toString(Qt::ISODateWithMs));
            q.addBindValue(begin.addSecs(i * 3000 + 900).toString(Qt::ISODateWithMs));
            q.addBindValue(10);
            q.addBindValue(i % 11);
            q.addBindValue(2 * (i % 11));
            q.exec();
        }
        q.exec(QStringLiteral("COMMIT"));
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("vul"));
    }
    TUitslagen uitslagen(pad);
    uitslagen.Schaal = 1.6;
    std::vector<double> ms;
    QElapsedTimer klok;
    int rijen = 0;
    for (auto _ : state) {
        klok.start();
        TGeschiedenis g(uitslagen, uitslagen.Schaal);
        g.show();
        QCoreApplication::processEvents();
        rijen = g.Model.rowCount();
        ms.push_back(klok.nsecsElapsed() / 1e6);
    }
    state.counters["rijen"] = rijen;
    Spreiding(state, ms);
}
BENCHMARK(BM_GeschiedenisOpenen)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
