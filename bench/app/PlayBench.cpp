// The level scenes at run time. Goals on the studio machine: loading a level scene under 2 ms,
// a frame of the largest level in play under 50 us; the bot's whole sixty-level run and a
// balancing run of simulated players are reported in seconds.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/play/Autoplay.h"
#include "app/play/Population.h"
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

// Six simulated players and the blind players over the sixty levels, as the balancing run plays
// them; the counters are the players' mean win rate and the most levels a blind player won.
void BM_SixtyLevelPopulationRun(benchmark::State& state) {
    for (auto _ : state) {
        bench::Game game;
        game_content::GameWorld g{game.world, game.levels};
        const auto rates = play::RunPopulation(g, 1, 60, play::HumanPlayers(6, 1));
        double sum = 0.0;
        for (const play::LevelWinRate& r : rates) {
            sum += r.rate();
        }
        state.counters["winRate"] = sum / static_cast<double>(rates.size());
        std::size_t blindBest = 0;
        for (const play::BlindRun& b : play::RunBlind(g, 2, 60)) {
            blindBest = std::max(blindBest, b.levelsWon.size());
        }
        state.counters["blindBest"] = static_cast<double>(blindBest);
    }
}
BENCHMARK(BM_SixtyLevelPopulationRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
