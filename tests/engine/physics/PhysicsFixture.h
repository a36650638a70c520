#pragma once
// A headless world with the physics system, and a component that writes down every trigger
// call it gets with the frame it came in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::testing {

// Shared by every recorder of a test, so the order across objects shows.
inline std::vector<std::string>& TriggerJournal() {
    static std::vector<std::string> journal;
    return journal;
}

class TriggerRecorder : public Component {
  public:
    void OnTriggerEnter(GameObject& other) override { Note("enter", other); }
    void OnTriggerExit(GameObject& other) override { Note("exit", other); }

    // Runs on entry of that object's name, before the note is taken.
    std::string deactivateOnEnter;

  private:
    void Note(const char* what, GameObject& other) {
        TriggerJournal().push_back(std::to_string(Time::frameCount()) + " " + gameObject().name() +
                                   " " + what + " " + other.name());
        if (std::string(what) == "enter" && other.name() == deactivateOnEnter) {
            other.SetActive(false);
        }
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ProcessState::ResetAll();
        TriggerJournal().clear();
        world_.reset();
        world_ = std::make_unique<World>();
        physics_ = &InstallPhysics(*world_);
    }
    void TearDown() override { world_.reset(); }

    template <class C = BoxCollider>
    C& AddBody(const std::string& name, glm::vec3 position, bool trigger = false, int layer = 0) {
        GameObject& o = world_->CreateObject(name);
        o.SetLayer(layer);
        o.transform().SetPosition(position);
        C* collider = o.template AddComponent<C>();
        collider->SetTrigger(trigger);
        return *collider;
    }

    TriggerRecorder& Record(Collider& collider) {
        return *collider.gameObject().AddComponent<TriggerRecorder>();
    }

    World& world() { return *world_; }
    PhysicsWorld& physics() { return *physics_; }
    const std::vector<std::string>& journal() { return TriggerJournal(); }

  private:
    std::unique_ptr<World> world_;
    PhysicsWorld* physics_ = nullptr;
};

}  // namespace engine::testing
