// The level scenes at run time. Goals on the studio machine: loading a level scene under 2 ms,
// a frame of the largest level in play under 50 us; the bot's whole sixty-level run and a
// balancing run of simulated players are reported in seconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/play/Autoplay.h"
#include "app/play/Population.h"
#include "game/content/GameWorld.h"
#include "bench/app/LargestLevel.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/core/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"

namespace {

// A headless game with the real content, its preferences in a folder of its own.
struct Game {
    Game() {
        engine::ProcessState::ResetAll();
        data = std::filesystem::temp_directory_path() / "holegame-bench-data";
        std::filesystem::remove_all(data);
        engine::DataFolder::SetPath(data.string());
        game_content::RegisterAllTypes();
        PublisherSdk::SdkBackend::Instance().Configure(
            PublisherSdk::LoadSdkConfig(std::string(HOLE_CONTENT_DIR) + "/sdk.json", {}));
        engine::Screen::SetSize(1080, 1920);
        game_content::InstallSystems(world);
        levels = game_content::InstallLevels(world, HOLE_CONTENT_DIR);
    }
    ~Game() {
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(data);
    }
    // Loads a level as the resume does, so its level flow stays on it.
    void Load(int index) {
        engine::PlayerPrefs::SetString("last", "lv" + std::to_string(index + 1));
        world.LoadNow(index);
    }
    void PressPlay() {
        std::string error;
        if (auto p = engine::ClickPointOf(world, "Canvas/MainMenu/Play", error)) {
            engine::InputSystem::Queue().Press(p->x, p->y).Release(p->x, p->y);
        }
        world.RunFrames(2);
    }

    std::filesystem::path data;
    engine::World world;
    game_content::Levels levels;
};

void BM_LevelSceneLoad(benchmark::State& state) {
    Game game;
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
    Game game;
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
        Game game;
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
        Game game;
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
