#include "game/GameTypes.h"

#include "game/ads/AdsTypes.h"
#include "game/framework/FrameworkTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterFrameworkTypes(registry);
    RegisterAdsTypes(registry);
}
