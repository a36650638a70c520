// The framework's typed preferences and its three settings, over the real store in a temporary
// data folder.
#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/framework/MyPlayerPrefs.h"
#include "game/framework/PlayerPreKey.h"
#include "game/framework/PlayerPrefMgr.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

using qor::MyPlayerPrefs;
using qor::PlayerPrefMgr;

namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::DataFolder::SetPath(folder.path().string());
    }
    // Runs before the folder member is destroyed, so the store is closed while its folder still
    // exists.
    void TearDown() override { engine::PlayerPrefs::Close(); }
    testing_support::TempDir folder;
};

}  // namespace

TEST_F(PreferencesTest, BooleansAreIntegersAndAnyNonZeroIsTrue) {
    EXPECT_FALSE(MyPlayerPrefs::GetBool("flag"));
    MyPlayerPrefs::SetInt("flag", 5);
    EXPECT_TRUE(MyPlayerPrefs::GetBool("flag"));
    MyPlayerPrefs::SetBool("flag", true);
    EXPECT_EQ(MyPlayerPrefs::GetInt("flag", 0), 1);
    MyPlayerPrefs::SetBool("flag", false);
    // The default is 7, so reading 0 proves that false was stored and not just left missing.
    EXPECT_EQ(MyPlayerPrefs::GetInt("flag", 7), 0);
    MyPlayerPrefs::SetString(qor::PlayerPreKey::lastCurrentknife, "关卡");
    // Read through the engine's store to pin the key's exact spelling, which differs in case from
    // the constant's name.
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastCurrentknife"), "关卡");
    EXPECT_EQ(MyPlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
}

TEST_F(PreferencesTest, ShopEffectCountsHaveOneKeyPerIndex) {
    EXPECT_EQ(PlayerPrefMgr::GetShopEffectCount(0), 0);
    PlayerPrefMgr::SetShopEffectCount(1, 4);
    // The index is simply appended to the key, so a negative one is accepted and gets a key of its
    // own.
    PlayerPrefMgr::SetShopEffectCount(-1, 9);
    EXPECT_EQ(PlayerPrefMgr::GetShopEffectCount(0), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("shopEffectCount1"), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("shopEffectCount-1"), 9);
    PlayerPrefMgr::SetUnLockViewCount(3);
    EXPECT_EQ(PlayerPrefMgr::inst().GetUnLockViewCount(), 3);
    EXPECT_EQ(&PlayerPrefMgr::inst(), &PlayerPrefMgr::inst());
}

TEST_F(PreferencesTest, ASettingSurvivesAForcedStopRightAfterItsSetter) {
    // Closed first, so the getter at the end must read what the child left on disk.
    engine::PlayerPrefs::Close();
    const std::vector<long> acks = testing_support::RunAndKill(
        [](const testing_support::Ack& ack) {
            PlayerPrefMgr::SetPopUpShakeTip(true);
            // Reported straight after the setter with no save in between, so the setter itself
            // must have made the value durable.
            ack(1);
            // pause returns after a handled signal, so the loop keeps the child from ending
            // normally before it is killed.
            for (;;) {
                ::pause();
            }
        },
        1);
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_TRUE(PlayerPrefMgr::GetPopUpShakeTip());
}
