#pragma once
// AtractEnemy: a stand-alone attractor. Anything entering its trigger turns the pull on for
// good; every "Enemy" that entered is pulled horizontally (keeping its own height) towards the
// attractor at `speed`, and is never released. Layers are left alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AtractEnemy : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> listOfEnemies;
    float speed = 0.0f;
    bool enemyMove = false;

    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
};
