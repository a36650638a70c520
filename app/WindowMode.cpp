#include "app/WindowMode.h"

#include <cstdio>

#include "app/DevOverlay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/Log.h"
#include "engine/render/GameWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowRunner.h"
#include "game/content/GameSounds.h"
#include "sdk/window/SdkScreens.h"

namespace {

engine::WindowSettings SettingsFor(const Options& options) {
    engine::WindowSettings settings;
    settings.title = HOLE_NAME;  // the browser shows it as the tab's title too
    settings.iconFile = options.contentDir + "/icon.png";
    // A run of a set number of frames is looked at (its screenshot), not played: its edges are
    // smoothed even by a software renderer.
    settings.multisampleInSoftware = options.frames.has_value();
    if (options.screenWidth > 0) {
        settings.width = options.screenWidth;
        settings.height = options.screenHeight;
    }
    settings.safeInsets = options.safeInsets;
    return settings;
}

class OpenWindow : public WindowMode {
  public:
    explicit OpenWindow(const Options& options) : window_(SettingsFor(options)) {}

    void Install(engine::World& world) override {
        engine::RenderSystem& render = engine::InstallRender(world, window_);
        PublisherSdk::InstallSdkScreens(render);
        InstallDevOverlay(render);  // over everything, the SDK's views included
        engine::InstallAudio(world, engine::MakeMixerAudioBackend(GameSounds::kFrequency));
    }

    int Run(engine::World& world, const Options& options,
            std::vector<engine::InputEvent> script) override {
        engine::RenderSystem* render = world.GetSystem<engine::RenderSystem>();
        const engine::WindowRun run{options.frames, options.screenshotFile, std::move(script)};
        try {
            const int done = engine::RunWindow(world, window_, *render, run);
            // In the browser the frames run after RunWindow returned: the page hears how a
            // scripted run ended (engine/render/web/FrameLoop.cpp).
            if (!engine::FramesOutliveRunWindow() && run.frames && done < *run.frames &&
                !run.screenshot.empty()) {
                std::fprintf(stderr,
                             "holegame: the game ended after %d of %d frames; no screenshot\n",
                             done, *run.frames);
                return 1;
            }
        } catch (const engine::WindowError& e) {
            std::fprintf(stderr, "holegame: %s\n", e.what());
            return 1;
        }
        return 0;
    }

  private:
    engine::GameWindow window_;
};

std::string Unavailable() {
    return engine::GameWindow::MissingDisplayReason();
}

bool FramesOutliveRun() {
    return engine::FramesOutliveRunWindow();
}

std::unique_ptr<WindowMode> Open(const Options& options, std::string& error) {
    try {
        return std::make_unique<OpenWindow>(options);
    } catch (const engine::WindowError& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace

extern "C" const WindowLibrary* HoleGameWindowLibrary() {
    static const WindowLibrary library{&Unavailable, &FramesOutliveRun, &Open};
    return &library;
}
