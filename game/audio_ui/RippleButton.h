#pragma once
// RippleButton: the pulse placed on buttons (Play, next level).
#include "game/audio_ui/RippleBase.h"

namespace engine {
class TypeRegistry;
}

class RippleButton : public RippleBase {
  public:
    RippleButton() { activeScale = 1.2f; }
};

void RegisterRippleButton(engine::TypeRegistry& registry);
