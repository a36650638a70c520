/*
 * Checks what the analytics layer sends to the statistics SDK and what it writes to the log. Most
 * sends are covered by one table, in which every case runs from a reset process and has its calls
 * and lines compared whole and in order. The other tests follow the milestone maps, which are
 * shared static state: a caller fills a map, the send reports it, and its values are then put back
 * to "0". The last test separates the log lines that the DDebug switch controls from those it
 * leaves alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/analytics/GameTJ.h"
#include "game/analytics/TJ_Excute.h"
#include "game/framework/DDebug.h"
#include "support/SdkCalls.h"

namespace {

using testing_support::SdkCalls;
using Lines = std::vector<std::string>;

class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    engine::LogCapture log;
};

TEST_F(AnalyticsTest, EventsSendTheirIdsLabelsAndLines) {
    // Both lists are compared for equality, so an empty one demands that nothing was sent or
    // nothing was logged.
    struct Case {
        const char* what;
        std::function<void()> send;
        Lines calls;
        Lines lines;
    };
    // The label depends on both placement and event: some pairs send an empty string. A success
    // sends two events, completed and then finish, while a failure sends finish alone. The label
    // "x{0}%s" shows that format marks in a label pass through as plain text, in the call and in
    // the log.
    const Case cases[] = {
        {"video show of a placement without a label",
         [] { qor::GameTJ::VideoAD_Show("level_fail_mfzs"); },
         {R"(SdkStats.customEvent ["onVideoShow",""])"},
         {}},
        {"video play",
         [] { qor::GameTJ::VideoAD_Play("gold_mfzs"); },
         {R"(SdkStats.customEvent ["onVideoPlay","gold_mfzs"])"},
         {}},
        {"video success",
         [] { qor::GameTJ::VideoAD_Success("double_mfzs"); },
         {R"(SdkStats.customEvent ["onVideoCompleted","double_mfzs"])",
          R"(SdkStats.customEvent ["onVideoFinish","double_mfzs"])"},
         {}},
        {"video fail",
         [] { qor::GameTJ::VideoAD_Fail("dj_mfzs"); },
         {R"(SdkStats.customEvent ["onVideoFinish",""])"},
         {}},
        {"label",
         [] { qor::GameTJ::CustomEvent("e", "x{0}%s"); },
         {R"(SdkStats.customEvent ["e","x{0}%s"])"},
         {"TJManager: 打点e <<<<<<<< x{0}%s"}},
        {"empty label",
         [] { qor::GameTJ::CustomEvent("e", std::string()); },
         {R"(SdkStats.customEvent ["e"])"},
         {"TJManager: 打点e <<<<<<<< "}},
        {"no map", [] { qor::GameTJ::CustomEvent("e", nullptr); }, {}, {}},
        {"map in insertion order",
         [] {
             // The keys are deliberately out of alphabetical order: the log lines and the JSON
             // must both keep "b" before "a", which a sorted map would break.
             const qor::AttributeMap map{{"b", "2"}, {"a", "1"}};
             qor::GameTJ::CustomEvent("e", &map);
         },
         {R"(SdkStats.customEvent ["e",{"b":"2","a":"1"}])"},
         {"TJKey:b--------------TJValue:2", "TJKey:a--------------TJValue:1",
          "TJManager: 打点e <<<<<<<<-- "}},
        {"level fail before any enter",
         [] { qor::GameTJ::Level_Fail(); },
         {R"(SdkStats.failLevel ["",""])"},
         {"TJManager: 关卡失败 <<<<<<<<-- "}},
        {"level enter then success",
         [] {
             // The finish call takes no level, so its "7" can only come from what Level_Enter
             // remembered. The case before this one shows the other side: with no enter since the
             // reset, the level is sent as an empty string.
             qor::GameTJ::Level_Enter(7);
             qor::GameTJ::Level_Succ();
         },
         {R"(SdkStats.startLevel ["7"])", R"(SdkStats.finishLevel ["7",""])"},
         {"TJManager: 关卡开始7 <<<<<<<<-- ", "TJManager: 关卡完成7 <<<<<<<<-- "}},
        {"milestone sent straight, every time",
         [] {
             // Sent twice to show that no once-only guard sits in front of this milestone.
             qor::TJ_Excute::TJ_app_home_show();
             qor::TJ_Excute::TJ_app_home_show();
         },
         {R"(SdkStats.customEvent ["app_home_show"])", R"(SdkStats.customEvent ["app_home_show"])"},
         {}},
        {"untouched milestone map",
         [] { qor::TJ_Excute::TJ_epicGift(); },
         {R"(SdkStats.customEvent ["epicGift",{}])"},
         {"TJManager: 打点epicGift <<<<<<<<-- "}},
        {"shop skin with an empty value",
         [] { qor::TJ_Excute::TJ_shop_skinId(""); },
         {R"(SdkStats.customEvent ["shop",{"skinId":""}])"},
         {"TJKey:skinId--------------TJValue:", "TJManager: 打点shop <<<<<<<<-- "}},
    };
    for (const Case& c : cases) {
        // The remembered level and the milestone maps outlive a case, so each one starts from a
        // reset. The log is cleared after it, which leaves only the lines that send() writes.
        engine::ProcessState::ResetAll();
        log.Clear();
        c.send();
        EXPECT_EQ(SdkCalls({"SdkStats"}), c.calls) << c.what;
        EXPECT_EQ(log.texts(), c.lines) << c.what;
    }
}

TEST_F(AnalyticsTest, AMilestoneReportsItsAttributesOnceThenZero) {
    // The accessor returns the shared map by reference, so this assignment is what the next send
    // reports. After sending, the value becomes "0" but the key stays, so the second send reports
    // level "0" and not an empty map.
    qor::TJ_Excute::Self_InGame()["level"] = "3";
    qor::TJ_Excute::TJ_self_InGame();
    qor::TJ_Excute::TJ_self_InGame();
    EXPECT_EQ(SdkCalls({"SdkStats"}),
              (Lines{R"(SdkStats.customEvent ["self_InGame",{"level":"3"}])",
                     R"(SdkStats.customEvent ["self_InGame",{"level":"0"}])"}));
    // Within one send the order is attributes, event, reset. The reset line comes last, and it is
    // logged on the second send too, although the value is already "0".
    EXPECT_EQ(log.texts(),
              (Lines{"TJKey:level--------------TJValue:3", "TJManager: 打点self_InGame <<<<<<<<-- ",
                     "pair.Key===level==========pair.Value===0",
                     "TJKey:level--------------TJValue:0", "TJManager: 打点self_InGame <<<<<<<<-- ",
                     "pair.Key===level==========pair.Value===0"}));
}

TEST_F(AnalyticsTest, AMilestoneMapSetToNoneReadsAsANewEmptyOne) {
    qor::TJ_Excute::DistcommonGift()["gift"] = "1";
    // Setting the map to none drops the "gift" entry as well. The reset that follows must cope
    // with the absent map, and it logs nothing because there is no entry to put back.
    qor::TJ_Excute::DistcommonGift(std::nullopt);
    qor::TJ_Excute::ResetTJ_commonGift();
    EXPECT_TRUE(qor::TJ_Excute::DistcommonGift().empty());
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(AnalyticsTest, DDebugSwitchSilencesGameTJLinesButNotEventsOrResetLines) {
    // With the switch off, the lines GameTJ writes for keys and events disappear. The reset line
    // and the line of TJ_Excute's own CustomEvent still appear, and both events still reach the
    // SDK.
    DDebug::SetLog(nullptr, false);
    qor::TJ_Excute::SelfShop()["shop"] = "5";
    qor::TJ_Excute::TJ_self_Shop();
    qor::TJ_Excute::CustomEvent("e", "l");
    EXPECT_EQ(SdkCalls({"SdkStats"}), (Lines{R"(SdkStats.customEvent ["self_Shop",{"shop":"5"}])",
                                             R"(SdkStats.customEvent ["e","l"])"}));
    EXPECT_EQ(log.texts(),
              (Lines{"pair.Key===shop==========pair.Value===0", "TJManager: 打点e <<<<<<<< l"}));
}

}  // namespace
