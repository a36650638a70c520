#include "game/content/GameSounds.h"

#include <array>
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

// Appends a note with a short attack and an exponential release, so notes never click.
void Tone(std::vector<float>& out, const Note& note, float volume, float decay) {
    const int n = static_cast<int>(note.seconds * kFrequency);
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

std::shared_ptr<engine::AudioClip> ToClip(std::string name, const std::vector<float>& wave) {
    std::vector<std::int16_t> samples;
    samples.reserve(wave.size());
    for (float s : wave) {
        samples.push_back(static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32000.0f));
    }
    return engine::AudioClip::Create(std::move(name), kFrequency, 1, std::move(samples));
}

std::vector<float> Button() {
    std::vector<float> w;
    Tone(w, {1320.0f, 0.06f}, 0.35f, 40.0f);
    return w;
}

// Louder than the music it plays over: a loss has to be heard.
std::vector<float> Death() {
    std::vector<float> w;
    for (float hz : {392.0f, 330.0f, 262.0f, 196.0f}) {
        Tone(w, {hz, 0.14f}, 0.75f, 6.0f);
    }
    return w;
}

// A swallow: two quick rising blips, short enough that a run of swallows stays crisp.
std::vector<float> Pop() {
    std::vector<float> w;
    Tone(w, {660.0f, 0.035f}, 0.45f, 30.0f);
    Tone(w, {990.0f, 0.06f}, 0.45f, 35.0f);
    return w;
}

std::vector<float> Win() {
    std::vector<float> w;
    for (float hz : {523.0f, 659.0f, 784.0f, 1047.0f}) {
        Tone(w, {hz, 0.11f}, 0.4f, 5.0f);
    }
    Tone(w, {1047.0f, 0.4f}, 0.4f, 4.0f);
    return w;
}

// Two bars of a bouncy bass line under a melody; the loop's end meets its start in silence
// between notes, so it repeats without a seam.
std::vector<float> Music() {
    constexpr float kBeat = 0.25f;
    const std::array<Note, 16> melody{{{659, kBeat},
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
                                       {0, kBeat}}};
    const std::array<Note, 8> bass{{{131, 2 * kBeat},
                                    {196, 2 * kBeat},
                                    {175, 2 * kBeat},
                                    {196, 2 * kBeat},
                                    {110, 2 * kBeat},
                                    {165, 2 * kBeat},
                                    {147, 2 * kBeat},
                                    {196, 2 * kBeat}}};
    std::vector<float> top;
    for (const Note& n : melody) {
        Tone(top, n, 0.18f, 3.0f);
    }
    std::vector<float> low;
    for (const Note& n : bass) {
        Tone(low, n, 0.22f, 2.0f);
    }
    low.resize(top.size(), 0.0f);
    for (std::size_t i = 0; i < top.size(); ++i) {
        top[i] += low[i];
    }
    return top;
}

}  // namespace

std::shared_ptr<engine::AudioClip> Make(std::string_view name) {
    if (name == "button") {
        return ToClip("button", Button());
    }
    if (name == "death") {
        return ToClip("death", Death());
    }
    if (name == "win") {
        return ToClip("win", Win());
    }
    if (name == "music") {
        return ToClip("music", Music());
    }
    if (name == "pop") {
        return ToClip("pop", Pop());
    }
    return nullptr;
}

void Register() {
    for (const char* name : {"button", "death", "win", "music", "pop"}) {
        engine::AssetLibrary<engine::AudioClip>::Add(name, Make(name));
    }
}

}  // namespace GameSounds
