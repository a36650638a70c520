#pragma once
// HitFlash: makes the moment of a hit readable: what was hit and what hit it flash white,
// `flashes` times over `seconds` of real time (so a frozen game still shows it), then wear
// their own colours again. It only shows: nothing of the hit's rules or timing waits on it.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"

class HitFlash : public engine::Component {
  public:
    float seconds = 0.6f;
    int flashes = 3;

    // Flashes the renderers of these objects and of everything under them.
    void Flash(std::initializer_list<engine::GameObject*> objects);
    void Update() override;
    bool flashing() const { return !lit_.empty(); }

  private:
    struct Lit {
        engine::Ref<engine::MeshRenderer> renderer;
        engine::Color own;
    };
    void Add(engine::GameObject& object);
    void End();

    std::vector<Lit> lit_;
    float age_ = 0.0f;
};
