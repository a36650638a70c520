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

  private:
    void AdvanceRoute();

    MissingOnce missingInUpdate_;
};
