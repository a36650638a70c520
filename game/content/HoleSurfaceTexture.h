#pragma once
// HoleSurfaceTexture: gives the renderer on its object the hole's rings texture (generated once
// and shared), so the hole's scrolling surface visibly moves. Put it on the hole's surface.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"

class HoleSurfaceTexture : public engine::Component {
  public:
    void Awake() override;

    // Dark rings on black, tiling along v: they seem to sink when the offset scrolls.
    static std::shared_ptr<engine::Texture> Rings();
};
