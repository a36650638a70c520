#pragma once
// The game as holegame runs it headless, with the real content and SDK settings: a fresh
// process state, the preference store on a temporary "disk" that survives Restart(), a
// 1080 x 1920 screen and the sixty levels in the build list.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/play/Autoplay.h"
#include "app/play/Bot.h"
#include "engine/core/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "game/GameWorld.h"
#include "game/content/GameContent.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class PlayFixture : public ::testing::Test {
  protected:
    PlayFixture() { Start(); }
    ~PlayFixture() override { Stop(); }

    void TearDown() override {
        if (HasFailure()) {
            for (const engine::LogLine& line : log.lines()) {
                if (line.level != engine::LogLevel::Info) {
                    std::printf("  log | %s\n", line.text.c_str());
                }
            }
        }
    }

    // A new process on the same disk.
    void Restart() {
        Stop();
        Start();
    }

    game_content::GameWorld game() { return {*world, levels}; }

    bool Shown(const char* path) {
        const engine::GameObject* o = world->FindByPath(path);
        return o && o->activeInHierarchy();
    }
    // Presses the widget's centre, releases it the next frame; false when it is not on screen.
    bool Press(const std::string& path) {
        std::string error;
        const auto point = engine::ClickPointOf(*world, path, error);
        if (!point) {
            ADD_FAILURE() << error;
            return false;
        }
        engine::InputSystem::Queue().Press(point->x, point->y);
        world->Step();
        engine::InputSystem::Queue().Release(point->x, point->y);
        world->Step();
        return true;
    }

    // Plays on with the perfect bot's hands until `done()` holds (true) or `seconds` of game
    // time have passed (false); `done` is asked before every frame.
    template <class Done>
    bool BotPlaysUntil(Done done, float seconds = 60.0f) {
        play::Bot bot;
        for (int frame = 0; frame * world->frameTime() < seconds; ++frame) {
            if (done()) {
                return true;
            }
            bot.Act(*world);
            world->Step();
        }
        return done();
    }
    // Plays the current level to its end panel with the perfect bot.
    play::LevelResult PlayWithBot() {
        play::Bot bot;
        game_content::GameWorld g = game();
        return play::PlayLevel(g, bot);
    }

    // Starts the given level the way the game resumes it for a returning player (who answered
    // the first-start guide): remembered, then build index 0.
    void StartAt(int level) {
        engine::PlayerPrefs::SetString("last", "lv" + std::to_string(level));
        engine::PlayerPrefs::SetInt("Guidestate", 1);
        world->LoadNow(0);
        world->Step();
    }

    TempDir disk;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    game_content::Levels levels;

  private:
    void Start() {
        engine::ProcessState::ResetAll();
        engine::DataFolder::SetPath(disk.path().string());
        game_content::RegisterAllTypes();
        PublisherSdk::SdkBackend::Instance().Configure(
            PublisherSdk::LoadSdkConfig(std::string(HOLE_CONTENT_DIR) + "/sdk.json", {}));
        engine::Screen::SetSize(1080, 1920);
        world = std::make_unique<engine::World>();
        game_content::InstallSystems(*world);
        levels = game_content::InstallLevels(*world, HOLE_CONTENT_DIR);
    }
    void Stop() {
        world.reset();
        engine::PlayerPrefs::Close();
    }
};

}  // namespace testing_support
