// The engine's full wave beside a textbook breadth-first search over the same field.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <queue>
#include <string>
#include <vector>

#include "field.h"
#include "path.h"
#include "queue.h"
#include "rules.h"
#include "run.h"
#include "runfigures.h"
#include "silentview.h"

namespace {

constexpr int32_t kSize = 50;

// Field, end points, flags and queue are globals that outlast an iteration, so each one is set
// again here. The end mirrors the start: seed 0 gives 49,49 and seed 25 gives 24,24.
void PrepareOpenField(int32_t sx, int32_t sy) {
    ResizeField(kSize, kSize);
    StartPoint = {sx, sy};
    EndPoint = {kSize - 1 - sx, kSize - 1 - sy};
    if (EndPoint == StartPoint) {
        EndPoint = {0, 0};
    }
    WaveDone = WaveStarted = WaveRunning = false;
    QueueReset();
}

// Through the view's interface, as the window's timer and Next Step drive the wave.
void RunWave(WaveView& view) {
    SeedWave(view);
    while (!WaveDone) {
        doTheWave(view);
    }
}

void BM_EngineWave(benchmark::State& state) {
    const auto s = static_cast<int32_t>(state.range(0));
    SilentView view;
    for (auto _ : state) {
        // Resetting the field is kept out of the measured time.
        state.PauseTiming();
        PrepareOpenField(s, s);
        state.ResumeTiming();
        RunWave(view);
        benchmark::DoNotOptimize(Field.cells.data());
    }
    // Counts 2,500 cells per iteration, as the reference does, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_EngineWave)->ArgName("seed")->Arg(0)->Arg(kSize / 2);

void BM_EngineWaveAndTrace(benchmark::State& state) {
    SilentView view;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareOpenField(0, 0);
        state.ResumeTiming();
        RunWave(view);
        TracePath(view);
        benchmark::DoNotOptimize(Path.data());
    }
}
BENCHMARK(BM_EngineWaveAndTrace);

// Each rule's run of its own over the open field, traced, with its figures: what a pane of
// side-by-side runs costs at the end of a run.
void BM_RuleRun(benchmark::State& state) {
    const NamedRule& rule = AllRules()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(rule.name));
    PrepareOpenField(0, 0);
    const Board board = ProgramRun.board;
    SilentView view;
    for (auto _ : state) {
        WaveRun run(board, *rule.rule);
        run.complete(view);
        run.trace(view);
        benchmark::DoNotOptimize(FiguresOf(run));
    }
}
BENCHMARK(BM_RuleRun)->ArgName("rule")->DenseRange(0, static_cast<int>(AllRules().size()) - 1);

// Reference: a flat array, a plain FIFO, the same eight moves and the same admission rule.
void BM_ReferenceBfs(benchmark::State& state) {
    const int s = static_cast<int>(state.range(0));
    std::vector<int32_t> cells(static_cast<std::size_t>(kSize) * kSize);
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(cells.begin(), cells.end(), 0);
        std::queue<std::pair<int, int>> open;
        state.ResumeTiming();
        // The start is numbered 1 because 0 marks a cell not yet reached.
        cells[s * kSize + s] = 1;
        open.emplace(s, s);
        while (!open.empty()) {
            auto [x, y] = open.front();
            open.pop();
            const int32_t next = cells[x * kSize + y] + 1;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const int nx = x + dx, ny = y + dy;
                    // The bounds are tested before the index is used: ny = -1 would otherwise land
                    // in the previous row's last cell.
                    if ((dx || dy) && nx >= 0 && nx < kSize && ny >= 0 && ny < kSize &&
                        cells[nx * kSize + ny] == 0) {
                        // Numbering a cell as it is queued keeps it from being queued twice.
                        cells[nx * kSize + ny] = next;
                        open.emplace(nx, ny);
                    }
                }
            }
        }
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_ReferenceBfs)->ArgName("seed")->Arg(0)->Arg(kSize / 2);

}  // namespace

BENCHMARK_MAIN();
