// The first level's drag lesson: the mask and the sliding finger show in play until the player
// first drags the hole, and never again after that, also in a later run; other levels never
// show it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

constexpr const char* kMask = "Canvas/GamePlayPanel/Tutorial/Mask";

class TutorialTest : public PlayFixture {
  protected:
    void Play(int level) {
        StartAt(level);
        ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
        world->RunFrames(2);
    }
    // A press on the hole, a slide sideways and a release: the first drag.
    void Drag() {
        const glm::vec3 hole = world->FindByPath("Hole")->transform().position();
        const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint({hole.x, 0.0f, hole.z});
        engine::InputSystem::Queue().Press(at.x, at.y);
        world->Step();
        engine::InputSystem::Queue().Move(at.x + 80.0f, at.y);
        world->Step();
        engine::InputSystem::Queue().Release(at.x + 80.0f, at.y);
        world->RunFrames(2);
    }
};

TEST_F(TutorialTest, TheFirstLevelShowsTheLessonUntilTheFirstDragAndNeverAgain) {
    Play(1);
    ASSERT_TRUE(Shown(kMask));
    const auto& finger =
        *world->FindByPath(std::string(kMask) + "/Finger")->GetComponent<engine::RectTransform>();
    const float before = finger.anchoredPosition.x;
    world->RunFrames(20);
    EXPECT_NE(finger.anchoredPosition.x, before) << "the finger slides";
    EXPECT_TRUE(Shown(kMask));

    Drag();
    EXPECT_FALSE(Shown(kMask));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("dragHintDone", 0), 1);

    Restart();
    Play(1);
    EXPECT_FALSE(Shown(kMask)) << "a later run";
}

TEST_F(TutorialTest, NeitherTheMenuNorOtherLevelsShowIt) {
    StartAt(1);
    world->RunFrames(3);
    EXPECT_FALSE(Shown(kMask)) << "the menu";
    Play(2);
    world->RunFrames(10);
    EXPECT_FALSE(Shown(kMask)) << "level 2";
}

}  // namespace
