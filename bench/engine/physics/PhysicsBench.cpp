// Physics step with trigger delivery: N patrolling kinematic boxes beside one trigger that sweeps
// through them, the way enemies walk past the hole. Reports time per fixed step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

struct Swallowed : Component {
    long long entries = 0;
    void OnTriggerEnter(GameObject&) override { ++entries; }
    void OnTriggerExit(GameObject&) override { --entries; }
};

void PatrolStep(benchmark::State& state) {
    ProcessState::ResetAll();
    const int count = static_cast<int>(state.range(0));
    World world;
    PhysicsWorld& physics = InstallPhysics(world);
    std::vector<Transform*> boxes;
    const int columns = 25;
    for (int i = 0; i < count; ++i) {
        GameObject& enemy = world.CreateObject("Enemy");
        enemy.transform().SetPosition(
            {static_cast<float>(i % columns) * 2.0f, 0.0f, static_cast<float>(i / columns) * 2.0f});
        enemy.AddComponent<BoxCollider>();
        enemy.AddComponent<Rigidbody>()->isKinematic = true;
        boxes.push_back(&enemy.transform());
    }
    GameObject& hole = world.CreateObject("Hole");
    auto* reach = hole.AddComponent<SphereCollider>();
    reach->isTrigger = true;
    reach->radius = 3.0f;
    hole.AddComponent<Swallowed>();

    long long step = 0;
    const float rows = static_cast<float>((count + columns - 1) / columns);
    for (auto _ : state) {
        const float t = static_cast<float>(step) / 60.0f;
        for (int i = 0; i < count; ++i) {
            Transform& box = *boxes[static_cast<std::size_t>(i)];
            glm::vec3 p = box.position();
            p.x =
                static_cast<float>(i % columns) * 2.0f + std::sin(t + static_cast<float>(i)) * 0.5f;
            box.SetPosition(p);
        }
        hole.transform().SetPosition(
            {std::fmod(t * 10.0f, columns * 2.0f), 0.0f, std::fmod(t * 3.0f, rows * 2.0f)});
        physics.OnFixedStep(world, 1.0f / 60.0f);
        ++step;
    }
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    state.counters["inside"] = static_cast<double>(hole.GetComponent<Swallowed>()->entries);
}

BENCHMARK(PatrolStep)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
