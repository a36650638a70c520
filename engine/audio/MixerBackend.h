#pragma once
// The SDL2_mixer audio backend. It lives in its own library, `engine_audio_sdl`, so that only
// executables that want sound link SDL; headless runs and tests use the silent backend.
//
// Opening tries the configured audio driver, then SDL's "dummy" driver (which plays into
// nothing, on time), and returns nullptr with an error line only when both fail. Pitch is
// applied when a voice starts (by resampling); later pitch changes take effect on the next Play.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Mixes at `frequency` (that of the clips it plays, best; the device's own rate is SDL's to
// reach).
std::unique_ptr<AudioBackend> MakeMixerAudioBackend(int frequency);

}  // namespace engine
