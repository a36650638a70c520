/*
 * Plays a level's music and one-shot cues through one audio source, reading the stored preferences
 * anew on each call. Start finds the source that PlaySound later relies on and begins the music if
 * allowed.
 */
#include "game/audio_ui/SoundPlayer.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/framework/SceneRef.h"

namespace {
// This test is stricter than SoundOn: a stored 2 gives no music but still lets cues play.
bool MusicOn() {
    return engine::PlayerPrefs::GetInt("music", 1) == 1;
}
bool SoundOn() {
    return engine::PlayerPrefs::GetInt("sound", 1) != 0;
}
}  // namespace

void SoundPlayer::Start() {
    aSource = GetComponent<engine::AudioSource>();
    if (!RequireFound(aSource, *this, "Start", "aSource (an AudioSource on the same object)")) {
        return;
    }
    if (MusicOn()) {
        aSource->Play();
    }
}

void SoundPlayer::PlaySound(const std::string& name) {
    if (!RequireFound(aSource, *this, "PlaySound", "aSource (an AudioSource on the same object)")) {
        return;
    }
    if (name == "music") {
        if (MusicOn()) {
            aSource->Play();
        } else {
            aSource->Stop();
        }
    }
    if (!SoundOn()) {
        return;
    }
    // A pointer to the clip's holder separates two cases: null means an unknown name, which is
    // ignored, while a known cue with an empty clip reaches RequireFound. "music" falls through to
    // here and matches no cue.
    const std::shared_ptr<engine::AudioClip>* cue = name == "button"  ? &button
                                                    : name == "death" ? &death
                                                    : name == "win"   ? &win
                                                                      : nullptr;
    if (cue && RequireFound(*cue, *this, "PlaySound", name)) {
        aSource->PlayOneShot(*cue);
    }
}
