#pragma once
// EnemyMovement: an enemy's patrol over its route's spots, running on the menu, in play, after a
// win and while pulled; a lost level stands still under its lose panel (LevelHost::Lost). It walks
// to the current spot at `speed`; within 0.2 of it (strictly less) it counts down `startWaitTime`
// and then takes the next spot:
// - cycle (`loop`): 0, 1, ..., n-1, then straight back to 0;
// - back and forth: 0, 1, ..., n-1, n-1 again (two waits at the last spot), n-2, ..., 0, 1...
// The countdown only runs at a spot. An empty route does not move; a route with one spot walks
// to it and stays. A missing spot is logged and the enemy stands still.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/SceneRef.h"

class EnemyMovement : public engine::Component {
  public:
    bool loop = false;
    float startWaitTime = 0.0f;
    float speed = 0.0f;
    std::vector<engine::Ref<engine::Transform>> moveSpots;
    float waitTime = 0.0f;
    std::int32_t spot = 0;
    bool changeDirection = false;

    void Start() override;
    void Update() override;

    // Where the patrol stands: what a frame of it moves on. Now() is this enemy's; stepping a
    // copy through Walk foresees where the enemy will be, frame by frame, as Update moves it.
    struct Patrol {
        glm::vec3 position{0.0f};
        std::int32_t spot = 0;
        bool changeDirection = false;
        float waitTime = 0.0f;
    };
    Patrol Now() const;
    // One frame of `dt` seconds of the patrol; false (and nothing moved) when the route has no
    // spot to walk to.
    bool Walk(Patrol& patrol, float dt) const;

  private:
    void AdvanceRoute(Patrol& patrol) const;
    engine::Ref<engine::Transform> Target(std::int32_t spot) const;

    MissingOnce missingInUpdate_;
};
