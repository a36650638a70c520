/*
 * Flips the stored sound and music preferences and paints each toggle's button and icon to match.
 * Both toggles share one path: a small Toggle record names the key and widgets, Flip writes the
 * preference, and Show reads it back and draws it. The stored preference is the only state, so the
 * widgets are redrawn from it at creation and after each click.
 */
#include "game/audio_ui/Settings.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"

namespace {
constexpr const char* kSoundKey = "sound";
constexpr const char* kMusicKey = "music";
constexpr int kOn = 1;
}  // namespace

Settings::Toggle Settings::SoundToggle() {
    return {kSoundKey, sound.get(), soundIcon.get(), "speaker"};
}

Settings::Toggle Settings::MusicToggle() {
    return {kMusicKey, music.get(), musicIcon.get(), "note"};
}

void Settings::Awake() {
    Show(SoundToggle());
    Show(MusicToggle());
}

void Settings::ChangeSound() {
    Flip(SoundToggle());
}

void Settings::ChangeMusic() {
    Flip(MusicToggle());
}

void Settings::Flip(const Toggle& toggle) {
    // Any value but 0 counts as on: a missing key reads as 1 and becomes 0, a stored 2 also
    // becomes 0, and 0 becomes 1. The write must precede Show, which reads the preference again.
    engine::PlayerPrefs::SetInt(toggle.key,
                                engine::PlayerPrefs::GetInt(toggle.key, kOn) == 0 ? 1 : 0);
    Show(toggle);
}

void Settings::Show(const Toggle& toggle) {
    const int state = engine::PlayerPrefs::GetInt(toggle.key, kOn);
    ChangeColor(toggle.button, state);
    if (toggle.icon) {
        // Sound at 1 gives "speaker", at 0 "speakerOff".
        toggle.icon->sprite = std::string(toggle.onSprite) + (state != 0 ? "" : "Off");
    }
}

void Settings::ChangeColor(engine::Button* button, int state) {
    if (!button) {
        // Only the colouring is skipped; Show still goes on to the icon.
        engine::Log::Error(Describe() + ": a toggle button is not set");
        return;
    }
    // The button fills in its target graphic in its own Awake, which may not have run yet.
    auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.get());
    // The cast also gives null when the target graphic is not an Image, so that case falls back to
    // the button's own object too.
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
        .Field("soundIcon", &Settings::soundIcon)
        .Field("musicIcon", &Settings::musicIcon)
        .Method("ChangeSound", &Settings::ChangeSound)
        .Method("ChangeMusic", &Settings::ChangeMusic);
}
