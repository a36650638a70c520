#pragma once
// HoleSurfaceTexture: dresses the hole in the chosen skin (HoleSkins): the renderer on its
// object (the well's walls) gets the skin's rings texture, whose scrolling flows down into
// the depth, and the `rim` around the opening the skin's colour, lightened so the edge reads
// against the track. Put it on the hole's surface; Apply() again when the choice changes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"

class HoleSurfaceTexture : public engine::Component {
  public:
    engine::Ref<engine::MeshRenderer> rim;  // optional

    void Awake() override { Apply(); }
    void Apply();
};
