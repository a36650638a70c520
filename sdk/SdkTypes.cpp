/*
 * Passes the registry on to the camera shaker's own registration function.
 */
#include "sdk/SdkTypes.h"

#include "sdk/CameraShaker.h"

namespace PublisherSdk {

void RegisterSdkTypes(engine::TypeRegistry& registry) {
    RegisterCameraShaker(registry);
}

}  // namespace PublisherSdk
