#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <map>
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
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    static int VolumeOf(const VoiceSettings& s) {
        return static_cast<int>(std::lround(s.volume * MIX_MAX_VOLUME));
    }

    // The channel still playing `voice`, or -1 (a channel is reused once its voice ends).
    int ChannelOf(Voice voice) const {
        for (std::size_t i = 0; i < voices_.size(); ++i) {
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
        c.bytes.resize(static_cast<std::size_t>(length) *
                       static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(c.bytes.data(), clip->samples().data(), static_cast<std::size_t>(length));
        cvt.buf = c.bytes.data();
        cvt.len = length;
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
            Log::Error("Audio clip '" + clip->name + "' cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        c.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : length));
        c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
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

bool OpenDevice() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(48000, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

}  // namespace

std::unique_ptr<AudioBackend> MakeMixerAudioBackend() {
    const AlsaErrorRoute alsaErrors;
    if (!OpenDevice()) {
        const std::string first = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Over SDL_AUDIODRIVER too: the driver it names is the one that just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice()) {
            Log::Notice(LogLevel::Error, "No audio device could be opened (" + first +
                                             "; dummy driver: " + SDL_GetError() + ")");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        // Said by default but not on a quiet console: the game plays on, and nothing a run
        // makes (its frames, screenshots, saves and logs) differs without sound.
        Log::Notice(LogLevel::Info,
                    "Audio device unavailable (" + first + "); playing into the dummy driver");
    }
    Mix_AllocateChannels(kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::make_unique<MixerBackend>(frequency, format, channels);
}

}  // namespace engine
