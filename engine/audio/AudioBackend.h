#pragma once
// AudioBackend: where voices are heard. The AudioSource keeps every piece of playback state
// (what plays, from when, looping, volume, pitch) on its own clock; a backend only mirrors it
// to a device, so the silent backend used headless gives exactly the state a real one gives.
//
// Backends: MakeSilentAudioBackend() here; MakeMixerAudioBackend() in MixerBackend.h (SDL2_mixer,
// linked only by executables that want sound).
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate, 0..3
    bool loop = false;
};

class AudioBackend {
  public:
    using Voice = std::uint64_t;  // 0: none

    virtual ~AudioBackend() = default;
    // Starts the clip from its beginning; 0 when it cannot be heard (no free channel).
    virtual Voice Start(const std::shared_ptr<const AudioClip>& clip,
                        const VoiceSettings& settings) = 0;
    // Applies a new volume (and loop flag) to a voice; a voice that ended is ignored.
    virtual void Update(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    // Holds every voice where it is (true) or lets them go on (false). A backend with no device
    // has nothing to hold.
    virtual void SetPaused(bool /*paused*/) {}
};

std::unique_ptr<AudioBackend> MakeSilentAudioBackend();

}  // namespace engine
