/*
 * Exercises the native ad slots end to end, from a screen being switched on or off to the calls
 * that reach the ads SDK. Enabling a screen's CheckAdYuans hides every slot under "ADYuansParent"
 * and then activates the one named by its size; the AdYuans on that slot opens "load_msg" in the
 * slot's rectangle and closes it when the slot is hidden. The tests follow this path through three
 * outputs: the slots' active flags, the backend's journal of calls, and the captured log. Slots
 * have to exist before a screen is activated, since the screen looks for them at that moment.
 */
#include "game/ads/CheckAdYuans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdYuans.h"
#include "game/framework/DDebug.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"
#include "support/CoreTestWorld.h"
#include "support/SdkCalls.h"

namespace {

using Lines = std::vector<std::string>;

// "ADYuansParent" with its three slots, all hidden, and two screens that want an ad.
class NativeAdSlotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        // "load_msg" is declared as a native placement because the tests expect the backend to
        // list it in nativeAds() once a slot opens it.
        PublisherSdk::SdkBackend::Instance().Configure(PublisherSdk::ParseSdkConfig(
            engine::ParseJson(R"({"placements": {"load_msg": {"kind": "native"}}})", "test"),
            "test"));
    }
    // Each slot is deactivated before its AdYuans is added, so building the slots opens no ad and
    // the journal starts empty. The width of 300 is what the first test traces: it comes back as
    // the ad's width, and as "rect x -150", half of it to the left.
    void MakeSlots(const std::vector<std::string>& names) {
        engine::GameObject& parent = world.CreateObject("ADYuansParent");
        for (const std::string& name : names) {
            engine::GameObject& slot = world.CreateObject(name, &parent.transform());
            slot.SetActive(false);
            slot.AddComponent<engine::RectTransform>()->sizeDelta = {300.0f, 200.0f};
            slot.AddComponent<qor::AdYuans>();
        }
    }
    // The screen is returned inactive with its size already set, because the size is read when the
    // screen is enabled. The caller decides when that happens by activating the object.
    CheckAdYuans& Screen(qor::ADYuansSize size) {
        engine::GameObject& screen = world.CreateObject("Screen");
        screen.SetActive(false);
        auto* check = screen.AddComponent<CheckAdYuans>();
        check->adYuansSize = size;
        return *check;
    }
    // The lookup result is dereferenced directly, so the slot must exist; a test that leaves a
    // slot out may not ask for it here.
    bool Shown(const std::string& slot) const {
        return world.FindByPath("ADYuansParent/" + slot)->activeSelf();
    }
    // The SDK calls and the framework lines, as one story.
    Lines Story() const {
        // Each journal entry is cut at its first space, which drops the arguments, and the
        // placement name is put back if it occurred in them. An opening call with its whole
        // rectangle thus becomes "SdkAds.openNativeAdInRect load_msg", so expectations don't
        // depend on coordinates.
        Lines out;
        for (const std::string& call : testing_support::SdkCalls({"SdkAds"})) {
            out.push_back(call.substr(0, call.find(' ')) +
                          (call.find("load_msg") != std::string::npos ? " load_msg" : ""));
        }
        return out;
    }
    engine::World world;
    engine::LogCapture log;
};

// The names match the paths that Shown() and the screens look up under the container.
const Lines kSlots = {"ADYuansLarge", "ADYuansMiddle", "ADYuansSmall"};
const std::string kClosed = "MyAD:CloseAdload_msg";

TEST_F(NativeAdSlotsTest, EachScreenShowsItsSlotAndTheLastOneShownWins) {
    MakeSlots(kSlots);
    CheckAdYuans& middle = Screen(qor::ADYuansSize::Middle);
    CheckAdYuans& small = Screen(qor::ADYuansSize::Small);

    // No slot is showing yet, but hiding them all closes the placement once anyway, so a close
    // comes before the very first open.
    middle.gameObject().SetActive(true);
    EXPECT_TRUE(Shown("ADYuansMiddle"));
    EXPECT_EQ(Story(), (Lines{"SdkAds.closeAd load_msg", "SdkAds.openNativeAdInRect load_msg"}));
    // This has to be an ASSERT: the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(PublisherSdk::SdkBackend::Instance().nativeAds().size(), 1u);
    EXPECT_EQ(PublisherSdk::SdkBackend::Instance().nativeAds()[0].rect.width, 300);
    EXPECT_EQ(testing_support::InfoLines(log),
              (Lines{"HideAll", kClosed, "AdYuansOnEnable", "AdYuans rect x -150"}));

    // The second screen: the first slot hides (closing the ad), the placement is closed once
    // more, then it opens in the new slot.
    PublisherSdk::SdkBackend::Instance().journal().Clear();
    // The middle screen stays active here. Only the slots are exclusive, not the screens, which is
    // what lets the last step switch off an older screen while a newer one is showing.
    small.gameObject().SetActive(true);
    EXPECT_FALSE(Shown("ADYuansMiddle"));
    EXPECT_TRUE(Shown("ADYuansSmall"));
    EXPECT_EQ(Story(), (Lines{"SdkAds.closeAd load_msg", "SdkAds.closeAd load_msg",
                              "SdkAds.openNativeAdInRect load_msg"}));

    // Any screen going away hides every slot, even one shown after it.
    middle.gameObject().SetActive(false);
    // The small screen is still active at this point, yet its slot is hidden too, because
    // disabling a screen hides all slots and not just its own.
    for (const std::string& slot : kSlots) {
        EXPECT_FALSE(Shown(slot)) << slot;
    }
    EXPECT_TRUE(PublisherSdk::SdkBackend::Instance().nativeAds().empty());
}

TEST_F(NativeAdSlotsTest, AScreenWithoutASizeHidesEverySlot) {
    MakeSlots(kSlots);
    // Activating the slot by hand opens an ad that the screen then has to close. The log is
    // cleared afterwards so that the opening lines are not compared. Two closing lines follow: one
    // from the slot as it is hidden, one from HideAll itself.
    world.FindByPath("ADYuansParent/ADYuansLarge")->SetActive(true);
    log.Clear();
    Screen(qor::ADYuansSize::Null).gameObject().SetActive(true);
    EXPECT_FALSE(Shown("ADYuansLarge"));
    EXPECT_EQ(testing_support::InfoLines(log),
              (Lines{"HideAllOnEnable", "HideAll", kClosed, kClosed}));
}

// A missing container or slot: the hiding still runs as far as it can and "load_msg" is still
// closed; showing then logs an error and activates nothing.
TEST_F(NativeAdSlotsTest, MissingContainerOrSlotIsToleratedEverywhere) {
    auto* check = world.CreateObject("Screen").AddComponent<CheckAdYuans>();
    // Runs the member and the static way of showing a slot one after the other. They log different
    // hiding lines but each closes the placement once and logs one error, hence two errors in both
    // scenarios.
    const auto showMiddleBothWays = [&](int closes) {
        log.Clear();
        PublisherSdk::SdkBackend::Instance().journal().Clear();
        check->ShowOne("ADYuansMiddle");
        CheckAdYuans::ShowOneStatic("ADYuansMiddle");
        Lines framework = testing_support::InfoLines(log);
        // The closing lines differ in number between the two scenarios, so they are removed here
        // and the closes are counted through the journal instead.
        std::erase(framework, kClosed);
        EXPECT_EQ(framework, (Lines{"HideAll", "HideAllYuans"}));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "ADYuansMiddle"), 2);
        // The parentheses matter: they build a list of that many equal strings, so 2 means exactly
        // two closes and no open.
        EXPECT_EQ(Story(), Lines(static_cast<std::size_t>(closes), "SdkAds.closeAd load_msg"));
    };
    {
        SCOPED_TRACE("no container");
        showMiddleBothWays(2);
    }
    {
        SCOPED_TRACE("no middle slot");
        MakeSlots({"ADYuansLarge", "ADYuansSmall"});
        // The slot after the missing one is still hidden (and closes the ad as it goes).
        world.FindByPath("ADYuansParent/ADYuansSmall")->SetActive(true);
        // Three closes: one from each of the two calls, plus one from the small slot as the first
        // call hides it. The second call finds it already hidden.
        showMiddleBothWays(3);
        EXPECT_FALSE(Shown("ADYuansSmall"));
    }
}

TEST_F(NativeAdSlotsTest, SceneFilesNameTheSlotSize) {
    // The loader finds component types by name in the registry, so both registrations must come
    // before the document is loaded.
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    RegisterCheckAdYuans(engine::TypeRegistry::Global());
    // The object is inactive in the document, so the field can be checked without the screen
    // running its hiding and showing.
    world.LoadDocumentNow(engine::ParseJson(R"({"objects": [{"name": "Win", "active": false,
        "components": [{"type": "CheckAdYuans", "fields": {"adYuansSize": "Large"}}]}]})",
                                            "s"),
                          "s");
    EXPECT_EQ(world.FindByPath("Win")->GetComponent<CheckAdYuans>()->adYuansSize,
              qor::ADYuansSize::Large);
    // A size name outside the enumeration makes the load fail instead of falling back to a default
    // slot.
    EXPECT_THROW(world.LoadDocumentNow(engine::ParseJson(R"({"objects": [{"name": "Win",
        "components": [{"type": "CheckAdYuans", "fields": {"adYuansSize": "Huge"}}]}]})",
                                                         "s"),
                                       "s"),
                 engine::SceneError);
}

}  // namespace
