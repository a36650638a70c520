#pragma once
// PanelFadeIn: a panel's backdrop (the Image on its object) fades in over `seconds` of real
// time each time the panel is shown, from clear to the colour the scene gave it; what stands on
// the panel shows at once. The moment before the panel covers the track (a loss's shake, the
// last swallow) stays in sight.
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class PanelFadeIn : public engine::Component {
  public:
    float seconds = 0.6f;

    void OnEnable() override;
    void Update() override;

  private:
    void Show(float fraction);

    float alpha_ = -1.0f;  // the backdrop's own alpha; below 0 until first shown
    float shown_ = 0.0f;   // seconds since the panel was shown
};

void RegisterPanelFadeIn(engine::TypeRegistry& registry);
