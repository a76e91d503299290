#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

// Starts a child program (offscreen) and waits for it; reports wall time and peak memory.
// The program and a minimal Qt window program run side by side in one run, so their ratio
// does not depend on the machine.
static void runChild(benchmark::State& state, const char* program)
{
    const std::string path = std::string(TESSAR_BENCH_DIR) + "/" + program;
    long peakKb = 0;
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage {};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("child failed");
            break;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["peak_MiB"] = double(peakKb) / 1024.0;
}

static void BM_StartMinimalQt(benchmark::State& state) { runChild(state, "start_minimal"); }
static void BM_StartTessar(benchmark::State& state) { runChild(state, "start_tessar"); }
BENCHMARK(BM_StartMinimalQt)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartTessar)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
