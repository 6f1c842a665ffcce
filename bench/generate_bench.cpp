// Generating an exercise field: the profile's own sizes, and the largest field.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "generate.h"

namespace {

// A new seed each round, so that fields that take more attempts count as often as they come.
void BM_GenerateProfileSize(benchmark::State& state) {
    const auto difficulty = static_cast<Difficulty>(state.range(0));
    uint64_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateField(seed++, difficulty));
    }
}
BENCHMARK(BM_GenerateProfileSize)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_Generate50x50(benchmark::State& state) {
    const auto difficulty = static_cast<Difficulty>(state.range(0));
    uint64_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateField(seed++, difficulty, MaxFieldSide, MaxFieldSide));
    }
}
BENCHMARK(BM_Generate50x50)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
