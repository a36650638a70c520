#pragma once
// DontDstroySp: marks its object to survive scene loads when created. Every created copy
// survives; there is no check for an earlier one.
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class DontDstroySp : public engine::Component {
  public:
    void Awake() override;
};

void RegisterDontDstroySp(engine::TypeRegistry& registry);
