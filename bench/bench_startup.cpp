#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

struct Run {
    bool ok = false;
    double ms = 0;
    long peakKb = 0;
};

// Starts a child program (offscreen), waits for it and measures its wall time and peak memory.
Run runChild(const char* program)
{
    const std::string path = std::string(TESSAR_BENCH_DIR) + "/" + program;
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    Run r;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.ms = std::chrono::duration<double, std::milli>(end - begin).count();
    r.peakKb = usage.ru_maxrss;
    return r;
}

void runChild(benchmark::State& state, const char* program)
{
    long peakKb = 0;
    for (auto _ : state) {
        const Run r = runChild(program);
        if (!r.ok) {
            state.SkipWithError("child failed");
            break;
        }
        peakKb = std::max(peakKb, r.peakKb);
    }
    state.counters["peak_MiB"] = double(peakKb) / 1024.0;
}

} // namespace

// The program and a minimal Qt window program started in turn, so that both see the same load
// on the machine: their ratio is the figure that counts.
static void BM_StartRatio(benchmark::State& state)
{
    double minimal = 0, tessar = 0;
    long peakMinimal = 0, peakTessar = 0;
    for (auto _ : state) {
        const Run a = runChild("start_minimal");
        const Run b = runChild("start_tessar");
        if (!a.ok || !b.ok) {
            state.SkipWithError("child failed");
            break;
        }
        minimal += a.ms;
        tessar += b.ms;
        peakMinimal = std::max(peakMinimal, a.peakKb);
        peakTessar = std::max(peakTessar, b.peakKb);
    }
    const double n = double(state.iterations());
    state.counters["minimal_ms"] = minimal / n;
    state.counters["tessar_ms"] = tessar / n;
    state.counters["time_ratio"] = tessar / minimal;
    state.counters["memory_ratio"] = double(peakTessar) / double(peakMinimal);
}
BENCHMARK(BM_StartRatio)->Unit(benchmark::kMillisecond)->Iterations(40);

static void BM_StartMinimalQt(benchmark::State& state) { runChild(state, "start_minimal"); }
static void BM_StartTessar(benchmark::State& state) { runChild(state, "start_tessar"); }
BENCHMARK(BM_StartMinimalQt)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartTessar)->Unit(benchmark::kMillisecond)->Iterations(20);

// The first opening of the lines practice screen in a program that has just shown its menu:
// the screen is made then, with no font or picture of it ready yet. The child times it itself.
static void BM_FirstOpenLinesPractice(benchmark::State& state)
{
    const std::string path = std::string(TESSAR_BENCH_DIR) + "/start_tessar";
    for (auto _ : state) {
        int pipefd[2];
        if (pipe(pipefd) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            dup2(pipefd[1], STDOUT_FILENO);
            close(pipefd[0]);
            execl(path.c_str(), path.c_str(), "--lijnen", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipefd[1]);
        std::string out;
        char buf[64];
        for (ssize_t n; (n = read(pipefd[0], buf, sizeof buf)) > 0;)
            out.append(buf, size_t(n));
        close(pipefd[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) {
            state.SkipWithError("child failed");
            break;
        }
        state.SetIterationTime(std::strtod(out.c_str(), nullptr) / 1000.0);
    }
}
BENCHMARK(BM_FirstOpenLinesPractice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
