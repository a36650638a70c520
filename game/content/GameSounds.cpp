#include "game/content/GameSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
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

// How a note sounds: a square-ish lead, a warm bass, a soft pluck, a kick drum (a falling
// thump) or a noise burst (a hi-hat or, decaying slower, a snare).
enum class Timbre { Square, Warm, Pluck, Kick, Noise };

// Notes played one after the other at one volume and decay.
struct Phrase {
    std::vector<Note> notes;
    float volume;
    float decay;
    Timbre timbre = Timbre::Square;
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

// The fundamental's sine and cosine from one sample to the next: a rotation by the angle of one
// sample's step, in place of a sine and a cosine for each of the millions of samples of a minute
// of music (made when it first plays, before the level's first picture). Doubles keep the
// rotation on its circle over a note's seconds.
class Oscillator {
  public:
    explicit Oscillator(float hz)
        : stepSin_(std::sin(static_cast<double>(kTau) * hz / kFrequency)),
          stepCos_(std::cos(static_cast<double>(kTau) * hz / kFrequency)) {}
    float sin() const { return static_cast<float>(sin_); }
    float cos() const { return static_cast<float>(cos_); }
    void Step() {
        const double sin = sin_ * stepCos_ + cos_ * stepSin_;
        cos_ = cos_ * stepCos_ - sin_ * stepSin_;
        sin_ = sin;
    }

  private:
    double stepSin_;
    double stepCos_;
    double sin_ = 0.0;
    double cos_ = 1.0;
};

// One sample of a timbre, t seconds into its note, from its fundamental's oscillator; `noise`
// steps a fixed generator, so every run makes the same samples.
float Wave(Timbre timbre, const Oscillator& fundamental, float t, std::uint32_t& noise) {
    // Harmonics from the fundamental's sine and cosine (multiple-angle formulas).
    const float sin1 = fundamental.sin();
    const float sq = sin1 * sin1;
    switch (timbre) {
        case Timbre::Square: {  // the fundamental and two odd harmonics
            const float sin3 = sin1 * (3.0f - 4.0f * sq);
            const float sin5 = sin1 * (5.0f - 20.0f * sq + 16.0f * sq * sq);
            return sin1 + sin3 / 3 + sin5 / 5;
        }
        case Timbre::Warm:
            return sin1 + 0.4f * 2.0f * sin1 * fundamental.cos();
        case Timbre::Pluck: {
            const float sin2 = 2.0f * sin1 * fundamental.cos();
            const float sin4 = 2.0f * sin2 * (1.0f - 2.0f * sq);
            return sin1 + 0.3f * sin2 + 0.1f * sin4;
        }
        case Timbre::Kick:  // from 150 Hz down to 50 Hz within a few hundredths of a second
            return std::sin(kTau * (50.0f * t + (100.0f / 30.0f) * (1.0f - std::exp(-30.0f * t))));
        case Timbre::Noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

// Adds a note, with a short attack and an exponential release so that notes never click, into
// `out` (the samples from the note's start on; what lies past its end is cut).
void Tone(std::span<float> out, const Note& note, const Phrase& phrase, std::uint32_t& noise) {
    const int n = std::min(FramesOf(note), static_cast<int>(out.size()));
    if (note.hz <= 0) {
        return;
    }
    const int whole = FramesOf(note);
    // The decay exp(-decay t), stepped from one sample to the next.
    const float step = std::exp(-phrase.decay / kFrequency);
    float decay = 1.0f;
    Oscillator fundamental(note.hz);
    for (int i = 0; i < n; ++i, decay *= step, fundamental.Step()) {
        const float t = static_cast<float>(i) / kFrequency;
        const float attack = std::min(1.0f, t / 0.005f);
        const float release = std::min(1.0f, static_cast<float>(whole - i) / (0.01f * kFrequency));
        out[static_cast<std::size_t>(i)] +=
            phrase.volume * attack * release * decay * Wave(phrase.timbre, fundamental, t, noise);
    }
}

// Adds a voice into the mix, as far as the mix reaches.
void Play(std::span<float> mix, const Voice& voice) {
    std::uint32_t noise = 12345u;
    std::size_t at = 0;
    for (const Phrase& phrase : voice) {
        for (const Note& note : phrase.notes) {
            if (at >= mix.size()) {
                return;
            }
            Tone(mix.subspan(at), note, phrase, noise);
            at += static_cast<std::size_t>(FramesOf(note));
        }
    }
}

// The voices mixed in one buffer as long as the first voice, each added in place: a minute of
// music is millions of samples, made when it first plays.
std::vector<std::int16_t> Synthesise(const std::vector<Voice>& voices) {
    std::vector<float> mix(static_cast<std::size_t>(FramesOf(voices.front())), 0.0f);
    for (const Voice& voice : voices) {
        Play(mix, voice);
    }
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 32000.0f);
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

// The level music: a minute of a cheerful tune at 120 beats a minute, in 32 bars of four beats:
// an intro of four bars (bass, plucked chords and drums), a verse of eight with the melody, a
// chorus of eight (the melody higher, a snare on the back beats), a quieter bridge of four and
// the chorus again. Five voices: the melody, the bass, the plucked chords, the kick drum and the
// hi-hat with the snare. The last bar rests on the chord the first begins with, and every voice
// ends in a note's release, so the loop meets its start without a seam.
namespace music {

constexpr float kEighth = 0.25f;
// Under the cues: a loss heard over the music stands well out of it.
constexpr float kLevel = 0.65f;

float Hz(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

struct Chord {
    int bass;                 // the bass's root (MIDI note)
    std::array<int, 4> tone;  // the chord's notes upwards, the root again on top
};

constexpr Chord kC{48, {60, 64, 67, 72}};
constexpr Chord kAm{45, {57, 60, 64, 69}};
constexpr Chord kF{41, {53, 57, 60, 65}};
constexpr Chord kG{43, {55, 59, 62, 67}};
constexpr Chord kEm{40, {52, 55, 59, 64}};
constexpr Chord kDm{38, {50, 53, 57, 62}};

enum class Part { Intro, Verse, Chorus, Bridge };

struct Bar {
    Chord chord;
    Part part;
    int index;  // the bar's place in its part
};

std::vector<Bar> Form() {
    std::vector<Bar> bars;
    const auto add = [&bars](Part part, std::initializer_list<Chord> chords) {
        int i = 0;
        for (const Chord& c : chords) {
            bars.push_back({c, part, i++});
        }
    };
    add(Part::Intro, {kC, kAm, kF, kG});
    add(Part::Verse, {kC, kAm, kF, kG, kC, kAm, kF, kG});
    add(Part::Chorus, {kF, kG, kEm, kAm, kF, kG, kC, kC});
    add(Part::Bridge, {kAm, kF, kDm, kG});
    add(Part::Chorus, {kF, kG, kEm, kAm, kF, kG, kC, kC});
    return bars;
}

// A step of a pattern: the chord's note number `tone` (-1: a rest), an octave up or down, held
// for `eighths`; each bar's steps fill its eight eighths.
struct Step {
    int tone;
    int eighths;
    int octave = 0;
};

std::vector<Note> Notes(const Chord& chord, const std::vector<Step>& steps, int shift) {
    std::vector<Note> notes;
    for (const Step& s : steps) {
        const float hz =
            s.tone < 0 ? 0.0f
                       : Hz(chord.tone[static_cast<std::size_t>(s.tone)] + shift + 12 * s.octave);
        notes.push_back({hz, kEighth * static_cast<float>(s.eighths)});
    }
    return notes;
}

std::vector<Step> Melody(const Bar& bar) {
    switch (bar.part) {
        case Part::Intro:
            return {{-1, 8}};
        case Part::Verse:
            if (bar.index == 7) {
                return {{1, 2}, {0, 2}, {-1, 4}};
            }
            return bar.index % 2 == 0 ? std::vector<Step>{{0, 2}, {1, 1}, {2, 1}, {3, 2}, {2, 2}}
                                      : std::vector<Step>{{2, 1}, {1, 1}, {0, 2}, {-1, 2}, {1, 2}};
        case Part::Chorus:
            if (bar.index == 7) {
                return {{3, 4}, {-1, 4}};
            }
            return bar.index % 2 == 0 ? std::vector<Step>{{2, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 2}}
                                      : std::vector<Step>{{1, 3}, {2, 1}, {3, 1}, {2, 1}, {1, 2}};
        case Part::Bridge:
            return {{2, 4}, {1, 3}, {-1, 1}};
    }
    return {{-1, 8}};
}

std::vector<Step> Bass(const Bar& bar) {
    if (bar.part == Part::Bridge) {
        return {{0, 4}, {0, 4}};
    }
    return {{0, 2}, {0, 1, 1}, {0, 1}, {2, 2}, {0, 2, 1}};
}

std::vector<Step> Chords(const Bar&) {
    return {{0, 1}, {1, 1}, {2, 1}, {1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}};
}

// Drums as rhythms: a step `hit` sounds, a rest does not.
std::vector<Note> Rhythm(std::initializer_list<bool> eighths) {
    std::vector<Note> notes;
    for (bool hit : eighths) {
        notes.push_back({hit ? 1.0f : 0.0f, kEighth});
    }
    return notes;
}

}  // namespace music

std::vector<Voice> Music() {
    using namespace music;
    Voice melody;
    Voice bass;
    Voice chords;
    Voice kick;
    Voice hats;  // and the snare
    for (const Bar& bar : Form()) {
        // The melody a chord's note above its chord, the bass's root an octave under its own.
        const bool bridge = bar.part == Part::Bridge;
        const float lead = kLevel * (bar.part == Part::Chorus ? 0.13f : bridge ? 0.06f : 0.11f);
        melody.push_back({Notes(bar.chord, Melody(bar), 12), lead, 2.5f});
        std::vector<Note> root = Notes(
            Chord{0, {bar.chord.bass, bar.chord.bass + 4, bar.chord.bass + 7, bar.chord.bass + 12}},
            Bass(bar), 0);
        bass.push_back({std::move(root), kLevel * (bridge ? 0.1f : 0.16f), 2.0f, Timbre::Warm});
        chords.push_back({Notes(bar.chord, Chords(bar), 0), kLevel * (bridge ? 0.05f : 0.07f), 9.0f,
                          Timbre::Pluck});
        const bool chorus = bar.part == Part::Chorus;
        kick.push_back({Rhythm({true, false, false, false, true, false, chorus, false}),
                        kLevel * 0.2f, 14.0f, Timbre::Kick});
        // The hi-hat on every eighth, the snare on the back beats of the chorus, silence in the
        // bridge.
        const std::string_view pattern = bridge ? "........" : chorus ? "hhshhhsh" : "hhhhhhhh";
        for (const char c : pattern) {
            hats.push_back({Rhythm({c != '.'}), kLevel * (c == 's' ? 0.08f : 0.025f),
                            c == 's' ? 14.0f : 45.0f, Timbre::Noise});
        }
    }
    return {melody, bass, chords, kick, hats};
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
