#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : MakeSilentAudioBackend()) {}

void AudioSystem::Add(AudioSource& source) {
    const Ref<AudioSource> ref(source);
    if (std::ranges::find(sources_, ref) == sources_.end()) {
        sources_.push_back(ref);
    }
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, Ref<AudioSource>(source)); }

void AudioSystem::OnAnimate(World& /*world*/) {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    const float dt = Time::unscaledDeltaTime();
    for (const Ref<AudioSource>& ref : sources_) {
        if (AudioSource* s = ref.get(); s && s->isActiveAndEnabled()) {
            s->Advance(dt);
        }
    }
}

void AudioSystem::OnShutdown(World& /*world*/) {
    // The world tears its objects down after this; their voices go quiet here, not through a
    // backend the sources can no longer reach.
    for (const Ref<AudioSource>& ref : sources_) {
        if (AudioSource* s = ref.get()) {
            s->Stop();
        }
    }
    sources_.clear();
}

AudioSystem& InstallAudio(World& world, std::unique_ptr<AudioBackend> backend) {
    if (auto* existing = world.GetSystem<AudioSystem>()) {
        return *existing;
    }
    return world.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
}

}  // namespace engine
