#include "game/gameplay/EnemyMovement.h"

#include "engine/core/Time.h"
#include "game/gameplay/LevelHost.h"
#include "game/gameplay/Motion.h"

namespace {
constexpr float kArrived = 0.2f;
}

void EnemyMovement::Start() {
    waitTime = startWaitTime;
    spot = 0;
}

void EnemyMovement::Update() {
    if (moveSpots.empty() || LevelHost::Lost()) {
        return;
    }
    const engine::Ref<engine::Transform> target =
        spot >= 0 && spot < static_cast<std::int32_t>(moveSpots.size())
            ? moveSpots[static_cast<std::size_t>(spot)]
            : engine::Ref<engine::Transform>();
    if (!missingInUpdate_.RequireFound(target, *this, "Update", "moveSpots entry")) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    const glm::vec3 goal = target->position();
    const glm::vec3 position = MoveTowards(transform().position(), goal, speed * dt);
    transform().SetPosition(position);
    if (glm::distance(position, goal) >= kArrived) {
        return;
    }
    if (waitTime <= 0.0f) {
        AdvanceRoute();
        waitTime = startWaitTime;
    }
    waitTime -= dt;
}

void EnemyMovement::AdvanceRoute() {
    if (!changeDirection) {
        ++spot;
        if (spot == static_cast<std::int32_t>(moveSpots.size())) {
            changeDirection = true;
        }
    }
    if (!changeDirection) {
        return;
    }
    if (loop) {
        changeDirection = false;
        spot = 0;
    } else {
        --spot;
        if (spot == 0) {
            changeDirection = false;
        }
    }
}
