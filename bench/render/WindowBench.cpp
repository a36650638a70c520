// Window benchmarks, to run under a virtual display (the bench_window target does):
// - start-up: from spawning holegame to the end of a one-frame run, an upper bound of the time
//   to the first drawn frame (goal: under 300 ms under Xvfb);
// - frame time of a large level at 540 x 960 under Mesa's software renderer, mean and 99th
//   percentile (goal: mean under 8 ms), with the process's peak memory (goal: under 150 MB).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/ProcessState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GameWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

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

engine::GameObject& Shape(engine::World& world, const char* name, engine::PrimitiveType type,
                          glm::vec3 position, glm::vec3 scale, engine::Color colour) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalScale(scale);
    o.AddComponent<engine::MeshFilter>()->mesh = engine::Mesh::Primitive(type);
    o.AddComponent<engine::MeshRenderer>()->material().SetColor(colour);
    return o;
}

engine::GameObject& Widget(engine::World& world, engine::Transform& parent, glm::vec2 anchor,
                           glm::vec2 size) {
    engine::GameObject& o = world.CreateObject("Widget", &parent);
    auto& rect = *o.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    return o;
}

// A level as large as the game's longest: a long track with walls, forty patrolling enemies,
// the hole, the ball, a finish, a particle burst, and the play screen's canvas.
void BuildLargeLevel(engine::World& world) {
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetLocalPosition({0, 14, -12});
    camera.transform().SetLocalEulerAngles({50, 0, 0});
    camera.AddComponent<engine::Camera>();
    Shape(world, "Track", engine::PrimitiveType::Plane, {0, 0, 60}, {1.2f, 1, 14},
          {0.95f, 0.9f, 0.8f, 1});
    for (int i = 0; i < 30; ++i) {
        const float z = static_cast<float>(i) * 4.5f;
        Shape(world, "WallL", engine::PrimitiveType::Cube, {-6.5f, 0.5f, z}, {1, 1, 4},
              {0.3f, 0.6f, 1, 1});
        Shape(world, "WallR", engine::PrimitiveType::Cube, {6.5f, 0.5f, z}, {1, 1, 4},
              {0.3f, 0.6f, 1, 1});
    }
    for (int i = 0; i < 40; ++i) {
        const float x = std::sin(static_cast<float>(i)) * 4.0f;
        Shape(world, "Enemy", engine::PrimitiveType::Capsule,
              {x, 1, 6.0f + static_cast<float>(i) * 3.0f}, {0.8f, 0.5f, 0.8f}, {1, 0.3f, 0.35f, 1});
    }
    Shape(world, "Hole", engine::PrimitiveType::Disc, {0, 0.01f, 2}, {3, 1, 3},
          {0.1f, 0.1f, 0.15f, 1});
    Shape(world, "Ball", engine::PrimitiveType::Sphere, {0, 0.5f, 4}, {1, 1, 1},
          {1, 0.85f, 0.2f, 1});
    Shape(world, "Finish", engine::PrimitiveType::Cylinder, {0, 0.05f, 130}, {6, 0.05f, 1},
          {1, 1, 1, 1});
    engine::GameObject& sparks = world.CreateObject("Sparks");
    auto& particles = *sparks.AddComponent<engine::ParticleSystem>();
    particles.rateOverTime = 120.0f;
    particles.startLifetime = 2.0f;
    particles.startSize = 0.3f;

    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    Widget(world, canvas.transform(), {0.5f, 0.95f}, {900, 60})
        .AddComponent<engine::Image>()
        ->color = {0.2f, 0.2f, 0.3f, 0.6f};
    auto& bar =
        *Widget(world, canvas.transform(), {0.5f, 0.95f}, {880, 44}).AddComponent<engine::Image>();
    bar.type = engine::ImageType::Filled;
    bar.SetFillAmount(0.4f);
    for (int i = 0; i < 4; ++i) {
        auto& text = *Widget(world, canvas.transform(),
                             {0.5f, 0.88f - 0.05f * static_cast<float>(i)}, {800, 80})
                          .AddComponent<engine::Text>();
        text.text = "关卡 " + std::to_string(i + 1);
        text.fontSize = 60;
        text.alignment = engine::TextAnchor::MiddleCenter;
    }
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LargeLevelFrame(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    engine::GameWindow window(engine::WindowSettings{});
    std::vector<double> frames;
    {
        engine::World world;
        engine::InstallInput(world);
        engine::RenderSystem& render = engine::InstallRender(world, window);
        engine::InstallUi(world);
        engine::InstallGraphics(world);
        BuildLargeLevel(world);
        for (int i = 0; i < 10; ++i) {  // shaders, uploads and the font's first use
            world.Step();
            window.Present();
        }
        (void)render;
        for (auto _ : state) {
            const auto start = Clock::now();
            world.Step();
            glFinish();
            window.Present();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            frames.push_back(seconds);
            state.SetIterationTime(seconds);
        }
    }
    std::ranges::sort(frames);
    double sum = 0.0;
    for (double f : frames) {
        sum += f;
    }
    state.counters["mean_ms"] = sum / static_cast<double>(frames.size()) * 1000.0;
    state.counters["p99_ms"] =
        frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1000.0;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_LargeLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
