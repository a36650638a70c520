#pragma once
// EnemyDown: the fall trigger inside the hole. An "Enemy" touching it is swallowed: its object
// is deactivated (not destroyed; it stays in the hole's set) and the power bar gains 2. Nothing
// is swallowed under the lose panel (LevelHost::Lost).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/SceneRef.h"

class PowerHole;

class EnemyDown : public engine::Component {
  public:
    SceneRef<PowerHole> PowerBar{"PowerBar"};

    void OnTriggerEnter(engine::GameObject& other) override;
};
