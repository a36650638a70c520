#include "game/content/GameSounds.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/AssetLibrary.h"

namespace GameSounds {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

struct Note {
    float hz;  // 0: rest
    float seconds;
};

// Notes played one after the other at one volume and decay.
struct Phrase {
    std::vector<Note> notes;
    float volume;
    float decay;
};

// Phrases one after the other; a sound's voices play together, as long as its first voice.
using Voice = std::vector<Phrase>;

int FramesOf(const Note& note) {
    return static_cast<int>(note.seconds * kFrequency);
}

int FramesOf(const Voice& voice) {
    int frames = 0;
    for (const Phrase& phrase : voice) {
        for (const Note& note : phrase.notes) {
            frames += FramesOf(note);
        }
    }
    return frames;
}

// Appends a note with a short attack and an exponential release, so notes never click.
void Tone(std::vector<float>& out, const Note& note, float volume, float decay) {
    const int n = FramesOf(note);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kFrequency;
        const float attack = std::min(1.0f, t / 0.005f);
        const float release = std::min(1.0f, static_cast<float>(n - i) / (0.01f * kFrequency));
        const float env = attack * release * std::exp(-decay * t);
        const float phase = kTau * note.hz * t;
        // A square-ish tone: the fundamental and two odd harmonics.
        const float wave = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5;
        out.push_back(note.hz > 0 ? volume * env * wave : 0.0f);
    }
}

std::vector<float> Play(const Voice& voice) {
    std::vector<float> wave;
    for (const Phrase& phrase : voice) {
        for (const Note& note : phrase.notes) {
            Tone(wave, note, phrase.volume, phrase.decay);
        }
    }
    return wave;
}

std::vector<std::int16_t> Synthesise(const std::vector<Voice>& voices) {
    std::vector<float> mix = Play(voices.front());
    for (std::size_t v = 1; v < voices.size(); ++v) {
        std::vector<float> wave = Play(voices[v]);
        wave.resize(mix.size(), 0.0f);
        for (std::size_t i = 0; i < mix.size(); ++i) {
            mix[i] += wave[i];
        }
    }
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (float s : mix) {
        samples.push_back(static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32000.0f));
    }
    return samples;
}

std::vector<Voice> Button() {
    return {{{{{1320.0f, 0.06f}}, 0.35f, 40.0f}}};
}

// Louder than the music it plays over: a loss has to be heard.
std::vector<Voice> Death() {
    return {{{{{392.0f, 0.14f}, {330.0f, 0.14f}, {262.0f, 0.14f}, {196.0f, 0.14f}}, 0.75f, 6.0f}}};
}

// A swallow: two quick rising blips, short enough that a run of swallows stays crisp.
std::vector<Voice> Pop() {
    return {{{{{660.0f, 0.035f}}, 0.45f, 30.0f}, {{{990.0f, 0.06f}}, 0.45f, 35.0f}}};
}

std::vector<Voice> Win() {
    return {{{{{523.0f, 0.11f}, {659.0f, 0.11f}, {784.0f, 0.11f}, {1047.0f, 0.11f}}, 0.4f, 5.0f},
             {{{1047.0f, 0.4f}}, 0.4f, 4.0f}}};
}

// Two bars of a bouncy bass line under a melody; the loop's end meets its start in silence
// between notes, so it repeats without a seam.
std::vector<Voice> Music() {
    constexpr float kBeat = 0.25f;
    const Phrase melody{{{659, kBeat},
                         {0, kBeat},
                         {784, kBeat},
                         {659, kBeat},
                         {587, kBeat},
                         {523, kBeat},
                         {587, kBeat},
                         {0, kBeat},
                         {523, kBeat},
                         {0, kBeat},
                         {659, kBeat},
                         {523, kBeat},
                         {494, kBeat},
                         {440, kBeat},
                         {494, kBeat},
                         {0, kBeat}},
                        0.18f,
                        3.0f};
    const Phrase bass{{{131, 2 * kBeat},
                       {196, 2 * kBeat},
                       {175, 2 * kBeat},
                       {196, 2 * kBeat},
                       {110, 2 * kBeat},
                       {165, 2 * kBeat},
                       {147, 2 * kBeat},
                       {196, 2 * kBeat}},
                      0.22f,
                      2.0f};
    return {{melody}, {bass}};
}

std::vector<Voice> Score(std::string_view name) {
    if (name == "button") {
        return Button();
    }
    if (name == "death") {
        return Death();
    }
    if (name == "win") {
        return Win();
    }
    if (name == "music") {
        return Music();
    }
    if (name == "pop") {
        return Pop();
    }
    return {};
}

}  // namespace

std::shared_ptr<engine::AudioClip> Make(std::string_view name) {
    std::vector<Voice> voices = Score(name);
    if (voices.empty()) {
        return nullptr;
    }
    const int frames = FramesOf(voices.front());
    return engine::AudioClip::Deferred(std::string(name), kFrequency, 1, frames,
                                       [voices = std::move(voices)] { return Synthesise(voices); });
}

void Register() {
    for (const char* name : {"button", "death", "win", "music", "pop"}) {
        engine::AssetLibrary<engine::AudioClip>::Add(name, Make(name));
    }
}

}  // namespace GameSounds
