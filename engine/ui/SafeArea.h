#pragma once
// SafeArea: puts its object's rectangle over the part of the screen that the safe insets leave
// (Screen::safeInsets: a notched phone's cut-out, rounded corners and home indicator), so the
// widgets laid out inside it keep clear of them while a backdrop beside it still covers the
// whole screen. It sets the rectangle's anchors against its parent's rectangle (offsets 0) when
// enabled and every frame after, so a window resized or a phone turned moves it along.
#include "engine/core/Component.h"

namespace engine {

class SafeArea : public Component {
  public:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

  private:
    void Fit();
};

}  // namespace engine
