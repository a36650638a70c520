#pragma once
// A headless game with the real content for the benchmarks, its preferences in a folder of its
// own that goes with it.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/DataFolder.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "game/GameWorld.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"

namespace bench {

struct Game {
    Game() {
        engine::ProcessState::ResetAll();
        data = std::filesystem::temp_directory_path() /
               ("holegame-bench-data-" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        engine::DataFolder::SetPath(data.string());
        game_content::RegisterAllTypes();
        PublisherSdk::SdkBackend::Instance().Configure(
            PublisherSdk::LoadSdkConfig(std::string(HOLE_CONTENT_DIR) + "/sdk.json", {}));
        engine::Screen::SetSize(1080, 1920);
        game_content::InstallSystems(world);
        levels = game_content::InstallLevels(world, HOLE_CONTENT_DIR);
    }
    ~Game() {
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(data);
    }
    // Loads a level as the resume does, so its level flow stays on it.
    void Load(int index) {
        engine::PlayerPrefs::SetString("last", "lv" + std::to_string(index + 1));
        world.LoadNow(index);
    }
    void PressPlay() {
        std::string error;
        if (auto p = engine::ClickPointOf(world, "Canvas/MainMenu/Play", error)) {
            engine::InputSystem::Queue().Press(p->x, p->y).Release(p->x, p->y);
        }
        world.RunFrames(2);
    }

    std::filesystem::path data;
    engine::World world;
    game_content::Levels levels;
};

}  // namespace bench
