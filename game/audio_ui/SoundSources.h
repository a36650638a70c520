#pragma once
// qor::SoundSources: one named entry of a sound manager's list, as the scene fills it in. The
// manager builds the entry's audio source when it is created; `source` is never read from the
// scene. Like the record it mirrors, it has no defaults beyond zero: a scene that leaves out
// `volume` or `pitch` gets a silent or stopped source.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace qor {

struct SoundSources {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 0.0f;
    float pitch = 0.0f;
    engine::Ref<engine::AudioSource> source;
    bool loop = false;
};

}  // namespace qor

// Scene form: {"name": "BGM", "clip": "bgm", "volume": 1, "pitch": 1, "loop": true}; an unknown
// key is a load error naming it.
template <>
struct engine::FieldCodec<qor::SoundSources> {
    static void Read(const Value& v, FieldContext& ctx, qor::SoundSources& out);
};
