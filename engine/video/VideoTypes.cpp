/*
 * Binds VideoPlayer's public members and its playback methods to scene-file names. Fields are
 * bound as plain members, so loading `clip` starts nothing by itself; playback begins through
 * OnEnable or a call to Play.
 */
#include "engine/video/VideoTypes.h"

#include "engine/core/AssetLibrary.h"
#include "engine/core/TypeRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTypes(TypeRegistry& registry) {
    registry.Register<VideoPlayer>("VideoPlayer")
        .Field("clip", &VideoPlayer::clip)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Field("loopPointReached", &VideoPlayer::loopPointReached)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

}  // namespace engine
