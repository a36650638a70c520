#pragma once
// qor::DelayShowBtn: a button that pops in late. Every activation shrinks the object to `scale`
// and restores full size (origScale, set to (1, 1, 1) on activation) `delay` seconds later on the
// game clock; a pending pop from an earlier activation is cancelled first.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class DelayShowBtn : public engine::Component {
  public:
    glm::vec3 scale{0.0f};
    glm::vec3 origScale{0.0f};
    float delay = 2.0f;

    void OnEnable() override;
    void ShowObj();
};

void RegisterDelayShowBtn(engine::TypeRegistry& registry);

}  // namespace qor
