#include "math/drawing/LynAddIn.h"
#include "screens/Gedeeld.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace tessar;

// A full redraw of the plane (clear, grid with scale numbers, axes, three lines) on the board
// the lines practice screen gets on a 1920 x 1080 display: the board side is the smaller of the
// graph box's width and height less two margins.
static void BM_PlaneRedraw1920(benchmark::State& state)
{
    const double schaal = 1050.0 / 480.0; // 1080 less a 30-pixel taskbar, height-bound
    const int marge = int(Round(5 * schaal));
    const int clientH = 1050 - 32;
    const int statusH = int(Round(40 * schaal));
    const int zijde = clientH - 2 * marge - statusH - 2 * marge;
    Bitmap bord(zijde, zijde);
    bord.font = Font { .pixelSize = int(Round(17 * schaal)) };
    Vlak vlak;
    for (auto _ : state) {
        vlak.WisVlak(bord, KnopKleur);
        vlak.TekenRooster(bord);
        vlak.TekenAssen(bord);
        vlak.TekenLijn(bord, 1, 0.5, 2);
        vlak.TekenLijn(bord, 2, -2, 1);
        vlak.TekenLijn(bord, 3, 3, -4);
        benchmark::DoNotOptimize(bord.image().constBits());
    }
    state.counters["side"] = zijde;
}
BENCHMARK(BM_PlaneRedraw1920)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
