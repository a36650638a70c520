#include "engine/EngineTypes.h"

#include "engine/core/LifecycleLogger.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterLifecycleLogger(registry);
}

}  // namespace engine
