// A worksheet of twenty exercises with their answer pages, drawn to PDF in memory: the
// exercises generated, each run and traced, and forty pages laid out and written. A new seed
// each round, so that exercises that take more attempts count as often as they come.
//
// Runs under the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <cstdlib>

#include "application.h"
#include "worksheet.h"

namespace {

constexpr int32_t Exercises = 20;

void BM_Worksheet20(benchmark::State& state) {
    WorksheetSetup setup;
    setup.title = DefaultWorksheetTitle();
    setup.difficulty = static_cast<Difficulty>(state.range(0));
    setup.count = Exercises;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = DrawWorksheet(setup);
        bytes = static_cast<std::size_t>(pdf.size());
        benchmark::DoNotOptimize(pdf.constData());
        setup.seed += Exercises;
    }
    state.counters["KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_Worksheet20)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    // A PDF needs fonts, not a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    SetUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
