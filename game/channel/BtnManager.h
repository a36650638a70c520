#pragma once
// qor::BtnManager: click handlers for the privacy-policy and more-games buttons, on every
// channel; the scene binds them.
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class BtnManager : public engine::Component {
  public:
    void BtnPrivacy();
    // Writes "更多精彩" and opens the store's more-games page.
    void OnClickGengDuoJingCai();
};

void RegisterBtnManager(engine::TypeRegistry& registry);

}  // namespace qor
