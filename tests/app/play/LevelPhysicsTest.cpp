// The layers of a level at work: an enemy pulled into the hole's reach drops through the track
// into the fall trigger beneath it, while a free enemy walks on the track.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

class LevelPhysicsTest : public PlayFixture {};

// Level 1: the hole starts in the ball's lane, so it reaches the enemy standing there first;
// the second enemy walks off to the side.
TEST_F(LevelPhysicsTest, AnEnemyInReachFallsThroughTheTrackWhileAFreeOneWalksOnIt) {
    StartAt(1);
    std::string error;
    const auto play = engine::ClickPointOf(*world, "Canvas/MainMenu/Play", error);
    ASSERT_TRUE(play) << error;
    engine::InputSystem::Queue().Press(play->x, play->y).Release(play->x, play->y);

    engine::GameObject* post = world->FindByPath("Enemies/Enemy1_1");
    engine::GameObject* walker = world->FindByPath("Enemies/Enemy2_1");
    ASSERT_TRUE(post && walker);
    float lowestPost = post->transform().position().y;
    float lowestWalker = walker->transform().position().y;
    float highestWalker = lowestWalker;
    bool sawLayer9 = false;
    float riseInReach = 0.0f;  // the most it rose in one frame while in the reach
    for (int frame = 0; frame < 600 && post->activeSelf(); ++frame) {
        const float before = post->transform().position().y;
        world->Step();
        if (post->layer() == 9) {
            sawLayer9 = true;
            riseInReach = std::max(riseInReach, post->transform().position().y - before);
        }
        lowestPost = std::min(lowestPost, post->transform().position().y);
        lowestWalker = std::min(lowestWalker, walker->transform().position().y);
        highestWalker = std::max(highestWalker, walker->transform().position().y);
    }
    EXPECT_FALSE(post->activeSelf()) << "the enemy in the ball's lane was never swallowed";
    EXPECT_TRUE(sawLayer9);
    EXPECT_LT(lowestPost, -0.25f) << "it should have sunk below the track's top";
    EXPECT_LE(riseInReach, 0.0f) << "the track pushed back an enemy in the reach";
    EXPECT_TRUE(walker->activeSelf());
    EXPECT_NEAR(lowestWalker, 0.5f, 0.05f);
    EXPECT_NEAR(highestWalker, 0.5f, 0.05f);
}

}  // namespace
