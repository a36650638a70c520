#pragma once
// qor::AdYuans: one native-ad slot of a screen's layout ("ADYuansLarge", "ADYuansMiddle" or
// "ADYuansSmall" under "ADYuansParent"). While the slot is shown the SDK keeps the "load_msg"
// native ad over the slot's own UI rectangle; hiding the slot closes the ad.
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class AdYuans : public engine::Component {
  public:
    // Logs "AdYuansOnEnable" and the rectangle's local x, then asks for the ad in the rectangle.
    // An object without a RectTransform logs an error and asks for nothing.
    void OnEnable() override;
    void OnDisable() override;
};

void RegisterAdYuans(engine::TypeRegistry& registry);

}  // namespace qor
