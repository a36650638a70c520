// The sixty levels as a player meets them: each loads cleanly, the bot wins them all in one run
// that wraps to the first level, the remembered level survives a restart, and a player who
// never touches the screen loses every level after the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/play/Autoplay.h"
#include "app/play/Bot.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/SdkBackend.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

// The error lines written on purpose: the level flow's whenever it opens the floating ad, and
// the channel check's whenever a channel widget (the more-games button) asks for the store.
bool Unexpected(const engine::LogLine& line) {
    return line.level == engine::LogLevel::Error && line.text != "openAdmini_video" &&
           !line.text.starts_with("Enum_Channel");
}

class BotTest : public PlayFixture {};

TEST_F(BotTest, EveryLevelLoadsAndStartsWithoutAnErrorLine) {
    for (int level = 1; level <= 60; ++level) {
        log.Clear();
        StartAt(level);
        world->RunFrames(3);
        ASSERT_EQ(world->activeScene().name, "lv" + std::to_string(level));
        for (const engine::LogLine& line : log.lines()) {
            EXPECT_FALSE(Unexpected(line)) << "lv" << level << ": " << line.text;
        }
    }
}

TEST_F(BotTest, WinsAllSixtyInOneRunThatWrapsToTheFirstLevelAndIsRememberedAfterARestart) {
    game_content::GameWorld g = game();
    const std::vector<play::LevelResult> results = play::Autoplay(g, 1, 60);
    ASSERT_EQ(results.size(), 60u);
    for (const play::LevelResult& r : results) {
        EXPECT_TRUE(r.won) << play::ResultLine(r);
        EXPECT_GT(r.swallowed, 0) << play::ResultLine(r);
    }
    EXPECT_EQ(world->activeScene().name, "lv1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("last"), "lv1");

    Restart();
    world->LoadNow(0);
    world->Step();
    EXPECT_EQ(world->activeScene().name, "lv1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("last"), "lv1");
}

TEST_F(BotTest, ARestartResumesTheLevelReachedThroughTheNextLevelButton) {
    game_content::GameWorld g = game();
    ASSERT_EQ(play::Autoplay(g, 1, 2).size(), 2u);
    ASSERT_EQ(world->activeScene().name, "lv3");

    Restart();
    world->LoadNow(0);
    world->Step();
    EXPECT_EQ(world->activeScene().name, "lv3");
}

// A skip video that pays nothing (here: it never answers) is not asked for again: the bot
// gives up and plays the level afresh, instead of asking for the video until its time runs out.
TEST_F(BotTest, AfterASkipVideoThatPaysNothingTheBotGivesUp) {
    PublisherSdk::SdkBackend::Instance().Configure(PublisherSdk::LoadSdkConfig(
        std::string(HOLE_CONTENT_DIR) + "/sdk.json",
        {"placements.dj_mfzs.ready=always", "placements.dj_mfzs.seconds=1",
         "placements.dj_mfzs.ending=never"}));
    StartAt(2);
    play::Bot idle(false);
    game_content::GameWorld g = game();
    ASSERT_FALSE(play::PlayLevel(g, idle).won);
    const engine::Handle scene = world->FindByPath("Canvas")->handle();
    for (int frame = 0; frame < 20 * 60 && world->FindByPath("Canvas")->handle() == scene;
         ++frame) {
        idle.Act(*world);
        world->Step();
    }
    EXPECT_NE(world->FindByPath("Canvas")->handle(), scene) << "the level was never left";
    EXPECT_EQ(world->activeScene().name, "lv2");
    int skipVideos = 0;
    for (const auto& call :
         PublisherSdk::SdkBackend::Instance().journal().Find("SdkAds", "openAd")) {
        skipVideos += call.args.asArray().at(0).asString() == "dj_mfzs";
    }
    EXPECT_EQ(skipVideos, 1);
}

// The bot goes over the enemies in the order of their handles, which follow every object made
// before them; of two threats met at once it must choose by where they are, not by that order,
// or a level would play differently after an unrelated object was added to a scene.
TEST_F(BotTest, PlaysALevelTheSameWhateverHandlesItsEnemiesGet) {
    for (const int level : {19, 38, 46}) {
        std::vector<std::string> lines;
        for (const int spacers : {0, 5, 13}) {
            Restart();
            // Made and destroyed in turn, so the level's objects reuse their slots in another
            // order.
            std::vector<engine::GameObject*> made;
            for (int i = 0; i < spacers; ++i) {
                made.push_back(&world->CreateObject("Spacer"));
            }
            for (std::size_t i = made.size(); i-- > 0;) {
                if (i % 2 == 0) {
                    world->Destroy(*made[i]);
                }
            }
            world->Step();
            StartAt(level);
            play::Bot bot;
            game_content::GameWorld g = game();
            lines.push_back(play::ResultLine(play::PlayLevel(g, bot)));
        }
        EXPECT_EQ(lines[0], lines[1]) << "level " << level;
        EXPECT_EQ(lines[0], lines[2]) << "level " << level;
    }
}

// In blocks of fifteen levels, so that a slow (sanitizer) build runs them side by side.
class IdlePlayerTest : public PlayFixture, public ::testing::WithParamInterface<int> {};

TEST_P(IdlePlayerTest, APlayerWhoNeverTouchesTheScreenWinsNoLevel) {
    const int first = GetParam();
    for (int level = first; level < first + 15; ++level) {
        StartAt(level);
        play::Bot idle(false);
        game_content::GameWorld g = game();
        const play::LevelResult r = play::PlayLevel(g, idle);
        EXPECT_FALSE(r.won) << play::ResultLine(r);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, IdlePlayerTest, ::testing::Values(1, 16, 31, 46),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "From" + std::to_string(info.param);
                         });

}  // namespace
