// Scene files: any bytes are either a scene that builds or a SceneError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/EngineTypes.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        return true;
    }();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::Value document = engine::ParseJson(text, "fuzz.json");
        engine::World world;
        world.LoadDocumentNow(document, "fuzz");
        world.Step();
    } catch (const engine::SceneError&) {
    }
    return 0;
}
