#pragma once
// SoundPlayer: the level's music (the clip of the audio source on its own object) and its
// one-shot cues "button", "death" and "win", played over the music on the same source.
//
// Preferences: music plays when "music" (missing: 1) equals exactly 1; cues play unless
// "sound" (missing: 1) is 0. PlaySound("music") restarts or stops the music whatever "sound"
// says. Names are exact and case-sensitive; others play nothing. Without an audio source on the
// object the error is logged and nothing plays.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SoundPlayer : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> button;
    std::shared_ptr<engine::AudioClip> death;
    std::shared_ptr<engine::AudioClip> win;
    engine::Ref<engine::AudioSource> aSource;

    void Start() override;
    void PlaySound(const std::string& name);
};
