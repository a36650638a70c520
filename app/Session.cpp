#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace {

// Starts the named scene: a build-list entry by name, or else a scene file given on the command
// line (a path the user typed, never a name from inside the game).
bool StartScene(engine::World& world, const std::string& scene) {
    const int index = world.BuildIndexOf(scene);
    try {
        if (index >= 0) {
            world.LoadNow(index);
        } else if (std::filesystem::is_regular_file(scene)) {
            const std::string name = std::filesystem::path(scene).stem().string();
            world.LoadDocumentNow(engine::ReadJsonFile(scene), name);
        } else {
            std::fprintf(stderr, "holegame: no scene named '%s' and no such file\n", scene.c_str());
            return false;
        }
    } catch (const engine::SceneError& e) {
        std::fprintf(stderr, "holegame: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace

int RunSession(const Options& options) {
    engine::ConsoleSink console(!options.quiet);
    engine::Log::AddSink(&console);
    std::unique_ptr<engine::FileSink> file;
    if (!options.logFile.empty()) {
        try {
            file = std::make_unique<engine::FileSink>(options.logFile);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "holegame: %s\n", e.what());
            return 2;
        }
        engine::Log::AddSink(file.get());
    }
    if (!options.headless) {
        std::fprintf(stderr,
                     "holegame: this build has no window yet; run with --headless (or under "
                     "xvfb-run once the window lands)\n");
        return 2;
    }
    if (options.scene.empty()) {
        std::fprintf(stderr, "holegame: --headless needs --scene NAME_OR_FILE\n");
        return 2;
    }

    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    int code = 0;
    {
        engine::World world;
        if (!StartScene(world, options.scene)) {
            code = 1;
        } else {
            const int frames = options.frames.value_or(600);
            world.RunFrames(frames);
        }
    }
    if (file) {
        engine::Log::RemoveSink(file.get());
    }
    engine::Log::RemoveSink(&console);
    return code;
}
