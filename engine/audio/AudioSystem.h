#pragma once
// AudioSystem: owns the audio backend and moves every enabled AudioSource's clock on by the
// frame's unscaled time in the animate phase. Without it sources keep their state but their
// clips never end. While the game has no focus (Application::isFocused) the sound pauses: the
// backend holds its voices and the sources' clocks stand still; both go on when it returns.
//
//     InstallAudio(world);                              // silent (headless, tests)
//     InstallAudio(world, MakeMixerAudioBackend(22050));  // heard (the game with sound)
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/ComponentList.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

class AudioSystem : public WorldSystem {
  public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    void OnAnimate(World& world) override;
    void OnShutdown(World& world) override;

    AudioBackend& backend() { return *backend_; }
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

  private:
    std::unique_ptr<AudioBackend> backend_;
    ComponentList<AudioSource> sources_;
    int focusListener_ = 0;
};

// Installs the system once per world with `backend` (silent when null); a later call returns
// the installed system unchanged.
AudioSystem& InstallAudio(World& world, std::unique_ptr<AudioBackend> backend = nullptr);

}  // namespace engine
