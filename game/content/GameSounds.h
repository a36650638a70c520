#pragma once
// GameSounds: the game's sound clips, synthesised at start-up and registered as audio clips
// under the names the level scenes use: "button" (a short click), "death" (a falling buzz),
// "win" (a rising arpeggio), "music" (a seamless loop for the level's audio source) and "pop"
// (a swallow).
//
// Synthesis is deterministic: the same clips, sample for sample, on every run.
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace GameSounds {

constexpr int kFrequency = 22050;

// Registers the five clips (replacing clips of those names).
void Register();
// One clip by name, made afresh; nullptr for a name that is none of the five.
std::shared_ptr<engine::AudioClip> Make(std::string_view name);

}  // namespace GameSounds
