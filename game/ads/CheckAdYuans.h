#pragma once
// CheckAdYuans: a screen that shows the "load_msg" native ad in one slot of the scene's
// "ADYuansParent" (its children "ADYuansLarge", "ADYuansMiddle", "ADYuansSmall", each carrying a
// qor::AdYuans). Activation hides all slots and shows the one of adYuansSize (Null: none);
// deactivation hides all slots, even one another screen showed since.
//
// Every hide closes "load_msg" once more after the slots went away, so each show closes the
// placement before it opens again. A missing container skips the hiding (the close still
// happens); a missing slot is passed over in the hiding, and a show whose container or slot is
// missing logs an error and activates nothing.
#include <string>

#include "engine/core/Component.h"
#include "game/ads/ADYuansSize.h"

namespace engine {
class TypeRegistry;
}

class CheckAdYuans : public engine::Component {
  public:
    qor::ADYuansSize adYuansSize = qor::ADYuansSize::Null;

    void OnEnable() override;
    void OnDisable() override;

    // Logs "HideAll", hides the three slots, closes "load_msg".
    void HideAll();
    // HideAll, then shows the slot of that name.
    void ShowOne(const std::string& showOneName);
    // The same pair without an instance, logging "HideAllYuans".
    static void HideAllYuans();
    static void ShowOneStatic(const std::string& showOneName);
};

void RegisterCheckAdYuans(engine::TypeRegistry& registry);
