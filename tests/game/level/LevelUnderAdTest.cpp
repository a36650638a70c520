// A full-screen ad over a level takes the player's taps and the back key, whichever way they
// come: here as an `--input` script plays them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/input/InputScript.h"
#include "sdk/PublisherSdk.h"
#include "tests/game/support/LevelWorld.h"

namespace {

using LevelUnderAdTest = testing_support::LevelWorld;

TEST_F(LevelUnderAdTest, ScriptedTapsAndTheBackKeyStayOnTheAd) {
    Reset({"placements.level_win.ready=always", "placements.level_win.seconds=30"},
          engine::ParseInputScript("3 click Canvas/MainMenu/BtnPlay\n"   // under the ad
                                   "6 key 27\n"                          // closes the ad
                                   "9 click Canvas/MainMenu/BtnPlay\n",  // the ad gone
                                   "under_ad.txt"));
    engine::Resources::Add("ExitPanel",
                           engine::ReadJsonFile(HOLE_CONTENT_DIR "/prefabs/ExitPanel.json"));
    Start();  // frame 0: the level lets the SDK see the back key
    PublisherSdk::SdkAds::openAd("level_win");
    PublisherSdk::SdkBackend& sdk = PublisherSdk::SdkBackend::Instance();
    ASSERT_TRUE(sdk.fullscreen().has_value());

    Frames(5);
    EXPECT_TRUE(Active("Canvas/MainMenu")) << "Play was tapped through the ad";
    EXPECT_TRUE(sdk.fullscreen().has_value());

    Frames(2);
    EXPECT_FALSE(sdk.fullscreen().has_value()) << "the back key closes the ad";
    EXPECT_EQ(world->FindByPath("ExitPanel(Clone)"), nullptr) << "the game saw the back key";
    for (const std::string& call : Calls("SdkAds")) {
        EXPECT_NE(call, "SdkAds.openAd(exit_game)") << "the game saw the back key";
    }

    Frames(4);
    EXPECT_FALSE(Active("Canvas/MainMenu")) << "with the ad gone, the tap plays";
    EXPECT_TRUE(Active("Canvas/GamePlayPanel"));
}

}  // namespace
