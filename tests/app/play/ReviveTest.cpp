// A revive in the shipped levels, the first and the most crowded: the player loses, watches the
// revive video, and the ball rolls on from where it was lost under its shield while the bot
// takes over; the level is won on that one loss (one failure report, one interstitial, one
// death cue heard).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "app/play/Bot.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "game/GameWorld.h"
#include "game/gameplay/DefencePlayer.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

// A sound device that hears nothing and counts every clip it is asked to start, by name.
class CountingSound : public engine::AudioBackend {
  public:
    explicit CountingSound(std::map<std::string, int>& started) : started_(started) {}
    Voice Start(const std::shared_ptr<const engine::AudioClip>& clip,
                const engine::VoiceSettings&) override {
        ++started_[clip->name];
        return ++last_;
    }
    void Update(Voice, const engine::VoiceSettings&) override {}
    void Stop(Voice) override {}

  private:
    std::map<std::string, int>& started_;
    Voice last_ = 0;
};

class ReviveTest : public PlayFixture {
  protected:
    // The game's world anew, its sound going to a CountingSound that fills `started`.
    void CountSounds() {
        world.reset();
        world = std::make_unique<engine::World>();
        game_content::InstallSystems(*world, {}, [this](engine::World& w) {
            engine::InstallAudio(w, std::make_unique<CountingSound>(started));
        });
        levels = game_content::InstallLevels(*world, HOLE_CONTENT_DIR);
    }
    std::map<std::string, int> started;

    int Calls(const std::string& facet, const std::string& call) {
        const auto& entries = PublisherSdk::SdkBackend::Instance().journal().entries();
        return static_cast<int>(std::ranges::count_if(
            entries, [&](const auto& e) { return e.facet == facet && e.call == call; }));
    }
    // Steps until the object at `path` is shown, at most `seconds` of game time.
    bool StepUntilShown(const char* path, float seconds) {
        for (int i = 0; i * world->frameTime() < seconds && !Shown(path); ++i) {
            world->Step();
        }
        return Shown(path);
    }
    // Drags the hole to the track's edge, out of the ball's lane, and lets go.
    void DragHoleAside() {
        const engine::Camera& camera = *engine::Camera::main();
        const glm::vec3 hole = world->FindByPath("Hole/Surface")->transform().position();
        const glm::vec3 from = camera.WorldToScreenPoint(hole);
        const glm::vec3 to = camera.WorldToScreenPoint({hole.x, hole.y, 5.5f});
        engine::InputSystem::Queue().Press(from.x, from.y);
        world->Step();
        engine::InputSystem::Queue().Move(to.x, to.y);
        world->Step();
        engine::InputSystem::Queue().Release(to.x, to.y);
        world->Step();
    }
};

TEST_F(ReviveTest, ARevivedRunCanStillBeWonOnTheOneLoss) {
    for (const int level : {1, 60}) {
        SCOPED_TRACE("level " + std::to_string(level));
        PublisherSdk::SdkBackend::Instance().Configure(
            PublisherSdk::LoadSdkConfig(std::string(HOLE_CONTENT_DIR) + "/sdk.json",
                                        {"placements.level_fail_mfzs.ready=always",
                                         "placements.mediation_interstitial.ready=never"}));
        log.Clear();
        CountSounds();
        StartAt(level);
        ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
        DragHoleAside();
        ASSERT_TRUE(StepUntilShown("Canvas/LosePanel", 60.0f));
        ASSERT_TRUE(Press("Canvas/LosePanel/ContinueButton"));
        ASSERT_TRUE(StepUntilShown("Canvas/GamePlayPanel", 30.0f)) << "no revive";

        // The revive's pulse is the drawn body's: the ball's trigger keeps its size.
        const DefencePlayer& ball = *world->FindByPath("Ball")->GetComponent<DefencePlayer>();
        const engine::Transform& body = world->FindByPath("Ball/Body")->transform();
        float smallest = 1.0f;
        // Hands off while the shield lasts: no enemy in reach, standing or walking, costs
        // anything. Then the bot plays on.
        while (ball.shielded()) {
            ASSERT_FALSE(Shown("Canvas/LosePanel")) << "lost under the shield";
            smallest = std::min(smallest, body.localScale().x);
            EXPECT_EQ(ball.transform().lossyScale(), glm::vec3(1.0f));
            world->Step();
        }
        play::Bot bot;
        bool won = false;
        for (int i = 0; i * world->frameTime() < 60.0f; ++i) {
            const play::Sight& sight = bot.Act(*world);
            if (sight.won || sight.lost) {
                won = sight.won;
                break;
            }
            smallest = std::min(smallest, body.localScale().x);
            EXPECT_EQ(ball.transform().lossyScale(), glm::vec3(1.0f));
            world->Step();
        }
        EXPECT_TRUE(won) << "ball at x " << ball.transform().position().x;
        EXPECT_LT(smallest, 1.0f) << "the revive shows";
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "LoseGame"), 1);
        EXPECT_EQ(started["death"], 1);
        EXPECT_EQ(Calls("SdkStats", "failLevel"), 1);
        EXPECT_EQ(Calls("MediationAds", "showInterstitial"), 2)
            << "one for the loss, one for the win";
        started.clear();
        Restart();
    }
}

}  // namespace
