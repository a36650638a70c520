#pragma once
// LevelCompleteSp: counts completed levels in the preference "level_MRPL" (missing: 1). Every
// activation of its object adds one, so it belongs on an object shown once per completed level
// (the win panel). At the largest int it stays there.
#include "engine/core/Component.h"

class LevelCompleteSp : public engine::Component {
  public:
    void OnEnable() override;
};
