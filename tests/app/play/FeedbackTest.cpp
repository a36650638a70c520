// What a swallow looks and sounds like in a real level: particles where the enemy drops, the
// pop over the music, a kick of the camera, and the combo label when swallows come close
// together. And the loss and win panels: what they say, and their backdrops fading in.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/SwallowFeedback.h"
#include "game/level/GameManager.h"
#include "sdk/CameraShake.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

class FeedbackTest : public PlayFixture {
  protected:
    engine::AudioSource& Sound() {
        return *world->FindByPath("SoundPlayer")->GetComponent<engine::AudioSource>();
    }
    engine::ParticleSystem& Crumbs() {
        return *world->FindByPath("Hole/Crumbs")->GetComponent<engine::ParticleSystem>();
    }
    SwallowFeedback& Feedback() {
        return *world->FindByPath("Hole/Fall")->GetComponent<SwallowFeedback>();
    }
    engine::GameObject& Combo() { return *world->FindByPath("Canvas/GamePlayPanel/Combo"); }

    // Plays the first level with the bot until the enemy standing in the lane is swallowed;
    // returns the one-shots that started in that frame.
    int PlayToFirstSwallow() {
        StartAt(1);
        EXPECT_TRUE(Press("Canvas/MainMenu/Play"));
        const engine::GameObject& first = *world->FindByPath("Enemies/Enemy1_1");
        int before = 0;
        const bool swallowed = BotPlaysUntil([&] {
            if (!first.activeSelf()) {
                return true;
            }
            before = Sound().oneShotCount();
            return false;
        });
        EXPECT_TRUE(swallowed) << "the first enemy was never swallowed";
        return Sound().oneShotCount() - before;
    }
};

TEST_F(FeedbackTest, ASwallowThrowsParticlesPopsAndKicksTheCamera) {
    ASSERT_EQ(CameraShake::Instance().activeShakes(), 0);
    const int pops = PlayToFirstSwallow();
    EXPECT_EQ(pops, 1) << "the pop, over the music";
    EXPECT_GE(Crumbs().particleCount(), 20);
    const glm::vec3 hole = world->FindByPath("Hole")->transform().position();
    const glm::vec3 crumbs = Crumbs().transform().position();
    EXPECT_NEAR(crumbs.x, hole.x, 2.0f) << "the particles rise where the enemy dropped";
    EXPECT_GT(crumbs.y, 0.0f) << "above the track";
    EXPECT_EQ(CameraShake::Instance().activeShakes(), 1);
    EXPECT_EQ(Feedback().comboCount(), 1);
    EXPECT_FALSE(Combo().activeSelf()) << "one swallow is no combo";

    world->RunFrames(60);
    EXPECT_EQ(Crumbs().particleCount(), 0) << "the particles are short-lived";
    EXPECT_EQ(CameraShake::Instance().activeShakes(), 0) << "the kick is short";
}

TEST_F(FeedbackTest, SwallowsCloseTogetherCountAComboThatEndsWhenThePauseIsLong) {
    PlayToFirstSwallow();
    engine::GameObject& second = *world->FindByPath("Enemies/Enemy2_1");
    world->RunFrames(30);
    Feedback().OnTriggerEnter(second);
    EXPECT_EQ(Feedback().comboCount(), 2);
    ASSERT_TRUE(Combo().activeSelf());
    EXPECT_EQ(Combo().GetComponent<engine::Text>()->text, "连吞 x2");
    Feedback().OnTriggerEnter(second);
    EXPECT_EQ(Combo().GetComponent<engine::Text>()->text, "连吞 x3");

    world->RunFrames(100);  // more than the combo's 1.5 s
    EXPECT_FALSE(Combo().activeSelf());
    Feedback().OnTriggerEnter(second);
    EXPECT_EQ(Feedback().comboCount(), 1) << "a swallow after the pause starts afresh";
    EXPECT_FALSE(Combo().activeSelf());
}

TEST_F(FeedbackTest, WithSoundsOffTheSwallowIsSilentButStillSeen) {
    engine::PlayerPrefs::SetInt("sound", 0);
    EXPECT_EQ(PlayToFirstSwallow(), 0);
    EXPECT_GE(Crumbs().particleCount(), 20);
    EXPECT_EQ(CameraShake::Instance().activeShakes(), 1);
}

TEST_F(FeedbackTest, TheLosePanelSaysTheLevelFailedAndFadesInOverTheShake) {
    StartAt(1);
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    GameManager::instance->LoseGame();
    world->Step();
    EXPECT_EQ(world->FindByPath("Canvas/LosePanel/Failed")->GetComponent<engine::Text>()->text,
              "挑战失败");
    const engine::Image& backdrop =
        *world->FindByPath("Canvas/LosePanel")->GetComponent<engine::Image>();
    EXPECT_LT(backdrop.color.a, 0.2f) << "the track, and its shake, still show";
    world->RunFrames(60);
    EXPECT_FLOAT_EQ(backdrop.color.a, 0.7f);
}

}  // namespace
