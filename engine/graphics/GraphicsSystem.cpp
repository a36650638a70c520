#include "engine/graphics/GraphicsSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    const Ref<T> ref(item);
    if (std::ranges::find(list, ref) == list.end()) {
        list.push_back(ref);
    }
}

template <class T>
void RemoveRef(std::vector<Ref<T>>& list, T& item) {
    std::erase(list, Ref<T>(item));
}

}  // namespace

void GraphicsSystem::Add(Animator& animator) { AddOnce(animators_, animator); }
void GraphicsSystem::Remove(Animator& animator) { RemoveRef(animators_, animator); }
void GraphicsSystem::Add(ParticleSystem& particles) { AddOnce(particles_, particles); }
void GraphicsSystem::Remove(ParticleSystem& particles) { RemoveRef(particles_, particles); }

void GraphicsSystem::OnAnimate(World& /*world*/) {
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    std::erase_if(particles_, [](const Ref<ParticleSystem>& p) { return !p; });
    const float dt = Time::deltaTime();
    // Animation events may enable or disable components: walk a copy, skip the ones gone.
    const std::vector<Ref<Animator>> animators = animators_;
    for (const Ref<Animator>& ref : animators) {
        if (Animator* a = ref.get(); a && a->isActiveAndEnabled() && !a->isPendingDestroy()) {
            World::Guard(a->Describe() + " (animation)", [&] { a->Advance(dt); });
        }
    }
    for (const Ref<ParticleSystem>& ref : particles_) {
        if (ParticleSystem* p = ref.get(); p && p->isActiveAndEnabled()) {
            p->Simulate(dt);
        }
    }
}

GraphicsSystem& InstallGraphics(World& world) {
    if (auto* existing = world.GetSystem<GraphicsSystem>()) {
        return *existing;
    }
    return world.AddSystem(std::make_unique<GraphicsSystem>());
}

}  // namespace engine
