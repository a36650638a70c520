#include "app/Session.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "app/Version.h"
#include "app/WindowMode.h"
#include "app/play/Autoplay.h"
#include "app/play/BalanceReport.h"
#include "app/play/Population.h"
#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/GameWorld.h"
#include "game/content/GameContent.h"
#include "game/framework/SaveManager.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"
#include "sdk/WallClock.h"

namespace {

// Every kind of bad input ends the run with this code (main's --help says so).
constexpr int kBadInput = 2;

// The files the game keeps in its data folder are opened only if they are regular files: a
// FIFO, a folder or a socket there is named now, before anything waits on it.
std::string DataFilesProblem() {
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    const std::string prefs = engine::PlayerPrefs::kFileName;
    const std::string analytics = PublisherSdk::AnalyticsLog::kFileName;
    for (const std::string& name :
         {prefs, prefs + "-wal", prefs + "-shm", prefs + "-journal", analytics, analytics + ".1",
          std::string(PublisherSdk::AnalyticsLog::kInstallFileName),
          std::string(SaveManager::kFileName)}) {
        if (const engine::FileStatus status = engine::RegularFile::Check((folder / name).string());
            !status.ok()) {
            return status.error;
        }
    }
    return {};
}

// Starts the named scene: a build-list entry by name, or else a scene file given on the command
// line (a path the user typed, never a name from inside the game). No name starts the first
// level, whose level flow then resumes the remembered one.
bool StartScene(engine::World& world, const std::string& scene) {
    const int index = scene.empty() ? 0 : world.BuildIndexOf(scene);
    try {
        if (index >= 0) {
            world.LoadNow(index);
        } else if (std::error_code ec; std::filesystem::symlink_status(scene, ec).type() !=
                                       std::filesystem::file_type::not_found) {
            // Whatever is at the path: the reader refuses all but a regular file, naming it.
            const std::string name = std::filesystem::path(scene).stem().string();
            engine::Value document;
            try {
                document = engine::ReadJsonFile(scene);
            } catch (const engine::SceneError& e) {
                throw engine::SceneError(std::string("--scene: ") + e.what());
            }
            world.LoadDocumentNow(std::move(document), name);
        } else {
            std::fprintf(stderr,
                         "holegame: --scene: no scene named '%s' in the build list, and no file "
                         "at that path\n",
                         scene.c_str());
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

// The bot plays the asked levels; one line per level on stdout, then the summary. With
// --players, the simulated players then play the same levels: one line per level and one per
// blind player.
int RunAutoplay(game_content::GameWorld& game, const Options& options) {
    play::BalanceRun run;
    run.bot =
        play::Autoplay(game, options.levelFrom, options.levelTo, [](const play::LevelResult& r) {
            std::printf("%s\n", play::ResultLine(r).c_str());
            std::fflush(stdout);
        });
    std::printf("%s\n", play::SummaryLine(run.bot).c_str());
    if (options.players > 0) {
        run.population = play::RunPopulation(
            game, options.levelFrom, options.levelTo,
            play::HumanPlayers(options.players, options.seed),
            [](const play::LevelWinRate& r) {
                std::printf("%s\n", play::WinRateLine(r).c_str());
                std::fflush(stdout);
            },
            options.analyticsDir);
        run.blind = play::RunBlind(game, std::max(options.levelFrom, 2), options.levelTo);
        for (const play::BlindRun& b : run.blind) {
            std::printf("%s\n", play::BlindLine(b).c_str());
        }
    }
    if (!options.reportFile.empty()) {
        run.source = {options.seed, version::Number(), version::Commit(),
                      game_content::ContentVersion(options.contentDir),
                      PublisherSdk::UtcTimestamp()};
        std::string error;
        if (!play::WriteBalanceReport(options.reportFile, run, error)) {
            std::fprintf(stderr, "holegame: --report: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

// Runs the world as asked: the bot's levels, or the scene (the remembered level by default) in
// the window or for --frames headless frames.
int Play(engine::World& world, const game_content::Levels& levels, WindowMode* window,
         const Options& options, std::vector<engine::InputEvent> windowScript) {
    if (options.autoplay) {
        game_content::GameWorld game{world, levels};
        return RunAutoplay(game, options);
    }
    if (options.level > 0) {
        // The level flow resumes the level reached: made so, it stays on this one.
        engine::PlayerPrefs::SetString("last", "lv" + std::to_string(options.level));
    }
    if (!StartScene(world,
                    options.level > 0 ? "lv" + std::to_string(options.level) : options.scene)) {
        return kBadInput;
    }
    if (window) {
        return window->Run(world, options, std::move(windowScript));
    }
    world.RunFrames(options.frames.value_or(600));
    return 0;
}

// A folder of its own for a tool's run (headless, or a window for --frames N) without
// --data-dir, so that it never changes the player's progress, preferences or analytics; removed
// at the end.
struct ScratchData {
    std::filesystem::path path;
    ScratchData() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "holegame-run-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            path = pattern;
        }
    }
    ~ScratchData() {
        std::error_code ec;
        if (!path.empty()) {
            std::filesystem::remove_all(path, ec);
        }
    }
    // For frames that go on after the run returns (the browser's loop): the folder stays while
    // they use it, and the page's memory file system goes with the page.
    void Keep() { path.clear(); }
};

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
    sdk.analytics().SetContext(
        {version::Number(), game_content::ContentVersion(options.contentDir),
         options.platform == engine::Platform::Desktop ? "desktop" : "android"});
    sdk.analytics().SetDataFolder(engine::Application::persistentDataPath());
    sdk.journal().SetSession(sdk.analytics().sessionId());
    std::string error;
    const auto start = options.journalAppend ? PublisherSdk::LineFile::Start::Append
                                             : PublisherSdk::LineFile::Start::Fresh;
    if (!options.journalFile.empty() &&
        !sdk.journal().AttachFile(options.journalFile, start, error)) {
        std::fprintf(stderr, "holegame: --journal: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int RunSession(const Options& options) {
    using Console = engine::ConsoleSink::Mode;
    auto console = std::make_unique<engine::ConsoleSink>(options.verbose ? Console::Verbose
                                                         : options.quiet ? Console::Quiet
                                                                         : Console::Normal);
    engine::Log::AddSink(console.get());
    std::unique_ptr<engine::FileSink> file;
    if (!options.logFile.empty()) {
        try {
            file = std::make_unique<engine::FileSink>(options.logFile);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "holegame: --log: %s\n", e.what());
            return kBadInput;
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
    if (options.autoplay && (!options.scene.empty() || options.level > 0 || !options.headless)) {
        std::fprintf(stderr,
                     "holegame: --autoplay plays levels headless (--headless --levels A-B), "
                     "without --scene or --level\n");
        return kBadInput;
    }

    std::vector<engine::InputEvent> script;
    if (!options.inputFile.empty()) {
        try {
            script = engine::LoadInputScript(options.inputFile);
        } catch (const engine::InputScriptError& e) {
            std::fprintf(stderr, "holegame: --input: %s\n", e.what());
            return kBadInput;
        }
    }
    if (options.headless) {
        if (options.screenWidth > 0) {
            engine::Screen::SetSize(options.screenWidth, options.screenHeight);
        }
        engine::Screen::SetSafeInsets(options.safeInsets);
    }

    std::optional<ScratchData> scratch;
    if ((options.headless || options.frames) && options.dataDir.empty()) {
        scratch.emplace();
        if (scratch->path.empty()) {
            std::fprintf(stderr, "holegame: cannot create a scratch data folder for this run\n");
            return 1;
        }
    }
    engine::DataFolder::SetPath(scratch ? scratch->path.string() : options.dataDir);
    engine::Application::SetPlatform(options.platform);
    game_content::RegisterAllTypes();
    int code = 0;
    std::unique_ptr<WindowMode> window;
    // After the window, so that the world and its renderer go first.
    std::unique_ptr<engine::World> world;
    std::string windowError;
    if (const std::string problem = DataFilesProblem(); !problem.empty()) {
        std::fprintf(stderr, "holegame: data folder: %s\n", problem.c_str());
        code = kBadInput;
    } else if (!StartSdk(options)) {
        code = kBadInput;
    } else if (!options.headless && !(window = WindowMode::Open(options, windowError))) {
        std::fprintf(stderr, "holegame: %s\n", windowError.c_str());
        code = 1;
    } else {
        world = std::make_unique<engine::World>();
        // In the window the script plays through the window's events, overlays first.
        std::vector<engine::InputEvent> windowScript;
        if (window) {
            windowScript = std::exchange(script, {});
        }
        game_content::InstallSystems(*world, std::move(script), [&window](engine::World& w) {
            if (window) {
                window->Install(w);  // the renderer and the sound device
            }
        });
        game_content::Levels levels;
        try {
            levels = game_content::InstallLevels(*world, options.contentDir);
            AddExtraScenes(*world, options.contentDir);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "holegame: %s\n", e.what());
            code = kBadInput;
        }
        if (code == 0) {
            code = Play(*world, levels, window.get(), options, std::move(windowScript));
        }
    }
    if (code == 0 && window && WindowMode::FramesOutliveRun()) {
        // The platform's loop (the browser's) runs the frames from here on: what they use stays
        // for as long as the page is open, and the game's own exit ends them.
        static_cast<void>(world.release());
        static_cast<void>(window.release());
        static_cast<void>(file.release());
        static_cast<void>(console.release());
        if (scratch) {
            scratch->Keep();
        }
        return 0;
    }
    world.reset();
    engine::PlayerPrefs::Close();
    engine::Application::Shutdown();
    if (file) {
        engine::Log::RemoveSink(file.get());
    }
    engine::Log::RemoveSink(console.get());
    return code;
}
