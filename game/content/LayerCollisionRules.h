#pragma once
// LayerCollisionRules: the level's collision matrix, as scene data. On creation every pair of
// layers listed in `ignore` stops colliding (solid contacts and trigger entries alike); all
// other pairs collide. The level scenes use it to let an enemy in the hole's reach (layer 9)
// drop through the track (layer 8) while a free enemy (layer 10) walks on it.
#include <vector>

#include "engine/core/Component.h"

class LayerCollisionRules : public engine::Component {
  public:
    std::vector<std::vector<int>> ignore;  // pairs [a, b] of layers 0..31

    void Awake() override;
};
