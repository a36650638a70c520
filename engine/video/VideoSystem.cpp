/*
 * Advances the players that joined through OnEnable and have not left through OnDisable, once per
 * animate phase.
 */
#include "engine/video/VideoSystem.h"

#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void VideoSystem::Add(VideoPlayer& player) {
    players_.Add(player);
}
void VideoSystem::Remove(VideoPlayer& player) {
    players_.Remove(player);
}

void VideoSystem::OnAnimate(World& /*world*/) {
    const float dt = Time::unscaledDeltaTime();
    for (const Ref<VideoPlayer>& ref : players_.Live()) {
        // Checked per player because a listener run by an earlier one may have disabled or
        // destroyed this one.
        if (VideoPlayer* p = ref.get(); p && p->isActiveAndEnabled()) {
            World::Guard(p->Describe() + " (video)", [&] { p->Advance(dt); });
        }
    }
}

VideoSystem& InstallVideo(World& world) {
    if (auto* existing = world.GetSystem<VideoSystem>()) {
        return *existing;
    }
    return world.AddSystem(std::make_unique<VideoSystem>());
}

}  // namespace engine
