#pragma once
// GameSounds: the game's sound clips, registered as audio clips under the names the level scenes
// use: "button" (a short click), "death" (a falling buzz), "win" (a rising arpeggio), "music"
// (a minute-long tune in parts, five voices, looping without a seam, for the level's audio
// source) and "pop" (a swallow). Each is synthesised the
// first time its samples are asked for (AudioClip::Deferred): its length is known from its notes
// alone.
//
// Synthesis is deterministic: the same clips, sample for sample, on every run.
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace GameSounds {

constexpr int kFrequency = 22050;

// Registers the five clips (replacing clips of those names).
void Register();
// One clip by name, afresh (its samples not made yet); nullptr for a name that is none of the
// five.
std::shared_ptr<engine::AudioClip> Make(std::string_view name);

}  // namespace GameSounds
