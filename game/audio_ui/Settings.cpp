/*
 * Flips two stored integer preferences and mirrors each in the colour of a button. Awake paints
 * both buttons from storage; a click goes through Toggle, which writes the new value, reads it
 * back and passes it to ChangeColor, so the colour follows what is stored. The component caches
 * neither state.
 */
#include "game/audio_ui/Settings.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"

namespace {
// SoundPlayer.cpp spells out the same two keys and the default of 1, so a change to a key or to
// kOn has to be made there too.
constexpr const char* kSoundKey = "sound";
constexpr const char* kMusicKey = "music";
constexpr int kOn = 1;
}  // namespace

void Settings::Awake() {
    ChangeColor(sound.get(), engine::PlayerPrefs::GetInt(kSoundKey, kOn));
    ChangeColor(music.get(), engine::PlayerPrefs::GetInt(kMusicKey, kOn));
}

void Settings::ChangeSound() {
    Toggle(kSoundKey, sound.get());
}

void Settings::ChangeMusic() {
    Toggle(kMusicKey, music.get());
}

void Settings::Toggle(const char* key, engine::Button* button) {
    // Any value but 0 flips to 0: a missing key reads as 1 and becomes 0, a stored 2 also becomes
    // 0, and the next click gives 1.
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, kOn) == 0 ? 1 : 0);
    ChangeColor(button, engine::PlayerPrefs::GetInt(key, kOn));
}

void Settings::ChangeColor(engine::Button* button, int state) {
    if (!button) {
        engine::Log::Error(Describe() + ": a toggle button is not set");
        return;
    }
    // The button fills in its target graphic in its own Awake, which may not have run yet.
    auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.get());
    if (!image) {
        image = button->GetComponent<engine::Image>();
    }
    if (!image) {
        engine::Log::Error(Describe() + ": button '" + button->gameObject().Path() +
                           "' draws no image");
        return;
    }
    image->color = state != 0 ? Active : inactive;
}

void RegisterSettings(engine::TypeRegistry& registry) {
    registry.Register<Settings>("Settings")
        .Field("inactive", &Settings::inactive)
        .Field("Active", &Settings::Active)
        .Field("sound", &Settings::sound)
        .Field("music", &Settings::music)
        .Method("ChangeSound", &Settings::ChangeSound)
        .Method("ChangeMusic", &Settings::ChangeMusic);
}
