// Window benchmarks, to run under a virtual display (the bench_window target does):
// - start-up: from spawning holegame to the end of a one-frame run, an upper bound of the time
//   to the first drawn frame (goal: under 300 ms under Xvfb);
// - frame time of the largest level at 540 x 960 under Mesa's software renderer, mean and 99th
//   percentile (goal: mean under 8 ms), with the process's peak memory (goal: under 150 MB).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/play/Bot.h"
#include "bench/app/LargestLevel.h"
#include "engine/core/DataFolder.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/render/GameWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/GameWorld.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"
#include "sdk/window/SdkScreens.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

void BM_StartToFirstFrame(benchmark::State& state) {
    const std::string data = std::string(HOLE_BENCH_WORK) + "/data";
    std::vector<std::string> args = {HOLEGAME_PATH, "--scene", HOLE_WINDOW_SCENE, "--frames",
                                     "1",           "--quiet", "--data-dir",      data};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    for (auto _ : state) {
        const auto start = Clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start holegame");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("holegame failed (is there a display?)");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Loads the level as the resume does; the bot then passes the first-play guide and presses Play.
void LoadLevel(engine::World& world, play::Bot& bot, int index) {
    engine::PlayerPrefs::SetString("last", "lv" + std::to_string(index + 1));
    world.LoadNow(index);
    bot.NewScene();
}

// Runs untimed frames, with the bot's input, until the next frame is one of play with nothing
// over the track; a level that ended is loaded again.
void UntilPlay(engine::World& world, engine::GameWindow& window, play::Bot& bot, int index) {
    for (;;) {
        const play::Sight seen = play::Look(world);
        if (seen.won || seen.lost) {
            LoadLevel(world, bot, index);
            continue;
        }
        bot.Act(world);
        if (seen.playing && !seen.adOnScreen) {
            return;
        }
        world.Step();
        window.Present();
    }
}

// The level the frame benchmark plays: the largest, or HOLE_BENCH_LEVEL (1-based), so that
// builds whose level tables differ in which level is largest can be compared on one level.
int BenchLevel(const game_content::Levels& levels) {
    const char* chosen = std::getenv("HOLE_BENCH_LEVEL");
    if (!chosen) {
        return LargestLevel(levels);
    }
    const int number = std::atoi(chosen);
    if (number < 1 || number > static_cast<int>(levels->size())) {
        throw std::runtime_error(std::string("HOLE_BENCH_LEVEL: no level ") + chosen);
    }
    return number - 1;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Frames of the largest level in play as the window shows it (the SDK's banner included), the
// bot steering the hole; the menus, result panels and ads between plays are not timed (their
// full-screen backdrops are frames of another screen, not of play).
void BM_LargeLevelFrame(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    const std::filesystem::path data = std::filesystem::path(HOLE_BENCH_WORK) / "frame-data";
    std::filesystem::remove_all(data);
    engine::DataFolder::SetPath(data.string());
    game_content::RegisterAllTypes();
    PublisherSdk::SdkBackend::Instance().Configure(
        PublisherSdk::LoadSdkConfig(std::string(HOLE_CONTENT_DIR) + "/sdk.json", {}));
    engine::GameWindow window(engine::WindowSettings{});
    std::vector<double> frames;
    // Where a frame's time goes: the world's step with the draw calls (the software renderer
    // shades vertices and sorts triangles into tiles here, and waits for the shadow map), the
    // wait for the rasterizer threads to finish the picture, and the copy to the display.
    struct {
        double submit = 0.0;
        double raster = 0.0;
        double present = 0.0;
    } phases;
    {
        engine::World world;
        game_content::InstallSystems(world, {}, [&](engine::World& w) {
            PublisherSdk::InstallSdkScreens(engine::InstallRender(w, window));
        });
        const game_content::Levels levels = game_content::InstallLevels(world, HOLE_CONTENT_DIR);
        const int index = BenchLevel(levels);
        play::Bot bot;
        LoadLevel(world, bot, index);
        for (auto _ : state) {
            UntilPlay(world, window, bot, index);
            const auto start = Clock::now();
            world.Step();
            const auto submitted = Clock::now();
            glFinish();
            const auto drawn = Clock::now();
            window.Present();
            const auto end = Clock::now();
            phases.submit += std::chrono::duration<double>(submitted - start).count();
            phases.raster += std::chrono::duration<double>(drawn - submitted).count();
            phases.present += std::chrono::duration<double>(end - drawn).count();
            const double seconds = std::chrono::duration<double>(end - start).count();
            frames.push_back(seconds);
            state.SetIterationTime(seconds);
        }
        state.counters["level"] = index + 1;
        state.counters["objects"] = static_cast<double>(world.objectCount());
    }
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(data);
    std::ranges::sort(frames);
    double sum = 0.0;
    for (double f : frames) {
        sum += f;
    }
    state.counters["mean_ms"] = sum / static_cast<double>(frames.size()) * 1000.0;
    state.counters["p99_ms"] =
        frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1000.0;
    state.counters["peak_MB"] = PeakMegabytes();
    const double perFrameMs = 1000.0 / static_cast<double>(frames.size());
    state.counters["submit_ms"] = phases.submit * perFrameMs;
    state.counters["raster_ms"] = phases.raster * perFrameMs;
    state.counters["present_ms"] = phases.present * perFrameMs;
}
BENCHMARK(BM_LargeLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
