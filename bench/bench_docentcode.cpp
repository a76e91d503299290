// The teacher's code at the cost the program makes its hashes with: one verification by the
// library (the time a guess costs, wanted between 100 and 500 ms), and one whole try through
// a results file (settings read, verification, wrong count written).
#include "results/Docentcode.h"
#include "results/UitslagOpslag.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tessar;

namespace {

const QString kCode = QStringLiteral("Zoë-geheim-42");

} // namespace

static void BM_DocentcodeVerificatie(benchmark::State& state)
{
    const std::optional<QByteArray> hash = MaakHash(kCode, TDocentcode::StandaardKosten());
    if (!hash) {
        state.SkipWithError("no hash");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(KloptCode(*hash, kCode));
    state.counters["rondes"] = double(TDocentcode::StandaardKosten().Rondes);
    state.counters["geheugen_MiB"] = double(TDocentcode::StandaardKosten().Geheugen >> 20);
}
BENCHMARK(BM_DocentcodeVerificatie)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

static void BM_DocentcodePoging(benchmark::State& state)
{
    QTemporaryDir map;
    TUitslagOpslag opslag(map.filePath(QStringLiteral("u.sqlite")));
    // A clock that moves on a day per try, so that the wait after wrong codes never comes.
    qint64 dag = 0;
    TDocentcode code(opslag, [&] { return QDateTime::fromSecsSinceEpoch(86400 * ++dag, Qt::UTC); });
    if (!code.Stel(kCode)) {
        state.SkipWithError("no code set");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(code.Probeer(QStringLiteral("geraden")).Uitkomst);
}
BENCHMARK(BM_DocentcodePoging)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
