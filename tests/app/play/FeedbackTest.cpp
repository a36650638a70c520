// What a swallow looks and sounds like in a real level: particles where the enemy drops, the
// pop over the music, a kick of the camera, and the combo label when swallows come close
// together. And the loss and win panels: what they say, and their backdrops fading in.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Haptics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CritterFall.h"
#include "game/content/SwallowFeedback.h"
#include "game/content/SwallowPopup.h"
#include "game/gameplay/HitFlash.h"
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

// The swallowed critter is seen falling into the hole, turning, until it is gone below the
// ground; its crumbs wear its own colour, a "+1" rises, and the phone buzzes.
TEST_F(FeedbackTest, TheSwallowedCritterFallsIntoTheHoleInItsOwnColours) {
    PlayToFirstSwallow();
    EXPECT_EQ(engine::Haptics::requests(), 1);
    const engine::GameObject& first = *world->FindByPath("Enemies/Enemy1_1");
    const engine::Color body = SwallowFeedback::BodyColour(first);
    ASSERT_GE(Crumbs().particleCount(), 1);
    const engine::Color crumb = Crumbs().particles()[0].startColor;
    EXPECT_EQ(crumb, body) << "not one colour for every critter";
    EXPECT_NE(body, engine::Color::White());
    EXPECT_EQ(
        world->FindByPath("Canvas/GamePlayPanel/Popups")->GetComponent<SwallowPopup>()->shown(), 1);

    const CritterFall& fall = *world->FindByPath("CritterFall")->GetComponent<CritterFall>();
    ASSERT_EQ(fall.falling(), 1);
    const engine::GameObject& standIn = *world->FindByPath("CritterFall/Fall1");
    const engine::Transform& hole = world->FindByPath("Hole/Surface")->transform();
    // How far from the middle of the hole, across the ground, wherever the hole has gone.
    const auto aside = [&] {
        const glm::vec3 d = standIn.transform().position() - hole.position();
        return glm::length(glm::vec2(d.x, d.z));
    };
    const float startY = standIn.transform().position().y;
    const float startAside = aside();
    world->RunFrames(20);
    EXPECT_LT(standIn.transform().position().y, startY - 0.3f) << "it falls";
    EXPECT_LT(aside(), startAside + 0.01f) << "into the middle of the hole";
    EXPECT_GT(
        glm::angle(standIn.transform().rotation() * glm::inverse(first.transform().rotation())),
        0.5f)
        << "tipping over";
    world->RunFrames(60);
    EXPECT_EQ(fall.falling(), 0) << "gone below the ground";
    EXPECT_FALSE(first.activeSelf()) << "the critter itself left at the swallow";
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
    EXPECT_GT(Feedback().popPitch(), 1.1f) << "each pop of a combo a step higher";
    for (int i = 0; i < 20; ++i) {
        Feedback().OnTriggerEnter(second);
    }
    EXPECT_FLOAT_EQ(Feedback().popPitch(), Feedback().highestPitch);

    world->RunFrames(100);  // more than the combo's 1.5 s
    EXPECT_FALSE(Combo().activeSelf());
    Feedback().OnTriggerEnter(second);
    EXPECT_EQ(Feedback().comboCount(), 1) << "a swallow after the pause starts afresh";
    EXPECT_FLOAT_EQ(Feedback().popPitch(), 1.0f);
    EXPECT_FALSE(Combo().activeSelf());
}

TEST_F(FeedbackTest, WithSoundsOffTheSwallowIsSilentButStillSeen) {
    engine::PlayerPrefs::SetInt("sound", 0);
    EXPECT_EQ(PlayToFirstSwallow(), 0);
    EXPECT_EQ(engine::Haptics::requests(), 0) << "the buzz goes with the sounds";
    EXPECT_GE(Crumbs().particleCount(), 20);
    EXPECT_EQ(CameraShake::Instance().activeShakes(), 1);
}

// The moment a chaser reaches the ball: the lose panel comes at once, as ever, while the ball
// and the enemy that hit it flash white under its fading backdrop, and the camera shakes.
TEST_F(FeedbackTest, AHitFlashesTheBallAndTheEnemyWithoutHoldingBackTheLosePanel) {
    StartAt(2);  // left alone, a chaser runs the ball down
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    const HitFlash& flash = *world->FindByPath("Ball")->GetComponent<HitFlash>();
    const auto brightness = [](const engine::GameObject& o) {
        const engine::Color c = o.GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
        return c.r + c.g + c.b;
    };
    const engine::GameObject& body = *world->FindByPath("Ball/Body");
    const float own = brightness(body);
    int frame = 0;
    for (; frame < 1200 && !Shown("Canvas/LosePanel") && !flash.flashing(); ++frame) {
        world->Step();
    }
    EXPECT_TRUE(Shown("Canvas/LosePanel")) << "at frame " << frame;
    EXPECT_TRUE(flash.flashing()) << "the flash starts in the frame of the loss";
    EXPECT_GT(CameraShake::Instance().activeShakes(), 0);
    float brightest = 0.0f;
    float brightestEnemy = 0.0f;
    for (int i = 0; i < 12; ++i) {
        world->Step();
        brightest = std::max(brightest, brightness(body));
        for (engine::Transform* e : world->FindByPath("Enemies")->transform().children()) {
            if (e->gameObject().GetComponent<engine::MeshRenderer>()->hasMaterialInstance()) {
                brightestEnemy = std::max(brightestEnemy, brightness(e->gameObject()));
            }
        }
    }
    EXPECT_GT(brightest, own * 1.5f) << "the ball flashes";
    EXPECT_GT(brightestEnemy, 4.0f) << "so does the enemy that hit it";
    world->RunFrames(40);
    EXPECT_FALSE(flash.flashing());
    EXPECT_FLOAT_EQ(brightness(body), own) << "its own colour again";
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
