#pragma once
// qor::BtnMgr: click handlers for the user-agreement and privacy-policy buttons; the scene
// binds them.
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class BtnMgr : public engine::Component {
  public:
    // Logs "OnClickyhxy", opens the user agreement.
    void OnClickyhxy();
    // Logs "OnClickyszc", opens the privacy policy.
    void OnClickyszc();
};

void RegisterBtnMgr(engine::TypeRegistry& registry);

}  // namespace qor
