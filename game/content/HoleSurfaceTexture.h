#pragma once
// HoleSurfaceTexture: gives the renderer on its object the rings texture of the chosen hole skin
// (HoleSkins), so the hole's scrolling surface visibly moves and wears the player's skin. Put
// it on the hole's surface; Apply() again when the choice changes.
#include "engine/core/Component.h"

class HoleSurfaceTexture : public engine::Component {
  public:
    void Awake() override { Apply(); }
    void Apply();
};
