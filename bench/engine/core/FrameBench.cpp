// One frame step with 10,000 updating components, objects created from a scene document, and a
// frame that destroys one object among many. Goals on the studio machine: under 20 ns per Update
// call, under 1 us per object created, and a destruction whose cost does not grow with the
// objects around it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace {

class Spinner : public engine::Component {
  public:
    float angle = 0.0f;
    float speed = 90.0f;
    void Update() override { angle += speed * (1.0f / 60.0f); }
};

void RegisterTypes() {
    // The name has to match the "type" that MakeScene writes, and "speed" the key under its
    // "fields".
    engine::TypeRegistry::Global().Register<Spinner>("Spinner").Field("speed", &Spinner::speed);
}

void BM_FrameStep(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    RegisterTypes();
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < count; ++i) {
        world.CreateObject("o" + std::to_string(i)).AddComponent<Spinner>();
    }
    // One step before the timed loop keeps any work that only the first frame does out of the
    // figures.
    world.Step();
    for (auto _ : state) {
        world.Step();
    }
    // The rate is count times iterations over the elapsed time, and inverting it gives seconds per
    // Update: a step of 200 us with 10,000 objects reads as 20 ns.
    state.counters["per_update"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep)->Arg(10000);

// Among N objects (a few of them updating), each frame one object is made and the oldest is
// destroyed: the frame's cost is the destruction's, whatever N.
void BM_FrameWithADestroy(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = world.CreateObject("o");
        if (i % 100 == 0) {
            o.AddComponent<Spinner>();
        }
        objects.emplace_back(o);
    }
    world.Step();
    std::size_t oldest = 0;
    for (auto _ : state) {
        objects.emplace_back(world.CreateObject("o"));
        world.Destroy(*objects[oldest++]);
        world.Step();
    }
}
BENCHMARK(BM_FrameWithADestroy)->Arg(1000)->Arg(10000)->Arg(100000);

engine::Value MakeScene(int objects) {
    std::string json = R"({"objects": [)";
    for (int i = 0; i < objects; ++i) {
        // JSON allows no trailing comma, so one goes before each object except the first. The
        // speed of 45 differs from Spinner's default of 90, so loading has a field to change.
        json +=
            (i ? "," : "") + std::string(R"({"name": "o)") + std::to_string(i) +
            R"(", "transform": {"position": [1, 2, 3]}, "components": [{"type": "Spinner", "fields": {"speed": 45}}]})";
    }
    json += "]}";
    return engine::ParseJson(json, "bench.json");
}

void BM_CreateFromScene(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    RegisterTypes();
    const int count = static_cast<int>(state.range(0));
    // Both documents are parsed before the loop, so the timing covers building objects and not
    // reading text.
    const engine::Value scene = MakeScene(count);
    const engine::Value empty = engine::ParseJson(R"({"objects": []})", "empty.json");
    engine::World world;
    for (auto _ : state) {
        state.PauseTiming();  // the teardown of the previous copy is not creation
        world.LoadDocumentNow(empty, "empty");
        state.ResumeTiming();
        world.LoadDocumentNow(scene, "bench");
    }
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreateFromScene)->Arg(1000);

}  // namespace
