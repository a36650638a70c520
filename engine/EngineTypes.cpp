#include "engine/EngineTypes.h"

#include "engine/core/LifecycleLogger.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterLifecycleLogger(registry);
    RegisterPhysicsTypes(registry);
    RegisterInputTypes(registry);
    RegisterUiTypes(registry);
}

}  // namespace engine
