/*
 * Moves an enemy along its spots by stepping a Patrol value. Update takes a copy of the current
 * state with Now, lets Walk advance it, then writes every part back. Walk and AdvanceRoute change
 * only the Patrol they are given, so stepping another copy leaves the enemy where it is.
 */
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

engine::Ref<engine::Transform> EnemyMovement::Target(std::int32_t at) const {
    return at >= 0 && at < static_cast<std::int32_t>(moveSpots.size())
               ? moveSpots[static_cast<std::size_t>(at)]
               : engine::Ref<engine::Transform>();
}

EnemyMovement::Patrol EnemyMovement::Now() const {
    return {transform().position(), spot, changeDirection, waitTime};
}

void EnemyMovement::Update() {
    if (moveSpots.empty() || LevelHost::Lost()) {
        return;
    }
    if (!missingInUpdate_.RequireFound(Target(spot), *this, "Update", "moveSpots entry")) {
        return;
    }
    Patrol patrol = Now();
    Walk(patrol, engine::Time::deltaTime());
    transform().SetPosition(patrol.position);
    spot = patrol.spot;
    changeDirection = patrol.changeDirection;
    waitTime = patrol.waitTime;
}

bool EnemyMovement::Walk(Patrol& patrol, float dt) const {
    const engine::Ref<engine::Transform> target = Target(patrol.spot);
    if (!target) {
        return false;
    }
    const glm::vec3 goal = target->position();
    patrol.position = MoveTowards(patrol.position, goal, speed * dt);
    if (glm::distance(patrol.position, goal) >= kArrived) {
        return true;
    }
    // The refill comes before the subtraction, so the frame that picks the next spot already
    // spends part of its wait: with startWaitTime 1 and dt 0.1, 0.9 is left.
    if (patrol.waitTime <= 0.0f) {
        AdvanceRoute(patrol);
        patrol.waitTime = startWaitTime;
    }
    patrol.waitTime -= dt;
    return true;
}

// With three spots and no loop, index 2 steps to 3, turns and drops back to 2, then goes to 1 and
// 0, where the direction clears. With one spot, 0 becomes 1 and returns to 0 within one call.
void EnemyMovement::AdvanceRoute(Patrol& patrol) const {
    std::int32_t& at = patrol.spot;
    bool& back = patrol.changeDirection;
    if (!back) {
        ++at;
        if (at == static_cast<std::int32_t>(moveSpots.size())) {
            back = true;
        }
    }
    if (!back) {
        return;
    }
    if (loop) {
        back = false;
        at = 0;
    } else {
        --at;
        if (at == 0) {
            back = false;
        }
    }
}
