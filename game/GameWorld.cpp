/*
 * Registers the engine, SDK and game types with one global registry, and installs the frame
 * systems into a world in a fixed order. InstallSystems does not call RegisterAllTypes, so a
 * caller that needs both makes both calls.
 */
#include "game/GameWorld.h"

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/VideoSystem.h"
#include "game/GameTypes.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkTypes.h"

namespace game_content {

void RegisterAllTypes() {
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    PublisherSdk::RegisterSdkTypes(engine::TypeRegistry::Global());
    RegisterGameTypes(engine::TypeRegistry::Global());
}

void InstallSystems(engine::World& world, std::vector<engine::InputEvent> script,
                    const std::function<void(engine::World&)>& afterInput) {
    engine::InstallInput(world, std::move(script));
    PublisherSdk::SdkBackend::CoverTheGameUnderFullscreenAds();
    // The default argument is an empty std::function, which tests false here; calling it would
    // throw std::bad_function_call.
    if (afterInput) {
        afterInput(world);
    }
    engine::InstallPhysics(world);
    engine::InstallUi(world);
    engine::InstallGraphics(world);
    engine::InstallAudio(world);  // silent unless `afterInput` installed a device
    engine::InstallVideo(world);
}

}  // namespace game_content
