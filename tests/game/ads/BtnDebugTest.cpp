/*
 * Checks the process-wide flags behind the ads code and the debug buttons that read and set them.
 * The flags are static and outlive a World, so SetUp resets them before each test, and one test
 * shows that the reset brings back their initial values.
 */
#include "game/ads/BtnDebug.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "game/ads/DataMgr.h"
#include "game/framework/DataMgr_qor.h"

namespace {

class AdsFlagsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    engine::World world;
};

TEST_F(AdsFlagsTest, BtnDebugShowsOnlyInADebugBuildDecidedOnce) {
    engine::GameObject& hidden = world.CreateObject("debug");
    hidden.AddComponent<BtnDebug>();
    // The component hides its own object during AddComponent, before any Step.
    EXPECT_FALSE(hidden.activeSelf());

    qor::DataMgr_qor::isDebugVer = true;
    engine::GameObject& shown = world.CreateObject("debug");
    auto* buttons = shown.AddComponent<BtnDebug>();
    EXPECT_TRUE(shown.activeSelf());
    // The flag changes after the component has decided, and a Step follows, to show that it is not
    // read again.
    qor::DataMgr_qor::isDebugVer = false;
    world.Step();
    EXPECT_TRUE(shown.activeSelf());

    buttons->VideoTrue();
    EXPECT_TRUE(qor::DataMgr_qor::isVideoCBTrue);
    buttons->VideoFalse();
    EXPECT_FALSE(qor::DataMgr_qor::isVideoCBTrue);
}

TEST_F(AdsFlagsTest, ResetRestoresTheStaticInitialValues) {
    // Values other than the initial ones are written first, so the checks after ResetAll cannot
    // pass by chance.
    qor::DataMgr_qor::gameState = qor::GameState::ExitPanel;
    qor::DataMgr_qor::isFirstEnter = false;
    qor::DataMgr::placenameInHintBtn = qor::PlaceName::Title;
    engine::ProcessState::ResetAll();
    EXPECT_EQ(qor::DataMgr_qor::gameState, qor::GameState::Ready);
    EXPECT_TRUE(qor::DataMgr_qor::isFirstEnter);
    EXPECT_EQ(qor::DataMgr::placenameInHintBtn, qor::PlaceName::Ingame);
    EXPECT_EQ(qor::DataMgr::placeName, qor::PlaceName::Null);
}

TEST_F(AdsFlagsTest, DataMgrRegistersAsTheSingleInstance) {
    auto* mgr = world.CreateObject("DataMgr").AddComponent<qor::DataMgr>();
    EXPECT_EQ(qor::DataMgr::Instance().get(), mgr);
}

}  // namespace
