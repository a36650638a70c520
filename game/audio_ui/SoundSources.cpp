/*
 * Reads one scene entry into its struct through a reader built with the accepted keys, so a new
 * field needs both its key in that list and its own Read line.
 */
#include "game/audio_ui/SoundSources.h"

#include "engine/core/AssetLibrary.h"
#include "engine/core/ObjectReader.h"

void engine::FieldCodec<qor::SoundSources>::Read(const Value& v, FieldContext& ctx,
                                                 qor::SoundSources& out) {
    ObjectReader in(v, ctx, {"name", "clip", "volume", "pitch", "loop"});
    in.Read("name", out.name);
    in.Read("clip", out.clip);
    in.Read("volume", out.volume);
    in.Read("pitch", out.pitch);
    in.Read("loop", out.loop);
}
