#pragma once
// qor::SoundManager: a scene's background-music player. On creation it builds one audio source
// per entry of `sounds` on its own object (nothing plays yet); half a second of game time after
// its first frame it plays the entry "BGM", whatever the player's "music" preference says.
//
// Entries are found by exact name, the first of a name winning. A name with no entry (or whose
// audio source is gone) writes a warning line and changes nothing.
//
// `_instance` is the first manager of the process while it lives; a later one neither replaces
// it nor is removed, and once the registered one is destroyed the next one created registers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio_ui/SoundSources.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class SoundManager : public engine::Component {
  public:
    static constexpr float kBgmDelay = 0.5f;

    std::vector<SoundSources> sounds;
    static engine::Ref<SoundManager>& _instance;  // in qor::AudioUiSession

    void Awake() override;
    void Start() override;

    // Logs "PlayBGM", then play("BGM").
    void PlayBGM();
    // Plays the entry from its start.
    void play(const std::string& name);
    void stop(const std::string& name);
    // Stops "BGM"; the argument is not used.
    void stopBGM(const std::string& name);
    static void PlayBtn() {}

  private:
    // The audio source of the first entry of that name, or nullptr after the warning line.
    engine::AudioSource* SourceOf(const std::string& name, const char* operation) const;
};

void RegisterSoundManager(engine::TypeRegistry& registry);

}  // namespace qor
