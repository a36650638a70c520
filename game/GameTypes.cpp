/*
 * Fills one registry by passing it through the eight subsystem registration functions in turn, the
 * ad components among them. A subsystem that is not called here adds nothing to the registry
 * through this function.
 */
#include "game/GameTypes.h"

#include "game/ads/AdsTypes.h"
#include "game/audio_ui/AudioUiTypes.h"
#include "game/channel/ChannelTypes.h"
#include "game/content/ContentTypes.h"
#include "game/framework/FrameworkTypes.h"
#include "game/gameplay/ControllerTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/level/LevelTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterFrameworkTypes(registry);
    RegisterAdsTypes(registry);
    RegisterLevelTypes(registry);
    RegisterGameplayTypes(registry);
    RegisterControllerTypes(registry);
    RegisterAudioUiTypes(registry);
    RegisterChannelTypes(registry);
    RegisterContentTypes(registry);
}
