// The level scenes at run time. Goals on the studio machine: loading a level scene under 2 ms,
// a frame of the largest level in play under 50 us; the bot's whole sixty-level run is reported
// in seconds.
#include <benchmark/benchmark.h>

#include "app/play/Autoplay.h"
#include "bench/app/BenchGame.h"
#include "bench/app/LargestLevel.h"

namespace {

void BM_LevelSceneLoad(benchmark::State& state) {
    bench::Game game;
    const int index = LargestLevel(game.levels);
    game.Load(index);
    for (auto _ : state) {
        game.world.LoadNow(index);
    }
    state.counters["objects"] = static_cast<double>(game.world.objectCount());
}
BENCHMARK(BM_LevelSceneLoad)->Unit(benchmark::kMillisecond);

// Frames of the largest level in play, from Play until just before the ball arrives; then the
// level is started afresh (untimed).
void BM_FrameStepLargestLevel(benchmark::State& state) {
    bench::Game game;
    const int index = LargestLevel(game.levels);
    const int playFrames = 600;
    int frame = playFrames;
    for (auto _ : state) {
        if (frame == playFrames) {
            state.PauseTiming();
            game.Load(index);
            game.PressPlay();
            frame = 0;
            state.ResumeTiming();
        }
        game.world.Step();
        ++frame;
    }
}
BENCHMARK(BM_FrameStepLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_SixtyLevelBotRun(benchmark::State& state) {
    for (auto _ : state) {
        bench::Game game;
        game_content::GameWorld g{game.world, game.levels};
        const auto results = play::Autoplay(g, 1, 60);
        state.counters["won"] = static_cast<double>(
            std::ranges::count_if(results, [](const play::LevelResult& r) { return r.won; }));
    }
}
BENCHMARK(BM_SixtyLevelBotRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
