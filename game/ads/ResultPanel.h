#pragma once
// qor::ResultPanel: a result screen that keeps the banner away while it is up. Deactivation,
// a scene change included, opens the banner again even if another screen closed it meanwhile.
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class ResultPanel : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

void RegisterResultPanel(engine::TypeRegistry& registry);

}  // namespace qor
