/*
 * Makes the audio and UI components known to the type registry in one call. Stat and SoundPlayer
 * are described here, and the others through their own register functions.
 */
#include "game/audio_ui/AudioUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio_ui/EventTriggerListener.h"
#include "game/audio_ui/RippleButton.h"
#include "game/audio_ui/Settings.h"
#include "game/audio_ui/SoundManager.h"
#include "game/audio_ui/SoundPlayer.h"
#include "game/audio_ui/Stat.h"
#include "game/audio_ui/UIMainTest.h"

void RegisterAudioUiTypes(engine::TypeRegistry& registry) {
    // The quoted names are plain text, so renaming a member in C++ leaves the name scene files use
    // unchanged.
    registry.Register<Stat>("Stat")
        .Field("currentValue", &Stat::currentValue)
        .Field("lerpSpeed", &Stat::lerpSpeed);
    registry.Register<SoundPlayer>("SoundPlayer")
        .Field("button", &SoundPlayer::button)
        .Field("death", &SoundPlayer::death)
        .Field("win", &SoundPlayer::win)
        .Method("PlaySound", &SoundPlayer::PlaySound);
    RegisterSettings(registry);
    qor::RegisterSoundManager(registry);
    RegisterRippleButton(registry);
    RegisterEventTriggerListener(registry);
    qor::RegisterUIMainTest(registry);
}
