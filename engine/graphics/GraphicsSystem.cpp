/*
 * Steps animation once a frame. Components register through the Add and Remove overloads, and
 * OnAnimate advances the animators first, then the particle systems, both by the same delta time.
 */
#include "engine/graphics/GraphicsSystem.h"

#include "engine/core/Time.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"

namespace engine {

void GraphicsSystem::Add(Animator& animator) {
    animators_.Add(animator);
}
void GraphicsSystem::Remove(Animator& animator) {
    animators_.Remove(animator);
}
void GraphicsSystem::Add(ParticleSystem& particles) {
    particles_.Add(particles);
}
void GraphicsSystem::Remove(ParticleSystem& particles) {
    particles_.Remove(particles);
}

void GraphicsSystem::OnAnimate(World& /*world*/) {
    const float dt = Time::deltaTime();
    // Animation events may enable, disable or destroy components: skip the ones gone.
    for (const Ref<Animator>& ref : animators_.Live()) {
        if (Animator* a = ref.get(); a && a->isActiveAndEnabled() && !a->isPendingDestroy()) {
            World::Guard(a->Describe() + " (animation)", [&] { a->Advance(dt); });
        }
    }
    // Particles come after the animators, so a system that an animation event disables is already
    // skipped in this frame.
    for (const Ref<ParticleSystem>& ref : particles_.Live()) {
        if (ParticleSystem* p = ref.get(); p && p->isActiveAndEnabled()) {
            p->Simulate(dt);
        }
    }
}

// Looks for an existing system first, so repeated calls never add a second one that would advance
// everything twice.
GraphicsSystem& InstallGraphics(World& world) {
    if (auto* existing = world.GetSystem<GraphicsSystem>()) {
        return *existing;
    }
    return world.AddSystem(std::make_unique<GraphicsSystem>());
}

}  // namespace engine
