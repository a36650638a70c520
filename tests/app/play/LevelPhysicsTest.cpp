// The layers of a level at work: an enemy pulled into the hole's reach (layer 9) sinks through
// the track into the fall trigger beneath it and is swallowed, while a free enemy (layer 10)
// walks on the track and is never swallowed, even where it meets the fall trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiSystem.h"
#include "game/audio_ui/Stat.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

class LevelPhysicsTest : public PlayFixture {
  protected:
    void PressPlay() {
        std::string error;
        const auto play = engine::ClickPointOf(*world, "Canvas/MainMenu/Play", error);
        ASSERT_TRUE(play) << error;
        engine::InputSystem::Queue().Press(play->x, play->y).Release(play->x, play->y);
    }
};

// Level 1, played by the bot: it takes the hole onto the enemy standing in the ball's lane; the
// second enemy walks off to the side.
TEST_F(LevelPhysicsTest, AnEnemyInReachSinksThroughTheTrackWhileAFreeOneWalksOnIt) {
    StartAt(1);
    PressPlay();
    engine::GameObject* post = world->FindByPath("Enemies/Enemy1_1");
    engine::GameObject* walker = world->FindByPath("Enemies/Enemy2_1");
    ASSERT_TRUE(post && walker);
    float lowestPost = post->transform().position().y;
    float lowestWalker = walker->transform().position().y;
    bool sawLayer9 = false;
    BotPlaysUntil(
        [&] {
            sawLayer9 = sawLayer9 || post->layer() == 9;
            lowestPost = std::min(lowestPost, post->transform().position().y);
            lowestWalker = std::min(lowestWalker, walker->transform().position().y);
            return !post->activeSelf();
        },
        10.0f);
    EXPECT_FALSE(post->activeSelf()) << "the enemy in the ball's lane was never swallowed";
    EXPECT_TRUE(sawLayer9);
    EXPECT_LT(lowestPost, -0.25f) << "it should have sunk below the track's top";
    EXPECT_TRUE(walker->activeSelf());
    EXPECT_FLOAT_EQ(lowestWalker, 0.5f);
}

TEST_F(LevelPhysicsTest, TheFallTriggerSwallowsOnlyAnEnemyInTheReach) {
    StartAt(1);
    engine::GameObject* hole = world->FindByPath("Hole");
    engine::GameObject* post = world->FindByPath("Enemies/Enemy1_1");
    ASSERT_TRUE(hole && post);
    // Without the reach the enemy stays free (layer 10) where the fall trigger is.
    hole->GetComponent<engine::Collider>()->SetEnabled(false);
    world->Step();
    post->transform().SetPosition(hole->transform().position());
    world->RunFrames(3);
    EXPECT_TRUE(post->activeSelf()) << "a free enemy was swallowed";

    post->SetLayer(9);
    world->RunFrames(2);
    EXPECT_FALSE(post->activeSelf()) << "an enemy in the reach was not swallowed";
}

// Lost, the level stands still under its panel: the enemies stop where they are, the hole
// swallows nothing (not even an enemy put right into it) and the power bar keeps its value.
// (Level 3's bar is far from full, so no power animation of the hole is under way.)
TEST_F(LevelPhysicsTest, ALostLevelStandsStillUnderItsPanel) {
    StartAt(3);
    PressPlay();
    for (int frame = 0; frame < 1800 && !Shown("Canvas/LosePanel"); ++frame) {
        world->Step();
    }
    ASSERT_TRUE(Shown("Canvas/LosePanel"));
    engine::GameObject& hole = *world->FindByPath("Hole");
    const Stat& bar =
        *world->FindByPath("Canvas/GamePlayPanel/Power/PowerBar")->GetComponent<Stat>();
    std::vector<engine::GameObject*> enemies;
    for (engine::Transform* child : world->FindByPath("Enemies")->transform().children()) {
        enemies.push_back(&child->gameObject());
    }
    ASSERT_GE(enemies.size(), 3u);
    engine::GameObject& bait = *enemies.front();
    bait.transform().SetPosition(hole.transform().position());  // on the fall trigger
    bait.SetLayer(9);
    std::vector<glm::vec3> where;
    for (const engine::GameObject* e : enemies) {
        where.push_back(e->transform().position());
    }
    const float power = bar.currentValue;
    const glm::vec3 size = hole.transform().localScale();
    world->RunFrames(300);
    EXPECT_TRUE(bait.activeSelf()) << "swallowed under the lose panel";
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_EQ(enemies[i]->transform().position(), where[i]) << enemies[i]->name();
    }
    EXPECT_EQ(bar.currentValue, power);
    EXPECT_EQ(hole.transform().localScale(), size);
}

}  // namespace
