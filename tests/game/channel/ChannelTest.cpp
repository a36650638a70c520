/*
 * Checks how the SDK's channel id is turned into a store and what the menu components do with the
 * result. Each test sets the id through OnChannel before it adds components, then drives them with
 * world steps and button clicks and reads back the recorded SDK calls and log lines. The SDK
 * backend and its journal are shared by the whole process, so they are reset before each test and
 * the journal is cleared wherever only later calls should count. Log texts are compared literally,
 * including the odd ones.
 */
#include "game/channel/Channel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/channel/BindOppoComp.h"
#include "game/channel/BindVivoComp.h"
#include "game/channel/BtnManager.h"
#include "game/channel/BtnMgr.h"
#include "game/channel/ObjectNameMatch.h"
#include "sdk/SdkBackend.h"
#include "support/SdkCalls.h"

namespace {

using testing_support::SdkCalls;
using Lines = std::vector<std::string>;

class ChannelTest : public ::testing::Test {
  protected:
    // Runs after the fixture's world and log have been constructed, and before the test body.
    void SetUp() override { engine::ProcessState::ResetAll(); }
    // An id of nullopt configures the SDK with no channel at all, which is a different case from
    // an empty string. The journal is cleared last, so that a test counts only the calls made
    // after the switch.
    void OnChannel(std::optional<std::string> id) {
        PublisherSdk::SdkConfig config;
        config.channel = std::move(id);
        PublisherSdk::SdkBackend::Instance().Configure(config);
        PublisherSdk::SdkBackend::Instance().journal().Clear();
    }
    engine::World world;
    engine::LogCapture log;
};

TEST_F(ChannelTest, ChannelIdsAndTheirStores) {
    struct Case {
        std::optional<std::string> id;
        Enum_Channel channel;
        // The number of SdkCore calls expected from one GetChannel: two when the first id matches,
        // three in the other rows. The journal starts empty in each row, so an answer remembered
        // from an earlier row would show up as a lower count.
        int asked;
    };
    const Case cases[] = {
        {"vivo", Enum_Channel::Vivo, 2},       {"Vivo", Enum_Channel::Self, 3},
        {"VIVO", Enum_Channel::Self, 3},       {"oppo", Enum_Channel::Oppo, 3},
        {"OPPO", Enum_Channel::Oppo, 3},       {"Oppo", Enum_Channel::Oppo, 3},
        {"huawei", Enum_Channel::Self, 3},     {"", Enum_Channel::Self, 3},
        {std::nullopt, Enum_Channel::Self, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.value_or("(no id)"));
        OnChannel(c.id);
        // The comparison below is against the whole log, so lines from the previous row have to
        // go.
        log.Clear();
        EXPECT_EQ(qor::Channel::GetChannel(), c.channel);
        EXPECT_EQ(SdkCalls({"SdkCore"}).size(), static_cast<std::size_t>(c.asked));
        // Exactly one line at Error level, joining the channel's name and the id as received, with
        // its case kept and no separator. A missing id adds nothing.
        EXPECT_EQ(log.lines(),
                  (std::vector<engine::LogLine>{
                      {engine::LogLevel::Error,
                       "Enum_Channel" + engine::EnumText(c.channel) + c.id.value_or("")}}));
    }
}

TEST_F(ChannelTest, NameMatchCountsUtf16UnitsOfTheLowerCasedName) {
    struct Case {
        const char* name;
        const char* pattern;
        // Counted in UTF-16 units although the names are UTF-8: two three-byte characters put the
        // match at 2, not 6, and one four-byte emoji also gives 2, being a surrogate pair. nullopt
        // means no match, while 0 is a match at the very start.
        std::optional<int> at;
    };
    const Case cases[] = {
        {"MoreGame", "moregame", 0},        {"BtnMoreGame", "moregame", 3},
        {"更多MoreGame", "moregame", 2},  // two characters of three bytes each
        {"😀MOREGAME", "moregame", 2},     // one character outside the BMP: a pair
        {"Play", "moregame", std::nullopt}, {"VivoFeedBack", "vivofeedback", 0},
        {"ÀMoreGame", "moregame", 1},  // non-ASCII letters are not lowered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindInLowerName(c.name, c.pattern), c.at);
    }
    // Only A to Z are lowered; the bytes of other characters pass through unchanged.
    EXPECT_EQ(AsciiLower("ÀbC"), "Àbc");
}

TEST_F(ChannelTest, MoreGamesButtonShowsAndWorksOnlyOnItsStore) {
    OnChannel("OPPO");
    engine::GameObject& more = world.CreateObject("MoreGame");
    auto* button = more.AddComponent<engine::Button>();
    more.AddComponent<BindOppoComp>();
    engine::GameObject& play = world.CreateObject("Play");
    auto* playButton = play.AddComponent<engine::Button>();
    play.AddComponent<BindOppoComp>();
    world.Step();
    EXPECT_TRUE(more.activeSelf());
    EXPECT_TRUE(play.activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Found match at position 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "匹配不到moregame"));

    // Drops the calls made while the components were set up, leaving only those from the clicks.
    PublisherSdk::SdkBackend::Instance().journal().Clear();
    button->onClick.Invoke();
    playButton->onClick.Invoke();
    // Two clicks give one call: the component on "Play" finds no match in the name and binds
    // nothing.
    EXPECT_EQ(SdkCalls(), Lines{"SdkPay.openMoreGames []"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "更多精彩"));

    // Shown again later: bound once only.
    more.SetActive(false);
    more.SetActive(true);
    world.Step();
    // A second listener would open the store page twice for each click.
    EXPECT_EQ(button->onClick.runtimeCount(), 1);

    OnChannel("vivo");
    engine::GameObject& elsewhere = world.CreateObject("MoreGame");
    elsewhere.AddComponent<BindOppoComp>();
    // Checked without a world step, so the object must already be hidden by the time AddComponent
    // returns. It has no Button, and hiding must not depend on one.
    EXPECT_FALSE(elsewhere.activeSelf());
}

TEST_F(ChannelTest, FeedbackTextIsFilledOnItsStoreThenHides) {
    const auto makeFeedback = [this] {
        engine::GameObject& feedback = world.CreateObject("VivoFeedback");
        engine::GameObject& label = world.CreateObject("Label", &feedback.transform());
        auto* text = label.AddComponent<engine::Text>();
        text->text = "as laid out";
        // Added last, so that the label it fills already exists when the component wakes.
        auto* comp = feedback.AddComponent<BindVivoComp>();
        return std::pair{comp, text};
    };

    OnChannel("vivo");
    auto [comp, text] = makeFeedback();
    EXPECT_TRUE(comp->gameObject().activeSelf());
    // The step both fills in the text and hides the object, which was still active just before.
    world.Step();
    EXPECT_FALSE(comp->gameObject().activeSelf());
    EXPECT_EQ(text->text, std::string("反馈邮箱:") + BindVivoComp::kFeedbackEmail);
    // Showing it again must work: the component may not hide it on the spot a second time.
    comp->gameObject().SetActive(true);
    EXPECT_TRUE(comp->gameObject().activeSelf());

    // "Vivo" counts as another store because that id is matched with its exact case, as in the
    // table of ids above.
    for (const char* other : {"oppo", "Vivo"}) {
        SCOPED_TRACE(other);
        OnChannel(other);
        // Objects from earlier rounds stay in the world under the same name, so the new ones are
        // reached by the returned pointers and not by a search.
        auto [hidden, untouched] = makeFeedback();
        world.Step();
        EXPECT_FALSE(hidden->gameObject().activeSelf());
        EXPECT_EQ(untouched->text, "as laid out");
    }
}

TEST_F(ChannelTest, LegalAndMoreGamesButtonsWorkOnEveryChannel) {
    OnChannel(std::nullopt);
    auto* manager = world.CreateObject("Buttons").AddComponent<qor::BtnManager>();
    auto* mgr = world.CreateObject("Legal").AddComponent<qor::BtnMgr>();
    manager->BtnPrivacy();
    manager->OnClickGengDuoJingCai();
    mgr->OnClickyhxy();
    mgr->OnClickyszc();
    // The whole list is compared, which fixes the order and rules out extra calls. Two different
    // buttons lead to the same privacy policy call.
    EXPECT_EQ(SdkCalls(),
              (Lines{"SdkCore.openPrivacyPolicy []", "SdkPay.openMoreGames []",
                     "SdkCore.openUserAgreementWeb []", "SdkCore.openPrivacyPolicy []"}));
    // Four buttons but three lines: BtnPrivacy logs nothing.
    EXPECT_EQ(log.texts(), (Lines{"更多精彩", "OnClickyhxy", "OnClickyszc"}));
}

}  // namespace
