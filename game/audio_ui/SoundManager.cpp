/*
 * Builds an audio source for each configured sound and plays or stops them by name. Awake must run
 * first, since it creates the sources that play and stop later find through SourceOf. Start only
 * schedules the background music, which then takes the same play path as any other sound.
 */
#include "game/audio_ui/SoundManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/TypeRegistry.h"
#include "game/audio_ui/AudioUiSession.h"
#include "game/framework/DDebug.h"

namespace qor {

engine::Ref<SoundManager>& SoundManager::_instance =
    engine::ProcessState::Get<AudioUiSession>().soundManager;

namespace {
constexpr const char* kBgm = "BGM";
}  // namespace

void SoundManager::Awake() {
    if (!_instance) {
        _instance = this;
    }
    // The entry is taken by reference because its new source is stored back into the list; with a
    // copy, SourceOf would find no source.
    for (SoundSources& entry : sounds) {
        engine::AudioSource* source = gameObject().AddComponent<engine::AudioSource>();
        // Entries play only when asked by name, also when the object is shown again later.
        source->playOnAwake = false;
        source->clip = entry.clip;
        source->volume = entry.volume;
        source->pitch = entry.pitch;
        source->loop = entry.loop;
        entry.source = source;
    }
}

void SoundManager::Start() {
    // The method is given by name, matching the "PlayBGM" registered below, so the two need
    // renaming together.
    Invoke("PlayBGM", kBgmDelay);
}

void SoundManager::PlayBGM() {
    DDebug::Log("PlayBGM", DDebug::LogLevel::Common, DDebug::LogColor::green);
    play(kBgm);
}

void SoundManager::play(const std::string& name) {
    // A null result needs no message here, as SourceOf has already written the warning.
    if (engine::AudioSource* source = SourceOf(name, "play")) {
        source->Play();
    }
}

void SoundManager::stop(const std::string& name) {
    if (engine::AudioSource* source = SourceOf(name, "stop")) {
        source->Stop();
    }
}

void SoundManager::stopBGM(const std::string& /*name*/) {
    stop(kBgm);
}

engine::AudioSource* SoundManager::SourceOf(const std::string& name, const char* operation) const {
    // The search compares each entry's name and stops at the first match. With two entries named
    // "BGM", both get a source in Awake, but only the first can be reached by name.
    const auto entry = std::ranges::find(sounds, name, &SoundSources::name);
    const std::string where = Describe() + "." + operation + ": ";
    if (entry == sounds.end()) {
        engine::Log::Warning(where + "no sound named \"" + name + "\"");
        return nullptr;
    }
    // No return is needed here: the empty reference yields nullptr below, which callers treat like
    // an unknown name.
    if (!entry->source) {
        engine::Log::Warning(where + "the audio source of \"" + name + "\" is gone");
    }
    return entry->source.get();
}

void RegisterSoundManager(engine::TypeRegistry& registry) {
    registry.Register<SoundManager>("SoundManager")
        .Field("sounds", &SoundManager::sounds)
        .Method("PlayBGM", &SoundManager::PlayBGM)
        .Method("play", &SoundManager::play)
        .Method("stop", &SoundManager::stop)
        .Method("stopBGM", &SoundManager::stopBGM);
}

}  // namespace qor
