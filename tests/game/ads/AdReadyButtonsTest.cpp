/*
 * Checks how a screen's list of ad buttons follows the SDK's readiness answers, and how a delayed
 * button appears. The scene loads with its panel hidden, so the SDK is asked nothing until a test
 * activates the panel; the list then asks once per entry and shows or hides the buttons. The SDK
 * journal and the log capture are the evidence for which questions were asked. The delay test uses
 * no scene objects and counts steps of 0.25 s.
 */
#include "game/ads/ADReadyBtnList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ads/AdsTypes.h"
#include "game/ads/DelayShowBtn.h"
#include "game/framework/DataMgr_qor.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"
#include "support/CoreTestWorld.h"
#include "support/SdkCalls.h"

namespace {

using Lines = std::vector<std::string>;

// "dj_mfzs" is ready, "pass_mfzs" never is; two buttons offer "dj_mfzs" (a duplicate entry).
constexpr const char* kScene = R"({"objects": [
  {"name": "LosePanel", "active": false, "components": [{"type": "ADReadyBtnList", "fields": {
     "adBtnPrefabs": [{"AdName": "dj_mfzs", "prefab": "LosePanel/Skip"},
                      {"AdName": "pass_mfzs", "prefab": "LosePanel/Pass"},
                      {"AdName": "dj_mfzs", "prefab": "LosePanel/SkipToo"}]}}],
   "children": [{"name": "Skip", "active": false}, {"name": "Pass"}, {"name": "SkipToo", "active": false}]}]})";

class AdReadyButtonsTest : public ::testing::Test {
  protected:
    // The type names and the SDK placements are in place before the scene that mentions them is
    // loaded.
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterAdsTypes(engine::TypeRegistry::Global());
        PublisherSdk::SdkBackend::Instance().Configure(PublisherSdk::ParseSdkConfig(
            engine::ParseJson(R"({"placements": {"dj_mfzs": {"kind": "rewardedVideo"},
                "pass_mfzs": {"kind": "rewardedVideo", "ready": "never"}}})",
                              "test"),
            "test"));
        world.LoadDocumentNow(engine::ParseJson(kScene, "lose"), "lose");
    }
    // Reads the object's own flag, so a button's state can be told apart from that of the panel
    // above it.
    bool Active(const char* path) const { return world.FindByPath(path)->activeSelf(); }
    engine::World world;
    engine::LogCapture log;
};

TEST_F(AdReadyButtonsTest, ButtonsFollowReadinessAtActivationDuplicatesAskedTwice) {
    world.FindByPath("LosePanel")->SetActive(true);
    EXPECT_TRUE(Active("LosePanel/Skip"));
    // Pass is active in the scene, so the list must have switched it off; Skip starts inactive and
    // must be switched on.
    EXPECT_FALSE(Active("LosePanel/Pass"));
    EXPECT_FALSE(Active("LosePanel/SkipToo"));  // the duplicate's own button is left alone
    // The questions follow the three list entries in order, not the two distinct names, so dj_mfzs
    // is asked twice.
    EXPECT_EQ(testing_support::SdkCalls({"SdkAds"}),
              (Lines{R"(SdkAds.isAdReady ["dj_mfzs"] -> true)",
                     R"(SdkAds.isAdReady ["pass_mfzs"] -> false)",
                     R"(SdkAds.isAdReady ["dj_mfzs"] -> true)"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "key有重复"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "2"));
    auto* list = world.FindByPath("LosePanel")->GetComponent<ADReadyBtnList>();
    // Three entries with one repeated name leave two keys.
    EXPECT_EQ(list->adBtnPrefabDict.size(), 2u);
    EXPECT_EQ(ADReadyBtnList::Instance().get(), list);

    // No check while the screen is up; ShowDic rebuilds without asking or touching buttons.
    PublisherSdk::SdkBackend::Instance().journal().Clear();
    // Hidden by hand while its placement is ready: had ShowDic or the step touched the buttons,
    // Skip would be active again below.
    world.FindByPath("LosePanel/Skip")->SetActive(false);
    list->ShowDic();
    world.Step();
    EXPECT_TRUE(testing_support::SdkCalls({"SdkAds"}).empty());
    EXPECT_FALSE(Active("LosePanel/Skip"));
    // The log was not cleared, so this is one message from the activation and one from the
    // rebuild.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "key有重复"), 2);

    // Review builds show every listed button without asking.
    qor::DataMgr_qor::isSuCaiVer = true;
    // The list acts on activation, so the panel has to go off and on again for the flag to take
    // effect. Pass now shows although its placement is never ready.
    world.FindByPath("LosePanel")->SetActive(false);
    world.FindByPath("LosePanel")->SetActive(true);
    EXPECT_TRUE(Active("LosePanel/Skip"));
    EXPECT_TRUE(Active("LosePanel/Pass"));
    EXPECT_TRUE(testing_support::SdkCalls({"SdkAds"}).empty());
}

TEST_F(AdReadyButtonsTest, AnEmptyListAsksNothingAndCountsZero) {
    // The new object is active, so the list runs during AddComponent and needs no Step.
    auto* list = world.CreateObject("Empty").AddComponent<ADReadyBtnList>();
    EXPECT_TRUE(list->adBtnPrefabDict.empty());
    EXPECT_TRUE(testing_support::SdkCalls({"SdkAds"}).empty());
    EXPECT_EQ(testing_support::InfoLines(log), Lines{"0"});
}

TEST_F(AdReadyButtonsTest, UnknownPlacementInASceneIsALoadError) {
    // coin_mfzs is not among the two placements configured in SetUp, and the load itself has to
    // throw.
    EXPECT_THROW(world.LoadDocumentNow(engine::ParseJson(R"({"objects": [{"name": "L",
        "components": [{"type": "ADReadyBtnList", "fields": {"adBtnPrefabs": [
        {"AdName": "coin_mfzs", "prefab": null}]}}]}]})",
                                                         "bad"),
                                       "bad"),
                 engine::SceneError);
}

TEST_F(AdReadyButtonsTest, DelayedButtonPopsInAfterTheLastActivation) {
    world.SetFrameTime(0.25f);
    engine::GameObject& button = world.CreateObject("giveup");
    // Hidden before the component is added, so scale can be set before the first activation uses
    // it.
    button.SetActive(false);
    auto* delay = button.AddComponent<qor::DelayShowBtn>();
    delay->scale = glm::vec3(0.5f);
    button.SetActive(true);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(0.5f));
    world.RunFrames(4);  // 1 s
    button.SetActive(false);
    // A different scale is set while hidden, to show that activation writes 0.5 again instead of
    // keeping what it finds.
    button.transform().SetLocalScale(glm::vec3(3.0f));
    button.SetActive(true);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(0.5f));
    world.RunFrames(7);  // 2.75 s after the first activation, 1.75 s after the second
    EXPECT_EQ(button.transform().localScale(), glm::vec3(0.5f));
    // The eighth step after the second activation makes 8 * 0.25 = 2 s, and the button takes full
    // size. Counted from the first activation, the 2 s would have been over four steps earlier.
    // Steps of 0.25 add up exactly in binary, so the boundary is sharp.
    world.RunFrames(1);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1.0f));
}

}  // namespace
