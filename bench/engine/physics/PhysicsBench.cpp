// The patrol scene (PatrolScene.h): 3000 frames of 1/60 s a run, for 50 to 5000 enemies on tuned
// layers and on one layer, and its floor (PatrolFloor.h: the same frames over plain arrays).
// Reports the time a frame, the time a frame per enemy, and the counts (swallowed enemies, ball
// hits, reach entries), which must not change with the engine's speed.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/engine/physics/PatrolFloor.h"
#include "bench/engine/physics/PatrolScene.h"

namespace {

constexpr int kFrames = 3000;

template <class Run, class Make>
bench::PatrolCounts TimeRuns(benchmark::State& state, Make&& make) {
    bench::PatrolCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Run> run = make();
        state.ResumeTiming();
        run->RunFrames(kFrames);
        state.PauseTiming();
        counts = run->counts();
        run.reset();
        state.ResumeTiming();
    }
    return counts;
}

void Report(benchmark::State& state, int enemies, const bench::PatrolCounts& counts) {
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = benchmark::Counter(
        frames * 1.0e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_enemy"] = benchmark::Counter(
        frames * enemies * 1.0e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["swallowed"] = static_cast<double>(counts.swallowed);
    state.counters["hits"] = static_cast<double>(counts.hits);
    state.counters["reached"] = static_cast<double>(counts.reached);
}

void PatrolFrames(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    const bool oneLayer = state.range(1) != 0;
    Report(state, enemies, TimeRuns<bench::PatrolScene>(state, [&] {
               return std::make_unique<bench::PatrolScene>(enemies, oneLayer);
           }));
}

void PatrolFloorFrames(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Report(state, enemies, TimeRuns<bench::PatrolFloor>(state, [&] {
               return std::make_unique<bench::PatrolFloor>(enemies);
           }));
}

BENCHMARK(PatrolFrames)
    ->ArgNames({"enemies", "one_layer"})
    ->ArgsProduct({{50, 200, 1000, 5000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PatrolFloorFrames)
    ->ArgNames({"enemies"})
    ->Args({50})
    ->Args({200})
    ->Args({1000})
    ->Args({5000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
