/*
 * Tests the settings panel, whose sound and music buttons show and flip two stored integers. A
 * stored value is read as on unless it is 0, and a missing one counts as on. The panel colours
 * both buttons when it is activated, and each Change call flips one preference and recolours its
 * button. The tests therefore write the preferences first, build the panel next, and then look at
 * both the stored value and the image colour.
 */
#include "game/audio_ui/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;

namespace {

const engine::Color kOn{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kOff{1.0f, 0.0f, 0.0f, 1.0f};

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        // The data folder points to the fixture's temporary directory, which keeps stored
        // preferences away from real ones.
        engine::DataFolder::SetPath(dir.path().string());
    }
    // Runs before the members are destroyed, so the process state is reset while the temporary
    // directory still exists.
    void TearDown() override { engine::ProcessState::ResetAll(); }

    // The panel with its two toggles, created (and so coloured) now.
    Settings& Panel() {
        // The panel stays inactive until its colours and buttons are assigned, since activation is
        // when it colours the toggles.
        engine::GameObject& panel = world.CreateObject("Settings");
        panel.SetActive(false);
        auto* settings = panel.AddComponent<Settings>();
        settings->Active = kOn;
        settings->inactive = kOff;
        settings->sound = Toggle("Sound", panel);
        settings->music = Toggle("Music", panel);
        panel.SetActive(true);
        return *settings;
    }
    engine::Button* Toggle(const char* name, engine::GameObject& panel) {
        engine::GameObject& o = world.CreateObject(name, &panel.transform());
        // ColorOf() dereferences this image without a check, so each toggle it is used on needs
        // one.
        o.AddComponent<engine::Image>();
        return o.AddComponent<engine::Button>();
    }
    static engine::Color ColorOf(const engine::Ref<engine::Button>& button) {
        return button->GetComponent<engine::Image>()->color;
    }

    // Declared before the world, so the directory is removed only after the world is gone.
    testing_support::TempDir dir;
    engine::LogCapture log;
    engine::World world;
};

TEST_F(SettingsTest, CreationColoursEachToggleFromItsStoredValue) {
    struct Case {
        std::optional<int> stored;  // none: never written
        engine::Color shown;
    };
    for (const Case& c :
         std::vector<Case>{{std::nullopt, kOn}, {1, kOn}, {0, kOff}, {2, kOn}, {-1, kOn}}) {
        // Without this the values of an earlier case would remain. Each case also builds a new
        // panel, because the colours under test are set at creation.
        PlayerPrefs::DeleteAll();
        if (c.stored) {
            PlayerPrefs::SetInt("sound", *c.stored);
            PlayerPrefs::SetInt("music", *c.stored);
        }
        Settings& settings = Panel();
        EXPECT_EQ(ColorOf(settings.sound), c.shown) << "stored " << c.stored.value_or(-99);
        EXPECT_EQ(ColorOf(settings.music), c.shown) << "stored " << c.stored.value_or(-99);
    }
}

TEST_F(SettingsTest, EachToggleFlipsOnlyItsOwnPreferenceAndColour) {
    Settings& settings = Panel();
    settings.ChangeSound();
    EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 0);
    EXPECT_EQ(ColorOf(settings.sound), kOff);
    // Flipping the sound must not even write the default of the other preference.
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    EXPECT_EQ(ColorOf(settings.music), kOn);

    settings.ChangeSound();
    EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 1);
    EXPECT_EQ(ColorOf(settings.sound), kOn);

    // The flip goes by on or off and not by arithmetic: 2 counts as on, so it becomes 0.
    PlayerPrefs::SetInt("music", 2);  // never written by the game, read as on
    settings.ChangeMusic();
    EXPECT_EQ(PlayerPrefs::GetInt("music", 1), 0);
    EXPECT_EQ(ColorOf(settings.music), kOff);
    EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 1);
}

TEST_F(SettingsTest, AToggleWithoutAnImageIsReportedAndStillStoresTheFlip) {
    Settings& settings = Panel();
    // The panel was built with a proper toggle, so the missing image is first met in
    // ChangeMusic(). The flip is stored all the same and one error names the object.
    engine::GameObject& bare = world.CreateObject("Bare");
    settings.music = bare.AddComponent<engine::Button>();
    settings.ChangeMusic();
    EXPECT_EQ(PlayerPrefs::GetInt("music", 1), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bare' draws no image"), 1);
}

}  // namespace
