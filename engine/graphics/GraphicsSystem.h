#pragma once
// GraphicsSystem: advances animators and particle systems in the frame's animate phase, by the
// frame's scaled time, in the order they were enabled. Components add themselves when enabled
// and leave when disabled; install the system before a scene loads.
//
//     InstallGraphics(world);   // once per world; later calls return the same system
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/World.h"

namespace engine {

class Animator;
class ParticleSystem;

class GraphicsSystem : public WorldSystem {
  public:
    void OnAnimate(World& world) override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(ParticleSystem& particles);
    void Remove(ParticleSystem& particles);

    // The enabled particle systems, for the window to draw.
    const std::vector<Ref<ParticleSystem>>& particleSystems() const { return particles_.items(); }

  private:
    ComponentList<Animator> animators_;
    ComponentList<ParticleSystem> particles_;
};

GraphicsSystem& InstallGraphics(World& world);

}  // namespace engine
