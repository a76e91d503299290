// The results: booking an item on the lines screen with its database write, and opening the
// history and its CSV export over 1,000, 10,000 and 100,000 kept sessions.
#include "lines/LijnHulp.h"
#include "results/Csv.h"
#include "results/Geschiedenis.h"
#include "results/Uitslagen.h"
#include "session/Sessie.h"
#include "support/Driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <unistd.h>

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

// A results file with `aantal` kept sessions (names of 300 pupils, six classes, three topics).
static void VulSessies(const QString& pad, int aantal)
{
    TUitslagOpslag maak(pad);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vul"));
    db.setDatabaseName(pad);
    db.open();
    {
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN"));
        q.prepare(QStringLiteral(
            "INSERT INTO sessie (naam, klas, onderwerp, modus, niveau, niveau_naam, begin, einde,"
            " items, goed, punten) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QDateTime begin = QDateTime::currentDateTimeUtc().addDays(-400);
        const char* onderwerpen[] = { "Rechte Lijnen", "Kwadraat en Co", "Verwante Grafieken" };
        for (int i = 0; i < aantal; ++i) {
            q.addBindValue(QStringLiteral("Leerling %1 Zoë").arg(i % 300));
            q.addBindValue(QStringLiteral("%1a").arg(1 + i % 6));
            q.addBindValue(QString::fromLatin1(onderwerpen[i % 3]));
            q.addBindValue(i % 2 ? QStringLiteral("test") : QStringLiteral("oefenen"));
            q.addBindValue(1 + i % 2);
            q.addBindValue(QStringLiteral("Durver"));
            q.addBindValue(begin.addSecs(qint64(i) * 300).toString(Qt::ISODateWithMs));
            q.addBindValue(begin.addSecs(qint64(i) * 300 + 200).toString(Qt::ISODateWithMs));
            q.addBindValue(10);
            q.addBindValue(i % 11);
            q.addBindValue(2 * (i % 11));
            q.exec();
        }
        q.exec(QStringLiteral("COMMIT"));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("vul"));
}

// The program's resident memory in MB.
static double RssMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> velden = f.readAll().split(' ');
    return velden.size() > 1 ? velden[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Opening the history (counting the sessions, reading the rows in view, sizing the columns,
// showing the window) with 1,000, 10,000 and 100,000 sessions kept; the memory it adds.
static void BM_GeschiedenisOpenen(benchmark::State& state)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("u.sqlite"));
    VulSessies(pad, int(state.range(0)));
    TUitslagen uitslagen(pad);
    uitslagen.Schaal = 1.6;
    {
        // What the first window of a run sets up once (fonts, style) is not the history's.
        TGeschiedenis warm(uitslagen, uitslagen.Schaal);
        warm.show();
        QCoreApplication::processEvents();
    }
    std::vector<double> ms;
    QElapsedTimer klok;
    int rijen = 0;
    double extra = 0;
    for (auto _ : state) {
        const double voor = RssMb();
        klok.start();
        TGeschiedenis g(uitslagen, uitslagen.Schaal);
        g.show();
        QCoreApplication::processEvents();
        rijen = g.Model.rowCount();
        ms.push_back(klok.nsecsElapsed() / 1e6);
        extra = std::max(extra, RssMb() - voor);
    }
    state.counters["rijen"] = rijen;
    state.counters["extra_MB"] = extra;
    Spreiding(state, ms);
}
BENCHMARK(BM_GeschiedenisOpenen)
    ->Unit(benchmark::kMillisecond)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(10);

// Exporting every kept session as CSV from the open history (all rows chosen): reading them
// and writing the file's text.
static void BM_CsvExport(benchmark::State& state)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("u.sqlite"));
    VulSessies(pad, int(state.range(0)));
    TUitslagen uitslagen(pad);
    TGeschiedenis g(uitslagen, 1.6);
    g.show();
    QCoreApplication::processEvents();
    g.Tabel->selectAll();
    std::vector<double> ms;
    QElapsedTimer klok;
    qint64 bytes = 0;
    double lezen = 0;
    for (auto _ : state) {
        klok.start();
        const std::vector<TSessieRij> rijen = g.Gekozen();
        lezen = klok.nsecsElapsed() / 1e6;
        bytes = SessiesAlsCsv(rijen).size();
        ms.push_back(klok.nsecsElapsed() / 1e6);
    }
    state.counters["bytes"] = double(bytes);
    state.counters["lezen_ms"] = lezen;
    Spreiding(state, ms);
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(10);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
