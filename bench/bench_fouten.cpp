#include "practice/GrafFouten.h"

#include <benchmark/benchmark.h>

using namespace tessar;

// Diagnosing one wrong attempt against the whole graphs catalogue (the target is at most 1 ms),
// over items of every kind so that each rule's prediction is made and compared.
static void BM_DiagnoseGraphsAttempt(benchmark::State& state)
{
    Toeval toeval;
    toeval.Seed(1);
    double vorigeP = 0;
    std::vector<TGrafOpgave> opgaven;
    std::vector<std::vector<double>> pogingen;
    for (int n = 0; n < 64; ++n) {
        opgaven.push_back(KiesGrafOpgave(toeval, 1 + n % kAantalSoorten, 1 + n % 2, vorigeP));
        std::vector<double> v = GrafFouten().Antwoord(opgaven.back());
        v.back() = -v.back();
        pogingen.push_back(v);
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DiagnoseerGraf(opgaven[i], pogingen[i]));
        i = (i + 1) % opgaven.size();
    }
}
BENCHMARK(BM_DiagnoseGraphsAttempt)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
