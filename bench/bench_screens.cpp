#include "session/Sessie.h"
#include "support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tessar;
using namespace tessar::test;

namespace {

constexpr DisplayMetrics k1920 { 1920, 1080, 1050 };

struct Oefenscherm {
    const char* knop;
    int thema;
};
const Oefenscherm kSchermen[]
    = { { "LijnOefenButton", 10 }, { "KwadOefenButton", 3 }, { "GrafOefButton", 6 } };

// A practice screen at 1920 x 1080 with one theme checked and a session started.
std::unique_ptr<Driver> open(const Oefenscherm& s)
{
    auto d = std::make_unique<Driver>(k1920, 99);
    d->click(QString::fromLatin1(s.knop));
    if (auto* box = d->find<QCheckBox>(QStringLiteral("CheckBox%1").arg(s.thema)); box && !box->isChecked())
        d->click(box);
    d->click(QStringLiteral("StartButton"));
    return d;
}

} // namespace

// Doorgaan to the next item: clearing the boards, redrawing the plane and drawing the question.
static void BM_NewItemPlane(benchmark::State& state)
{
    auto d = open(kSchermen[state.range(0)]);
    auto* scherm = dynamic_cast<TSessieScherm*>(d->active());
    for (auto _ : state) {
        d->G().Poging = 0;
        scherm->ContinueButtonClick();
    }
    state.SetLabel(kSchermen[state.range(0)].knop);
}
BENCHMARK(BM_NewItemPlane)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Enter in the answer field to the feedback on the board (an unreadable answer is not timed:
// a wrong first input, which the screens judge and answer at once).
static void BM_EnterToFeedback(benchmark::State& state)
{
    auto d = open(kSchermen[state.range(0)]);
    auto* scherm = dynamic_cast<TSessieScherm*>(d->active());
    for (auto _ : state) {
        state.PauseTiming();
        d->G().Poging = 0;
        scherm->ContinueButtonClick();
        QLineEdit* veld = scherm->InvoerVeld;
        veld->setFocus();
        veld->setText(QStringLiteral("7"));
        state.ResumeTiming();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(veld, &enter);
        benchmark::DoNotOptimize(d->tekstBord().texts().size());
    }
    state.SetLabel(kSchermen[state.range(0)].knop);
}
BENCHMARK(BM_EnterToFeedback)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
