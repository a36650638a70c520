// The level's buttons through the real input path: each does its action and plays the "button"
// cue first.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

class CanvasTest : public PlayFixture {
  protected:
    engine::AudioSource& Sound() {
        return *world->FindByPath("SoundPlayer")->GetComponent<engine::AudioSource>();
    }
};

TEST_F(CanvasTest, EveryButtonDoesItsActionAfterTheButtonCue) {
    StartAt(1);
    world->RunFrames(2);
    ASSERT_TRUE(Sound().isPlaying()) << "the level's music";
    struct Step {
        const char* button;
        const char* shows;  // nullptr: the panel the button sits on is hidden afterwards
        const char* hides;
    };
    const Step steps[] = {
        {"Canvas/MainMenu/BtnSettings", "Canvas/SettingsPanel", nullptr},
        {"Canvas/SettingsPanel/BtnSound", "Canvas/SettingsPanel", nullptr},
        {"Canvas/SettingsPanel/BtnMusic", "Canvas/SettingsPanel", nullptr},
        {"Canvas/SettingsPanel/BtnClose", "Canvas/MainMenu", "Canvas/SettingsPanel"},
        {"Canvas/MainMenu/Play", "Canvas/GamePlayPanel", "Canvas/MainMenu"},
        {"Canvas/GamePlayPanel/BtnPause", "Canvas/PausePanel", nullptr},
        {"Canvas/PausePanel/BtnResume", "Canvas/GamePlayPanel", "Canvas/PausePanel"},
    };
    for (const Step& s : steps) {
        const bool soundOn = engine::PlayerPrefs::GetInt("sound", 1) != 0;
        ASSERT_TRUE(Press(s.button)) << s.button;
        EXPECT_TRUE(Shown(s.shows)) << s.button;
        if (s.hides) {
            EXPECT_FALSE(Shown(s.hides)) << s.button;
        }
        // The cue plays while sounds are on (the sound toggle plays it, then turns sounds off).
        if (soundOn) {
            EXPECT_GE(Sound().oneShotCount(), 1) << s.button;
        }
        world->RunFrames(30);  // let the cue end
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music", 1), 0);
    EXPECT_FALSE(Sound().isPlaying()) << "the music toggle stops the music";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CanvasTest, PauseFreezesPlayUntilResumed) {
    StartAt(2);
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    ASSERT_TRUE(Press("Canvas/GamePlayPanel/BtnPause"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float x = world->FindByPath("Ball")->transform().position().x;
    world->RunFrames(30);
    EXPECT_EQ(world->FindByPath("Ball")->transform().position().x, x);
    ASSERT_TRUE(Press("Canvas/PausePanel/BtnResume"));
    world->RunFrames(2);
    EXPECT_GT(world->FindByPath("Ball")->transform().position().x, x);
}

}  // namespace
