/*
 * Drives the event relay and the panel component with simulated pointer input and checks what is
 * called or logged. The relay test records its callbacks in a list, so their order and number are
 * both fixed, while the panel tests read the captured log. The panel's children have to exist
 * before the world steps, because the binding happens in that step.
 */
#include "game/audio_ui/UIMainTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "game/audio_ui/EventTriggerListener.h"

namespace {

struct Calls : engine::Component {
    std::vector<std::string> seen;
    void First(engine::GameObject* o) { seen.push_back("first " + o->name()); }
    void Second(engine::GameObject* o) { seen.push_back("second " + o->name()); }
};

class UIMainTestTest : public testing_support::UiFixture {};

TEST_F(UIMainTestTest, GetAddsOneRelayPerObjectAndASlotHoldsOneCallback) {
    engine::GameObject& widget = Widget("Widget", {0, 0}, {200, 200});
    auto* calls = world.CreateObject("Calls").AddComponent<Calls>();
    EventTriggerListener& relay = EventTriggerListener::Get(widget);
    EXPECT_EQ(&EventTriggerListener::Get(widget), &relay);
    EXPECT_EQ(widget.GetComponents<EventTriggerListener>().size(), 1u);

    // Assigning to a slot replaces its callback. The one click fires onUp before onClick, so
    // "first" comes from onUp and "second" from the later onClick value; had the earlier onClick
    // callback survived, the list would hold three entries.
    relay.onClick = engine::EventTrigger::Slot(calls, &Calls::First);
    relay.onClick = engine::EventTrigger::Slot(calls, &Calls::Second);
    relay.onUp = engine::EventTrigger::Slot(calls, &Calls::First);
    Click(testing_support::ScreenOf({0, 0}));
    EXPECT_EQ(calls->seen, (std::vector<std::string>{"first Widget", "second Widget"}));
}

TEST_F(UIMainTestTest, PressingTheButtonLogsAndClickingTheImageDoesNothing) {
    engine::GameObject& panel = Widget("Panel", {0, 0}, {1000, 1000});
    engine::GameObject& button = Widget("Button", {-250, 0}, {200, 200}, &panel);
    button.AddComponent<engine::Button>();
    Widget("Image", {250, 0}, {200, 200}, &panel);
    auto* test = panel.AddComponent<qor::UIMainTest>();
    world.Step();  // Start binds the relays
    ASSERT_TRUE(test->button);
    ASSERT_TRUE(test->image);

    Frame(testing_support::ScreenOf({250, 0}), true);
    Frame(testing_support::ScreenOf({250, 0}), false, true);  // a click on the image
    EXPECT_FALSE(log.Contains("DoSomeThings"));
    Frame(testing_support::ScreenOf({-250, 0}), true);  // a press is enough for the button
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "DoSomeThings"), 1);
    // Handed the image's object directly, the handler adds no line, so it goes by the object it
    // receives and not by which relay called it.
    test->OnButtonClick(&test->image->gameObject());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "DoSomeThings"), 1);
}

TEST_F(UIMainTestTest, APanelWithoutItsChildrenSaysWhatIsMissing) {
    engine::GameObject& panel = Widget("Panel", {0, 0}, {1000, 1000});
    panel.AddComponent<qor::UIMainTest>();
    world.Step();
    // Each missing child has its own error, so the lack of one must not end the check for the
    // other.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "needs a child \"Button\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "needs a child \"Image\""), 1);
}

}  // namespace
