#pragma once
// A headless game as the player runs it: a fresh process state, the preference store in a
// temporary data folder, the simulated SDK with the level flow's placements, a 1080 x 1920
// screen, and a world with the shipped systems whose build list holds the test level sixty times
// (lv1..lv60). Input goes through the input system's queue; buttons are
// clicked by object path through the UI.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/GameWorld.h"
#include "game/level/GameManager.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"
#include "tests/game/support/TestLevel.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// The fall trigger's layer in the test level: only enemies inside the reach (layer 9) meet it.
constexpr int kFallLayer = 12;

// The SDK placements of the level flow; videos are watched to the end unless a test says not.
// Interstitials are never loaded, so that a video asked for right after a loss is not refused
// because an interstitial is still on screen.
inline std::vector<std::string> LevelSdkSettings() {
    return {"placements.banner.kind=banner",
            "placements.mini_video.kind=native",
            "placements.level_win.kind=interstitial",
            "placements.level_win.ready=never",
            "placements.level_fail_mfzs.kind=rewardedVideo",
            "placements.level_fail_mfzs.seconds=1",
            "placements.dj_mfzs.kind=rewardedVideo",
            "placements.dj_mfzs.seconds=1",
            "placements.mediation_interstitial.kind=interstitial",
            "placements.mediation_interstitial.ready=never",
            "pacing.firstLevel=0"};
}

// "SdkAds.openAd(banner)", the journal entry of one call as text.
inline std::string CallText(const PublisherSdk::JournalEntry& e) {
    std::string out = e.facet + "." + e.call + "(";
    for (std::size_t i = 0; i < e.args.asArray().size(); ++i) {
        const engine::Value& a = e.args.asArray()[i];
        out += i ? "," : "";
        out += a.isString()   ? a.asString()
               : a.isBool()   ? engine::ToText(a.asBool())
               : a.isNumber() ? engine::ToText(static_cast<float>(a.asNumber()))
                              : std::string("?");
    }
    return out + ")";
}

// The captured information lines that start with `prefix`, in order.
inline std::vector<std::string> InfoTexts(const engine::LogCapture& log,
                                          const std::string& prefix) {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log.lines()) {
        if (line.level == engine::LogLevel::Info && line.text.rfind(prefix, 0) == 0) {
            out.push_back(line.text);
        }
    }
    return out;
}

class LevelWorld : public ::testing::Test {
  protected:
    LevelWorld() { Reset(); }
    ~LevelWorld() override { engine::PlayerPrefs::Close(); }

    // A failing test shows the warnings and errors the game logged.
    void TearDown() override {
        if (!HasFailure()) {
            return;
        }
        for (const engine::LogLine& line : log.lines()) {
            if (line.level != engine::LogLevel::Info || std::getenv("SHOW_LOG")) {
                std::printf("  log %c| %s\n", engine::LogLevelLetter(line.level),
                            line.text.c_str());
            }
        }
    }

    // A fresh process (the data folder stays: it is the disk), playing `script` as `--input`
    // would (frames count from the first frame of Start).
    void Reset(const std::vector<std::string>& sdkOverrides = {},
               std::vector<engine::InputEvent> script = {}) {
        world.reset();
        engine::PlayerPrefs::Close();
        engine::ProcessState::ResetAll();
        engine::DataFolder::SetPath(data.path().string());
        game_content::RegisterAllTypes();
        std::vector<std::string> settings = LevelSdkSettings();
        settings.insert(settings.end(), sdkOverrides.begin(), sdkOverrides.end());
        PublisherSdk::SdkBackend::Instance().Configure(PublisherSdk::LoadSdkConfig("", settings));
        engine::Screen::SetSize(1080, 1920);
        engine::Physics::IgnoreLayerCollision(0, kFallLayer);
        engine::Physics::IgnoreLayerCollision(10, kFallLayer);
        for (const char* clip : {"music", "button", "death", "win"}) {
            engine::AssetLibrary<engine::AudioClip>::Add(
                clip, engine::AudioClip::Create(clip, 8000, 1, std::vector<std::int16_t>(800, 0)));
        }
        world = std::make_unique<engine::World>();
        game_content::InstallSystems(*world, std::move(script));
        std::vector<engine::SceneSource> scenes;
        for (int level = 1; level <= 60; ++level) {
            scenes.push_back({"lv" + engine::ToText(level),
                              [] { return engine::ParseJson(TestLevelJson(), "test level"); }});
        }
        world->SetBuildList(std::move(scenes));
    }

    // Starts the game in the scene at `buildIndex`, then runs its first frame.
    void Start(int buildIndex = 0) {
        world->LoadNow(buildIndex);
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Step();
        }
    }
    void Seconds(float seconds) {
        Frames(static_cast<int>(std::ceil(seconds / world->frameTime() - 1e-4f)));
    }
    // Clicks the widget at `path` and runs the frames of the press and of the release.
    void Click(const std::string& path) {
        engine::InputSystem::Queue().Click(path);
        Frames(2);
    }

    // Runs frames until the object at `path` is active, at most `limit` of them.
    bool FramesUntilActive(const std::string& path, int limit) {
        for (int i = 0; i < limit && !Active(path); ++i) {
            Frames(1);
        }
        return Active(path);
    }
    // Presses on the hole, drags it sideways to z and lets go, all over the ground.
    void DragHoleTo(float z) {
        const engine::Camera& camera = *engine::Camera::main();
        const glm::vec3 hole = Position("Hole");
        const glm::vec3 from = camera.WorldToScreenPoint({hole.x, -3.0f, hole.z});
        const glm::vec3 to = camera.WorldToScreenPoint({hole.x, -3.0f, z});
        engine::InputSystem::Queue().Press(from.x, from.y);
        Frames(1);
        engine::InputSystem::Queue().Move(to.x, to.y);
        Frames(1);
        engine::InputSystem::Queue().Release(to.x, to.y);
        Frames(1);
    }
    // Menu -> Play, then frames until the ball has lost (the hole is dragged aside so that it
    // swallows nothing and the first enemy meets the ball).
    void PlayAndLose() {
        Click("Canvas/MainMenu/BtnPlay");
        DragHoleTo(-5.0f);
        ASSERT_TRUE(FramesUntilActive("Canvas/LosePanel", 600));
    }
    // Plays until the win panel shows, leaving the hole in the middle of the track.
    void PlayAndWin() {
        Click("Canvas/MainMenu/BtnPlay");
        ASSERT_TRUE(FramesUntilActive("Canvas/WinPanel", 900))
            << "ball at x " << Position("DefencePlayer").x;
    }

    GameManager& Manager() const {
        EXPECT_TRUE(GameManager::instance) << "no level manager";
        return *GameManager::instance;
    }
    engine::GameObject& Object(const std::string& path) const {
        engine::GameObject* o = world->FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    bool Active(const std::string& path) const { return Object(path).activeSelf(); }
    glm::vec3 Position(const std::string& path) const {
        return Object(path).transform().position();
    }

    PublisherSdk::SdkJournal& Journal() { return PublisherSdk::SdkBackend::Instance().journal(); }
    // The journal's calls as text, optionally only those of one facet; the records of the ads
    // that came on screen only when asked for by their facet.
    std::vector<std::string> Calls(const std::string& facet = {}) {
        std::vector<std::string> out;
        for (const auto& e : Journal().entries()) {
            if (facet.empty() ? e.facet != PublisherSdk::SdkJournal::kShown : e.facet == facet) {
                out.push_back(CallText(e));
            }
        }
        return out;
    }

    TempDir data;  // the disk that survives a restart of the process
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
};

}  // namespace testing_support
