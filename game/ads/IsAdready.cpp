/*
 * Forwards the question to MyAD, which outside review builds also reports a ready video to GameTJ
 * as shown.
 */
#include "game/ads/IsAdready.h"

#include "engine/core/TypeRegistry.h"
#include "game/ads/MyAD.h"

namespace qor {

bool IsAdready::IsVideoReady(const std::string& adName) {
    return MyAD::IsVideoReady(adName, true);
}

void RegisterIsAdready(engine::TypeRegistry& registry) {
    registry.Register<IsAdready>("IsAdready");
}

}  // namespace qor
