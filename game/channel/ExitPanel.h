#pragma once
// ExitPanel: a bare exit panel. Sure quits the app on every platform; Cancel hides the panel.
// It touches no flag, game state or time scale: a panel that also carries the exit-panel
// components lets them clear their flags as it hides.
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class ExitPanel : public engine::Component {
  public:
    void SureClick();
    void CancleClick();
};

void RegisterExitPanel(engine::TypeRegistry& registry);
