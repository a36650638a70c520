#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "app/WindowMode.h"
#include "engine/EngineTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/VideoSystem.h"
#include "game/GameTypes.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkTypes.h"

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

// Scenes outside the level chain go after the levels in the build list: they are reached by
// name only (`--scene sandbox`), never by the levels' own progression.
void AddExtraScenes(engine::World& world, const std::string& contentDir) {
    std::vector<engine::SceneSource> scenes = world.buildList();
    const std::string sandbox =
        (std::filesystem::path(contentDir) / "scenes" / "sandbox.json").string();
    scenes.push_back({"sandbox", [sandbox] { return engine::ReadJsonFile(sandbox); }});
    world.SetBuildList(std::move(scenes));
}

// Configures the simulated SDK from the content's settings and the command line.
bool StartSdk(const Options& options) {
    PublisherSdk::SdkBackend& sdk = PublisherSdk::SdkBackend::Instance();
    try {
        const std::string path = (std::filesystem::path(options.contentDir) / "sdk.json").string();
        sdk.Configure(PublisherSdk::LoadSdkConfig(path, options.sdkOverrides));
    } catch (const PublisherSdk::SdkConfigError& e) {
        std::fprintf(stderr, "holegame: %s\n", e.what());
        return false;
    }
    sdk.analytics().SetDataFolder(engine::Application::persistentDataPath());
    std::string error;
    if (!options.journalFile.empty() && !sdk.journal().AttachFile(options.journalFile, error)) {
        std::fprintf(stderr, "holegame: --journal: %s\n", error.c_str());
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
        const std::string why = WindowMode::Unavailable();
        if (!why.empty()) {
            std::fprintf(stderr, "holegame: %s\n", why.c_str());
            return 1;
        }
    }
    if (options.scene.empty()) {
        std::fprintf(stderr, "holegame: needs --scene NAME_OR_FILE\n");
        return 2;
    }

    std::vector<engine::InputEvent> script;
    if (!options.inputFile.empty()) {
        try {
            script = engine::LoadInputScript(options.inputFile);
        } catch (const engine::InputScriptError& e) {
            std::fprintf(stderr, "holegame: %s\n", e.what());
            return 2;
        }
    }
    if (options.screenWidth > 0 && options.headless) {
        engine::Screen::SetSize(options.screenWidth, options.screenHeight);
    }

    engine::DataFolder::SetPath(options.dataDir);
    engine::Application::SetPlatform(options.platform);
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    PublisherSdk::RegisterSdkTypes(engine::TypeRegistry::Global());
    RegisterGameTypes(engine::TypeRegistry::Global());
    int code = 0;
    std::unique_ptr<WindowMode> window;
    std::string windowError;
    if (!StartSdk(options)) {
        code = 2;
    } else if (!options.headless && !(window = WindowMode::Open(options, windowError))) {
        std::fprintf(stderr, "holegame: %s\n", windowError.c_str());
        code = 1;
    } else {
        // Declared after the window, so that the world and its renderer go first.
        engine::World world;
        engine::InstallInput(world, std::move(script));
        if (window) {
            window->Install(world);  // the renderer and the sound device
        }
        engine::InstallPhysics(world);
        engine::InstallUi(world);
        engine::InstallGraphics(world);
        engine::InstallAudio(world);  // silent unless the window installed the device
        engine::InstallVideo(world);
        AddExtraScenes(world, options.contentDir);
        if (!StartScene(world, options.scene)) {
            code = 1;
        } else if (window) {
            code = window->Run(world, options);
        } else {
            world.RunFrames(options.frames.value_or(600));
        }
    }
    engine::Application::Shutdown();
    if (file) {
        engine::Log::RemoveSink(file.get());
    }
    engine::Log::RemoveSink(&console);
    return code;
}
