#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSystem::Add(AudioSource& source) {
    sources_.Add(source);
}
void AudioSystem::Remove(AudioSource& source) {
    sources_.Remove(source);
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : MakeSilentAudioBackend()),
      focusListener_(
          Application::AddFocusListener([this](bool focused) { backend_->SetPaused(!focused); })) {
    if (!Application::isFocused()) {
        backend_->SetPaused(true);
    }
}

AudioSystem::~AudioSystem() {
    Application::RemoveFocusListener(focusListener_);
}

void AudioSystem::OnAnimate(World& /*world*/) {
    if (!Application::isFocused()) {
        return;  // paused: the device holds the voices, so the clocks wait with them
    }
    const float dt = Time::unscaledDeltaTime();
    for (const Ref<AudioSource>& ref : sources_.Live()) {
        if (AudioSource* s = ref.get(); s && s->isActiveAndEnabled()) {
            s->Advance(dt);
        }
    }
}

void AudioSystem::OnShutdown(World& /*world*/) {
    // The world tears its objects down after this; their voices go quiet here, not through a
    // backend the sources can no longer reach.
    for (const Ref<AudioSource>& ref : sources_.Live()) {
        if (AudioSource* s = ref.get()) {
            s->Stop();
        }
    }
    sources_.Clear();
}

AudioSystem& InstallAudio(World& world, std::unique_ptr<AudioBackend> backend) {
    if (auto* existing = world.GetSystem<AudioSystem>()) {
        return *existing;
    }
    return world.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
}

}  // namespace engine
