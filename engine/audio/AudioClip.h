#pragma once
// AudioClip: a sound as 16-bit PCM samples in memory, interleaved by channel. Made in code from
// samples, read from a WAV file (PCM, 8 or 16 bits, 1 to 8 channels), or deferred: of a known
// length, its samples made by a function the first time they are asked for (a sound synthesised
// in code costs more than the start of a game should, and a headless run never plays one).
//
// Scene files name clips registered with AssetLibrary<AudioClip>::Add (the game registers its
// sound folder at start-up with AddAudioClipFolder).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr const char* kAssetKind = "audio clip";

    std::string name;
    int frequency = 0;  // sample frames per second
    int channels = 0;

    int frames() const { return frames_; }
    float length() const {
        return frequency > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency) : 0.0f;
    }
    // Interleaved by channel, frames() * channels of them; a deferred clip makes them now.
    const std::vector<std::int16_t>& samples() const;

    // nullptr (with an error line) for a frequency or channel count out of range, or samples
    // that are not whole frames.
    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels,
                                             std::vector<std::int16_t> samples);
    // nullptr (with an error line naming `source` and the fault) for anything but a well-formed
    // PCM WAV.
    static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name,
                                              std::string_view source);
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // Refused as Create refuses. Samples that `make` returns of another count than frames *
    // channels are an error line, and the clip stays silent.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int frequency, int channels,
                                               int frames,
                                               std::function<std::vector<std::int16_t>()> make);

  private:
    int frames_ = 0;
    mutable std::vector<std::int16_t> samples_;
    mutable std::function<std::vector<std::int16_t>()> make_;
};

// Registers every "*.wav" file of a folder under its file name without extension; returns how
// many loaded (files that fail are logged and skipped).
int AddAudioClipFolder(const std::string& folder);

}  // namespace engine
