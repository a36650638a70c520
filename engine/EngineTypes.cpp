/*
 * Hands one registry to each engine module's registration function in turn, from the lifecycle
 * logger to video; a module with component types of its own joins by one more call here.
 */
#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/LifecycleLogger.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterLifecycleLogger(registry);
    RegisterPhysicsTypes(registry);
    RegisterUiTypes(registry);
    RegisterGraphicsTypes(registry);
    RegisterAudioTypes(registry);
    RegisterVideoTypes(registry);
}

}  // namespace engine
