/*
 * Holds the process-wide layer matrix and gravity, and forwards ray queries to the current world's
 * PhysicsWorld. Physics worlds are not told of a change: at each fixed step they read gravity
 * again and compare matrixVersion with the one they saw last, refiltering their bodies when it
 * differs.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

struct Settings {
    std::array<std::uint32_t, Physics::kLayers> ignored{};  // bit b of row a: a ignores b
    unsigned version = 0;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    void Reset() {
        // Saved before the defaults overwrite it: version 7 becomes 8 rather than 0.
        const unsigned next = version + 1;
        *this = Settings{};
        version = next;  // worlds that outlive a reset still refilter
    }
};

Settings& State() {
    return ProcessState::Get<Settings>();
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < Physics::kLayers;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    World* world = World::CurrentOrNull();
    const PhysicsWorld* physics = world ? world->GetSystem<PhysicsWorld>() : nullptr;
    return physics && physics->Raycast(ray, hit, maxDistance, layerMask);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers must be 0..31, got " + ToText(a) + " and " +
                   ToText(b));
        return;
    }
    Settings& s = State();
    const auto set = [&](int row, int column) {
        // Ignoring 3 and 5 sets bit 5 of row 3 and bit 3 of row 5, so a query needs to read just
        // one row.
        const std::uint32_t bit = 1u << column;
        s.ignored[static_cast<std::size_t>(row)] =
            ignore ? (s.ignored[static_cast<std::size_t>(row)] | bit)
                   : (s.ignored[static_cast<std::size_t>(row)] & ~bit);
    };
    set(a, b);
    set(b, a);
    ++s.version;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        // An invalid layer ignores nothing; returning here also keeps the shift below within
        // 0..31.
        return false;
    }
    return (State().ignored[static_cast<std::size_t>(a)] >> b) & 1u;
}

unsigned Physics::matrixVersion() {
    return State().version;
}

glm::vec3 Physics::gravity() {
    return State().gravity;
}

void Physics::SetGravity(const glm::vec3& gravity) {
    State().gravity = gravity;
}

}  // namespace engine
