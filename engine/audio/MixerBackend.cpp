#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AlsaErrorRoute.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

class MixerBackend : public AudioBackend {
  public:
    MixerBackend(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels), voices_(kChannels, 0) {}

    ~MixerBackend() override {
        const AlsaErrorRoute alsaErrors;
        Mix_HaltChannel(-1);
        for (auto& [key, chunk] : chunks_) {
            Mix_FreeChunk(chunk.chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Start(const std::shared_ptr<const AudioClip>& clip,
                const VoiceSettings& settings) override {
        Mix_Chunk* chunk = ChunkFor(clip, settings.pitch);
        if (!chunk) {
            return 0;
        }
        // Channel -1 asks for a free one; when all are busy the result is -1 and Start returns 0,
        // which stands for no voice. A loop count of -1 repeats without end.
        const int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) {
            return 0;
        }
        Mix_Volume(channel, VolumeOf(settings));
        const Voice voice = ++last_;
        voices_[static_cast<std::size_t>(channel)] = voice;
        return voice;
    }

    void Update(Voice voice, const VoiceSettings& settings) override {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            Mix_Volume(channel, VolumeOf(settings));
        }
    }

    // Paused channels still count as playing for Mix_Playing, so their voices can be updated or
    // stopped meanwhile.
    void SetPaused(bool paused) override {
        if (paused) {
            Mix_Pause(-1);
        } else {
            Mix_Resume(-1);
        }
    }

    void Stop(Voice voice) override {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            voices_[static_cast<std::size_t>(channel)] = 0;
        }
    }

  private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;  // keeps the source alive with its conversion
        // Left uninitialised: the conversion fills what the chunk plays, and clearing a minute
        // of music's megabytes first cost as much as converting them.
        std::unique_ptr<Uint8[]> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    // A volume of 0.5 becomes 64, as MIX_MAX_VOLUME is 128.
    static int VolumeOf(const VoiceSettings& s) {
        return static_cast<int>(std::lround(s.volume * MIX_MAX_VOLUME));
    }

    // The channel still playing `voice`, or -1 (a channel is reused once its voice ends).
    int ChannelOf(Voice voice) const {
        for (std::size_t i = 0; i < voices_.size(); ++i) {
            // A channel keeps its voice number after its sound runs out, hence the Mix_Playing
            // check. Unused channels hold 0, which must not match.
            if (voices_[i] == voice && voice != 0 && Mix_Playing(static_cast<int>(i))) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The clip converted to the device's format, as if recorded at frequency x pitch.
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
        const int rate = static_cast<int>(
            std::lround(static_cast<float>(clip->frequency) * std::max(pitch, 0.01f)));
        const std::pair<const AudioClip*, int> key{clip.get(), rate};
        if (auto it = chunks_.find(key); it != chunks_.end()) {
            return it->second.chunk;
        }
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), rate, format_,
                              static_cast<Uint8>(channels_), frequency_) < 0) {
            Log::Error("Audio clip '" + clip->name + "' cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        Converted c;
        c.clip = clip;
        const int length = static_cast<int>(clip->samples().size() * sizeof(std::int16_t));
        c.bytes.reset(new Uint8[static_cast<std::size_t>(length) *
                                static_cast<std::size_t>(std::max(cvt.len_mult, 1))]);
        std::memcpy(c.bytes.get(), clip->samples().data(), static_cast<std::size_t>(length));
        cvt.buf = c.bytes.get();
        cvt.len = length;
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
            Log::Error("Audio clip '" + clip->name + "' cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        c.chunk = Mix_QuickLoad_RAW(c.bytes.get(),
                                    static_cast<Uint32>(cvt.needed ? cvt.len_cvt : length));
        if (!c.chunk) {
            Log::Error("Audio clip '" + clip->name + "' cannot be loaded: " + Mix_GetError());
            return nullptr;
        }
        Mix_Chunk* chunk = c.chunk;
        chunks_.emplace(key, std::move(c));
        return chunk;
    }

    int frequency_;
    Uint16 format_;
    int channels_;
    std::vector<Voice> voices_;  // by channel
    std::map<std::pair<const AudioClip*, int>, Converted> chunks_;
    Voice last_ = 0;
};

// The mix runs at `frequency` and SDL converts it to the device's rate as it plays: a clip made
// at the mix's rate goes in as it is. Converting each clip whole to the device's rate when it
// first played held the browser's first frame up by a sixth of a second for the minute of music
// (and kept 25 MB of it). Buffers of 1024 frames: in the browser the device's buffer (a
// ScriptProcessorNode's, filled on the page's thread between frames, at the device's rate) gets
// that many, 23 ms, which a long frame must not outlast.
bool OpenDevice(int frequency) {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(frequency, MIX_DEFAULT_FORMAT, 2, 1024, nullptr,
                               SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
}

}  // namespace

std::unique_ptr<AudioBackend> MakeMixerAudioBackend(int frequency) {
    const AlsaErrorRoute alsaErrors;
    if (!OpenDevice(frequency)) {
        const std::string first = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Over SDL_AUDIODRIVER too: the driver it names is the one that just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice(frequency)) {
            Log::Notice(LogLevel::Error, "No audio device could be opened (" + first +
                                             "; dummy driver: " + SDL_GetError() + ")");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        // Said by default but not on a quiet console: the game plays on, and nothing a run
        // makes (its frames, screenshots and saves) differs without sound.
        Log::Notice(LogLevel::Info,
                    "Audio device unavailable (" + first + "); playing into the dummy driver");
    }
    Mix_AllocateChannels(kChannels);
    int mixed = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&mixed, &format, &channels);
    return std::make_unique<MixerBackend>(mixed, format, channels);
}

}  // namespace engine
