/*
 * Makes clips from samples, from WAV bytes in memory or on disk, or from a function run later.
 * LoadWav reads a file whole and gives its bytes to FromWav, which walks the chunks, turns the
 * data into 16-bit samples and passes them to Create; Create and Deferred share one check of rate
 * and channel count. A refusal is logged and comes back as a null pointer, so callers test the
 * result. AddAudioClipFolder does this for a folder and registers what loads.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace engine {
namespace {

constexpr int kMaxFrequency = 384000;
constexpr int kMaxChannels = 8;
// 64 MiB, the limit LoadWav gives the file read; FromWav sets none of its own.
constexpr std::uintmax_t kMaxWavBytes = 64u << 20;

// Little-endian, put together byte by byte, so alignment and the host's byte order do not matter.
// The caller makes sure that at + 4 bytes exist. Each byte is widened before its shift, since a
// high byte of 0x80 or more would not fit a signed int.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::shared_ptr<AudioClip> Refuse(std::string_view source, const std::string& why) {
    Log::Notice(LogLevel::Error, "Audio clip '" + std::string(source) + "' cannot be read: " + why);
    return nullptr;
}

bool ValidFormat(const std::string& name, int frequency, int channels, bool wholeFrames) {
    if (frequency <= 0 || frequency > kMaxFrequency || channels <= 0 || channels > kMaxChannels ||
        !wholeFrames) {
        Log::Error("Audio clip '" + name + "' needs a frequency of 1.." +
                   std::to_string(kMaxFrequency) + ", 1.." + std::to_string(kMaxChannels) +
                   " channels and whole frames of samples");
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                             std::vector<std::int16_t> samples) {
    // The arguments are evaluated before ValidFormat runs, so channels > 0 must come first to keep
    // the remainder from dividing by zero. Five samples in 2 channels are refused; no samples at
    // all make a valid clip of 0 frames.
    if (!ValidFormat(name, frequency, channels,
                     channels > 0 && samples.size() % static_cast<std::size_t>(channels) == 0)) {
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = frequency;
    clip->channels = channels;
    clip->frames_ = static_cast<int>(samples.size() / static_cast<std::size_t>(channels));
    clip->samples_ = std::move(samples);
    return clip;
}

// Does not call `make`: length() works from `frames` at once, and the promised count is checked
// only when samples() runs the function.
std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int frequency, int channels,
                                               int frames,
                                               std::function<std::vector<std::int16_t>()> make) {
    if (!ValidFormat(name, frequency, channels, frames >= 0)) {
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = frequency;
    clip->channels = channels;
    clip->frames_ = frames;
    clip->make_ = std::move(make);
    return clip;
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (make_) {
        // Emptying make_ before the call makes the function run once and frees what it captured
        // afterwards. This writes to a const clip without a lock, so the first call must not
        // overlap another on a second thread.
        samples_ = std::exchange(make_, nullptr)();
        const std::size_t expected =
            static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels);
        if (samples_.size() != expected) {
            Log::Error("Audio clip '" + name + "' was made with " +
                       std::to_string(samples_.size()) + " samples instead of " +
                       std::to_string(expected) + "; it stays silent");
            // Silence of the promised size keeps frames() * channels true for whoever reads the
            // samples.
            samples_.assign(expected, 0);
        }
    }
    return samples_;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> b, std::string name,
                                              std::string_view source) {
    if (b.size() < 12 || std::string_view(reinterpret_cast<const char*>(b.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(b.data()) + 8, 4) != "WAVE") {
        return Refuse(source, "not a RIFF/WAVE file");
    }
    int format = 0, channels = 0, frequency = 0, bits = 0;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    // Eight bytes must remain for a chunk's id and size; a shorter tail is ignored. Decoding waits
    // until the walk is over, so the data chunk may come before the format chunk, and of repeated
    // chunks the last counts.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id(reinterpret_cast<const char*>(b.data()) + at, 4);
        const std::uint32_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // Compared with what is left, because body + size could wrap where size_t has 32 bits. The
        // loop condition keeps body within b.size(), so the subtraction cannot wrap either.
        if (size > b.size() - body) {
            return Refuse(source, "chunk '" + std::string(id) + "' runs past the end of the file");
        }
        if (id == "fmt ") {
            if (size < 16) {
                return Refuse(source, "format chunk too short");
            }
            format = U16(b, body);
            channels = U16(b, body + 2);
            // Held to one past the limit so that the value fits an int and ValidFormat still
            // refuses it: 4000000000 becomes 384001, not a negative number.
            frequency =
                static_cast<int>(std::min<std::uint32_t>(U32(b, body + 4), kMaxFrequency + 1));
            bits = U16(b, body + 14);
            if (format == 0xFFFE && size >= 26) {
                format = U16(b, body + 24);  // the sub-format of an extensible header
            }
        } else if (id == "data") {
            data = b.subspan(body, size);
            haveData = true;
        }
        // A chunk of 5 bytes at 12 has its body at 20, and the next one starts at 26.
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    if (format == 0) {
        return Refuse(source, "no format chunk");
    }
    if (format != 1 || (bits != 8 && bits != 16)) {
        return Refuse(source, "only 8- and 16-bit PCM is supported (format " +
                                  std::to_string(format) + ", " + std::to_string(bits) + " bits)");
    }
    if (!haveData) {
        return Refuse(source, "no data chunk");
    }
    const std::size_t bytesPerSample = static_cast<std::size_t>(bits / 8);
    // The division drops an odd last byte of 16-bit data: 7 bytes give 3 samples.
    std::vector<std::int16_t> samples(data.size() / bytesPerSample);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        samples[i] = bits == 8 ? static_cast<std::int16_t>((data[i] - 128) << 8)
                               : static_cast<std::int16_t>(U16(data, i * 2));
    }
    // Cuts an unfinished last frame, which Create would refuse: 7 stereo samples become 6. A count
    // of 0 skips the remainder and is left for Create to refuse.
    if (channels > 0) {
        samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    }
    auto clip = Create(std::move(name), frequency, channels, std::move(samples));
    return clip ? clip : Refuse(source, "bad frequency or channel count");
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    const FileRead file = RegularFile::Read(path, kMaxWavBytes);
    if (!file.ok()) {
        return Refuse(path, file.error);
    }
    const std::vector<std::uint8_t> bytes(file.bytes.begin(), file.bytes.end());
    // The stem becomes the clip's name, "sounds/hit.wav" giving "hit", while error lines carry the
    // whole path.
    return FromWav(bytes, std::filesystem::path(path).stem().string(), path);
}

int AddAudioClipFolder(const std::string& folder) {
    std::error_code ec;
    int loaded = 0;
    // A folder that cannot be opened gives an end iterator, so the loop is skipped and `ec` is
    // reported below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".wav") {
            continue;
        }
        if (auto clip = AudioClip::LoadWav(entry.path().string())) {
            AssetLibrary<AudioClip>::Add(clip->name, clip);
            ++loaded;
        }
    }
    if (ec) {
        Log::Notice(LogLevel::Error,
                    "Sound folder '" + folder + "' cannot be read: " + ec.message());
    }
    return loaded;
}

}  // namespace engine
