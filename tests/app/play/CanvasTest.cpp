// The level's buttons and the track on screen through the real input path: each button does its
// action and plays the "button" cue first; a paused level keeps still under the finger; the
// dragged hole stays on screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

class CanvasTest : public PlayFixture {
  protected:
    engine::AudioSource& Sound() {
        return *world->FindByPath("SoundPlayer")->GetComponent<engine::AudioSource>();
    }
    // A finger pressed at `from` and moved to `to` over a second, then lifted (points as
    // fractions of the screen).
    void Drag(glm::vec2 from, glm::vec2 to) {
        const glm::vec2 screen(engine::Screen::width(), engine::Screen::height());
        const glm::vec2 a = from * screen;
        const glm::vec2 b = to * screen;
        engine::InputSystem::Queue().Press(a.x, a.y);
        world->Step();
        constexpr int kSteps = 60;
        for (int i = 1; i <= kSteps; ++i) {
            const glm::vec2 p = a + (b - a) * (static_cast<float>(i) / kSteps);
            engine::InputSystem::Queue().Move(p.x, p.y);
            world->Step();
        }
        engine::InputSystem::Queue().Release(b.x, b.y);
        world->Step();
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

// Paused, nothing on the track moves: not the ball, and not the hole under a finger dragged
// across the track around the pause panel.
TEST_F(CanvasTest, PauseFreezesPlayUntilResumed) {
    StartAt(2);
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    ASSERT_TRUE(Press("Canvas/GamePlayPanel/BtnPause"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float x = world->FindByPath("Ball")->transform().position().x;
    const glm::vec3 hole = world->FindByPath("Hole")->transform().position();
    Drag({0.5f, 0.2f}, {0.1f, 0.3f});
    world->RunFrames(30);
    EXPECT_EQ(world->FindByPath("Ball")->transform().position().x, x);
    EXPECT_EQ(world->FindByPath("Hole")->transform().position(), hole);
    ASSERT_TRUE(Press("Canvas/PausePanel/BtnResume"));
    world->RunFrames(2);
    EXPECT_GT(world->FindByPath("Ball")->transform().position().x, x);
}

// However far the player drags it forward or back, the whole hole stays on the track the screen
// shows: below the HUD and above the bottom banner.
TEST_F(CanvasTest, TheDraggedHoleStaysBetweenTheBannerAndTheHud) {
    StartAt(1);
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    const float height = static_cast<float>(engine::Screen::height());
    const float bannerTop = static_cast<float>(engine::Screen::width()) * 50.0f / 320.0f;
    float hudBottom = height;
    for (const char* widget : {"BtnPause", "Progress", "Power"}) {
        const std::string path = std::string("Canvas/GamePlayPanel/") + widget;
        const auto* rect = world->FindByPath(path)->GetComponent<engine::RectTransform>();
        hudBottom = std::min(hudBottom, rect->screenRect().y);
    }
    // The hole at rest: a full power bar grows it for a while.
    const engine::Transform& hole = world->FindByPath("Hole/Surface")->transform();
    const float radius = 0.5f * hole.localScale().x;
    const auto screenY = [&](float dx) {
        const glm::vec3 p = hole.position() + glm::vec3(dx, 0.0f, 0.0f);
        return engine::Camera::main()->WorldToScreenPoint(p).y;
    };
    Drag({0.5f, 0.1f}, {0.5f, 0.99f});
    EXPECT_LE(screenY(radius), hudBottom) << "the far rim under the HUD";
    Drag({0.5f, 0.9f}, {0.5f, 0.01f});
    EXPECT_GE(screenY(-radius), bannerTop) << "the near rim under the banner";
}

}  // namespace
