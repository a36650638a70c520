// The first level's drag lesson: the mask and the hand show in play until the player first
// drags the hole, and never again after that, also in a later run; other levels never show it.
// Until that drag the ball waits before the critter in its way, which only the hole removes: the
// level is never won without a drag, and a new player does not lose it before making one.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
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
    static glm::vec2 OnScreen(const glm::vec3& p) {
        const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint({p.x, 0.0f, p.z});
        return {at.x, at.y};
    }
    glm::vec3 Where(const char* path) { return world->FindByPath(path)->transform().position(); }
    // A press on the hole, a slide in `steps` frames to the screen point of `to` (by default
    // 80 pixels sideways) and a release: the first drag.
    void Drag(std::optional<glm::vec3> to = std::nullopt, int steps = 1) {
        const glm::vec2 from = OnScreen(Where("Hole"));
        const glm::vec2 end = to ? OnScreen(*to) : from + glm::vec2(80.0f, 0.0f);
        engine::InputSystem::Queue().Press(from.x, from.y);
        world->Step();
        for (int i = 1; i <= steps; ++i) {
            const glm::vec2 at = glm::mix(from, end, static_cast<float>(i) / steps);
            engine::InputSystem::Queue().Move(at.x, at.y);
            world->Step();
        }
        engine::InputSystem::Queue().Release(end.x, end.y);
        world->RunFrames(2);
    }
    bool Ended() { return Shown("Canvas/WinPanel") || Shown("Canvas/LosePanel"); }
    // Runs until the level ends or `seconds` have passed.
    void RunUntilTheEnd(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !Ended(); ++frame) {
            world->Step();
        }
    }

    static constexpr const char* kBlocker = "Enemies/Enemy1_1";  // standing in the ball's lane
};

TEST_F(TutorialTest, TheFirstLevelShowsTheLessonUntilTheFirstDragAndNeverAgain) {
    Play(1);
    ASSERT_TRUE(Shown(kMask));
    const auto& hand =
        *world->FindByPath(std::string(kMask) + "/Hand")->GetComponent<engine::RectTransform>();
    const float scale = world->FindByPath("Canvas")->GetComponent<engine::Canvas>()->scaleFactor();
    // One stroke: it presses on the hole, then slides onto the critter in the ball's way.
    world->RunFrames(25);
    EXPECT_LT(glm::distance(hand.anchoredPosition * scale, OnScreen(Where("Hole"))), 4.0f);
    world->RunFrames(60);
    EXPECT_LT(glm::distance(hand.anchoredPosition * scale, OnScreen(Where(kBlocker))), 4.0f);
    EXPECT_TRUE(Shown(kMask));
    EXPECT_TRUE(Shown(kMask));

    Drag();
    EXPECT_FALSE(Shown(kMask));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("dragHintDone", 0), 1);

    Restart();
    Play(1);
    EXPECT_FALSE(Shown(kMask)) << "a later run";
}

TEST_F(TutorialTest, ANewPlayerWhoNeverDragsIsHeldBeforeTheCritterAndNeitherWinsNorLoses) {
    Play(1);
    RunUntilTheEnd(60.0f);
    EXPECT_FALSE(Ended());
    ASSERT_TRUE(Shown(kBlocker));
    const float gap = Where(kBlocker).x - Where("Ball").x;
    EXPECT_GT(gap, 5.0f) << "the ball waits well before the critter";
    EXPECT_LT(gap, 6.1f);
    EXPECT_LT(glm::distance(OnScreen(Where("Hole")), OnScreen(Where(kBlocker))), 400.0f)
        << "the hole waits in sight of the critter, not run off ahead";
    EXPECT_TRUE(Shown(kMask)) << "the lesson is still shown";
}

// A finger that slid off the track is a drag that is never seen to end: the hole advances by
// itself meanwhile, but not past the held ball's critter.
TEST_F(TutorialTest, AFingerOffTheTrackLeavesTheHoleWaitingByTheHeldBall) {
    Play(1);
    Drag(Where("Hole") + glm::vec3(0.0f, 0.0f, 6.0f));
    RunUntilTheEnd(10.0f);
    EXPECT_FALSE(Ended());
    EXPECT_LT(Where("Hole").x - Where(kBlocker).x, 1.5f);
}

TEST_F(TutorialTest, OnlyTheHoleClearsTheWayAndThenTheBallRollsToTheFinish) {
    Play(1);
    RunUntilTheEnd(3.0f);
    // A drag that misses the critter: once the finger lifts the ball rolls on, into it.
    Drag(Where("Hole") + glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Shown(kBlocker));
    RunUntilTheEnd(10.0f);
    EXPECT_TRUE(Shown("Canvas/LosePanel")) << "the hole has to take the critter";

    // A returning player who has dragged before is not held: without a drag the level is lost.
    StartAt(1);
    Play(1);
    RunUntilTheEnd(20.0f);
    EXPECT_TRUE(Shown("Canvas/LosePanel"));
}

TEST_F(TutorialTest, ADragOntoTheCritterSwallowsItAndWins) {
    Play(1);
    RunUntilTheEnd(3.0f);
    Drag(Where(kBlocker), 30);
    RunUntilTheEnd(1.0f);
    EXPECT_FALSE(Shown(kBlocker)) << "swallowed";
    RunUntilTheEnd(20.0f);
    EXPECT_TRUE(Shown("Canvas/WinPanel"));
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
