/*
 * Keeps the state of one main clip and its overlapping one-shots and mirrors it to the backend,
 * when there is one. Play and PlayOneShot start an entry through Begin; Advance then moves
 * positions on, ends what has run out and sends the others' settings. An entry with a null clip is
 * empty, and voice 0 means nothing is heard though the clock still runs.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioBackend* AudioSource::backend() const {
    auto* system = world().GetSystem<AudioSystem>();
    return system ? &system->backend() : nullptr;
}

float AudioSource::RateOf(const Playing& p) const {
    const float r = pitch * p.pitchScale;
    // The finite test comes first because clamp would let a NaN through into the position. Pitch 2
    // with scale 2 gives 3; rate 0 holds the clip where it is.
    return std::clamp(std::isfinite(r) ? r : 0.0f, 0.0f, 3.0f);
}

VoiceSettings AudioSource::SettingsFor(const Playing& p, bool looping) const {
    const float v = std::isfinite(volume) ? volume : 0.0f;
    return {std::clamp(v * p.volumeScale, 0.0f, 1.0f), RateOf(p), looping};
}

void AudioSource::Begin(Playing& p, bool looping) {
    p.position = 0.0f;
    if (AudioBackend* b = backend()) {
        p.voice = b->Start(p.clip, SettingsFor(p, looping));
    }
}

void AudioSource::End(Playing& p) {
    if (p.voice != 0) {
        if (AudioBackend* b = backend()) {
            b->Stop(p.voice);
        }
    }
    p = {};
}

void AudioSource::Play() {
    // Ended before the clip is checked, so Play() with no clip still silences the old one.
    End(main_);
    if (!clip) {
        Log::Warning("AudioSource on '" + gameObject().Path() + "' has no clip to play");
        return;
    }
    main_.clip = clip;
    Begin(main_, loop);
}

void AudioSource::Stop() {
    End(main_);
    for (Playing& shot : shots_) {
        End(shot);
    }
    shots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale,
                              float pitchScale) {
    if (!shot) {
        Log::Warning("AudioSource on '" + gameObject().Path() + "': PlayOneShot was given no clip");
        return;
    }
    Playing p;
    p.clip = std::move(shot);
    p.volumeScale = volumeScale;
    p.pitchScale = pitchScale;
    Begin(p, false);
    shots_.push_back(std::move(p));
}

void AudioSource::Advance(float seconds) {
    AudioBackend* b = backend();
    if (main_.clip) {
        const float length = main_.clip->length();
        main_.position += seconds * RateOf(main_);
        if (main_.position >= length) {
            // A 2 s clip that reaches 2.2 goes on at 0.2, and a step longer than the clip wraps
            // too. An empty clip ends even when looping, as fmod by 0 gives NaN.
            if (loop && length > 0.0f) {
                main_.position = std::fmod(main_.position, length);
            } else {
                End(main_);
            }
        }
        if (main_.clip && b) {
            b->Update(main_.voice, SettingsFor(main_, loop));
        }
    }
    for (Playing& shot : shots_) {
        shot.position += seconds * RateOf(shot);
        if (shot.position >= shot.clip->length()) {
            // End only empties the entry; erasing waits until the loop is done, so its iteration
            // stays valid.
            End(shot);
        } else if (b) {
            b->Update(shot.voice, SettingsFor(shot, false));
        }
    }
    std::erase_if(shots_, [](const Playing& p) { return !p.clip; });
}

void AudioSource::OnEnable() {
    if (auto* system = world().GetSystem<AudioSystem>()) {
        system->Add(*this);
    }
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* system = world().GetSystem<AudioSystem>()) {
        system->Remove(*this);
    }
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
