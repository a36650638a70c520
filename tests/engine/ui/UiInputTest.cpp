// The UI in a real frame: the pointer comes from the input system, a scripted click by path
// presses the widget, and game code that reads the pointer still sees the press.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/CoreTestWorld.h"

namespace {

class Clicks : public engine::Component {
  public:
    int clicks = 0;
    int pointerDowns = 0;
    void OnClick() { ++clicks; }
    void Update() override { pointerDowns += engine::Input::GetMouseButtonDown(0) ? 1 : 0; }
};

}  // namespace

TEST(UiInput, ClicksThroughTheInputSystemReachButtonsAndGameCodeAlike) {
    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    engine::World world;
    engine::InstallInput(world, engine::ParseInputScript("0 click Canvas/Play\n", "clicks.txt"));
    engine::InstallUi(world);
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& play = world.CreateObject("Play", &canvas.transform());
    play.AddComponent<engine::RectTransform>()->sizeDelta = {300, 120};
    play.AddComponent<engine::Image>();
    auto* button = play.AddComponent<engine::Button>();
    auto* clicks = world.CreateObject("Game").AddComponent<Clicks>();
    button->onClick.AddListener(engine::Delegate<void()>(clicks, &Clicks::OnClick));

    world.RunFrames(3);
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_EQ(clicks->pointerDowns, 1);

    engine::InputSystem::Queue().Press(10, 10);  // a press beside the button clicks nothing
    engine::InputSystem::Queue().Release(10, 10);
    world.RunFrames(2);
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_EQ(clicks->pointerDowns, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
