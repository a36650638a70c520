#pragma once
// AudioSource: plays audio clips from its object.
//
// Contract:
// - Play() starts `clip` from its beginning (again, when it already plays); Stop() ends it and
//   every one-shot. PlayOneShot(c) plays `c` once on top of whatever plays, without touching
//   the main clip; several one-shots overlap.
// - Playback runs on the audio clock (unscaled time: pausing the game does not pause sound),
//   advanced by the AudioSystem each frame, `pitch` times as fast. A clip that does not loop
//   ends on its own when its length has played; a looping one wraps.
// - isPlaying() is true while the main clip or any one-shot plays.
// - With playOnAwake the clip plays whenever the object becomes active; disabling the source
//   or deactivating its object stops it.
// - Volume is taken within 0..1 and pitch within 0..3 when they reach the backend.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool playOnAwake = true;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;

    void Play();
    void Stop();
    // `pitchScale` multiplies `pitch` for this shot alone (a cue that rises from one to the next).
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f,
                     float pitchScale = 1.0f);
    bool isPlaying() const { return main_.clip != nullptr || !shots_.empty(); }
    // Seconds into the main clip; 0 when it does not play.
    float time() const { return main_.position; }
    int oneShotCount() const { return static_cast<int>(shots_.size()); }

    // Moves playback on by `seconds` of the audio clock; called by the AudioSystem.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Playing {
        std::shared_ptr<const AudioClip> clip;  // null: nothing
        float position = 0.0f;
        float volumeScale = 1.0f;
        float pitchScale = 1.0f;
        AudioBackend::Voice voice = 0;
    };
    float RateOf(const Playing& p) const;  // within 0..3
    AudioBackend* backend() const;
    VoiceSettings SettingsFor(const Playing& p, bool looping) const;
    void Begin(Playing& p, bool looping);
    void End(Playing& p);

    Playing main_;
    std::vector<Playing> shots_;
};

}  // namespace engine
