// Buttons: scene and run-time listeners, clicks through the pointer, interactable, state colours.
#include "engine/ui/Button.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/TypeRegistry.h"

using engine::Button;
using engine::GameObject;
using testing_support::Scene;
using testing_support::ScreenOf;
using testing_support::UiFixture;

namespace {

// Tests a button through a scene loaded from text and a pointer driven frame by frame. The scene
// wires the button's onClick to Hit on the Manager object, while tests add Other or Fail at run
// time, so the two counts tell which kind of listener ran. Each test gets a new fixture, hence
// counts start at 0 and then add up over the clicks of that test.
class Counter : public engine::Component {
  public:
    int hits = 0;
    int others = 0;
    void Hit() { ++hits; }
    void Other() { ++others; }
    void Fail() { throw std::runtime_error("broken handler"); }
};

class ButtonTest : public UiFixture {
  protected:
    // Registration has to come before the load, because the scene names the type "Counter" and the
    // method "Hit" only as text. The pointers are looked up after the load, as it replaces what
    // the world held.
    ButtonTest() {
        engine::TypeRegistry::Global()
            .Register<Counter>("Counter")
            .Method("Hit", &Counter::Hit)
            .Method("Other", &Counter::Other);
        world.LoadDocumentNow(Scene(R"({"objects": [
          {"name": "Manager", "components": [{"type": "Counter"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Play", "components": [
              {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
              {"type": "Image"},
              {"type": "Button", "fields": {
                 "onClick": [{"target": "Manager", "method": "Hit"}]}}]}]}]})"),
                              "buttons");
        canvas = world.FindByPath("Canvas");  // the scene replaced the fixture's own
        button = world.FindByPath("Canvas/Play")->GetComponent<Button>();
        counter = world.FindByPath("Manager")->GetComponent<Counter>();
    }

    Button* button = nullptr;
    Counter* counter = nullptr;
    // The middle of the 1080x1920 screen, (540, 960), where the 200x100 button lies.
    const glm::vec2 centre = ScreenOf({0, 0});
};

}  // namespace

TEST_F(ButtonTest, SceneListenersSurviveRemovingEveryRunTimeListener) {
    // The same delegate is added twice on purpose: duplicates are kept, so one click raises others
    // to 2.
    button->onClick.AddListener({counter, &Counter::Other});
    button->onClick.AddListener({counter, &Counter::Other});
    Click(centre);
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(counter->others, 2);

    // Removal by (method, target): a delegate built anew removes both copies, not the scene's Hit.
    button->onClick.RemoveListener({counter, &Counter::Other});
    // Added once more so that RemoveAllListeners has a run-time listener to remove.
    button->onClick.AddListener({counter, &Counter::Other});
    button->onClick.RemoveAllListeners();
    Click(centre);
    // Counts run on from the first click: Hit ran again, while others stays at 2 because both
    // removals worked.
    EXPECT_EQ(counter->hits, 2);
    EXPECT_EQ(counter->others, 2);
    EXPECT_EQ(button->onClick.persistentCount(), 1);
}

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    const glm::vec2 outside = ScreenOf({0, 300});
    // The press and the release fall in separate frames and at different places, 300 pixels apart,
    // while the button reaches only 50 above its centre.
    Frame(centre, true);
    Frame(outside, false, true);  // dragged off before release
    Frame(outside, true);
    Frame(centre, false, true);  // pressed elsewhere, released on it
    EXPECT_EQ(counter->hits, 0);
    Frame(centre, true, true);  // press and release within one frame
    EXPECT_EQ(counter->hits, 1);
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresClicksButStillCoversWhatIsBelow) {
    button->interactable = false;
    Click(centre);
    EXPECT_EQ(counter->hits, 0);
    EXPECT_EQ(ui.hovered(), &button->gameObject());
    // Disabled wins over Highlighted, although the pointer is still on the button.
    EXPECT_EQ(button->state(), Button::State::Disabled);
    EXPECT_EQ(button->tint(), button->disabledColor);
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheNextClickWorks) {
    // Fail joins the scene's Hit. The final count of 2 shows that Hit ran in the failing click as
    // well as in the next one.
    button->onClick.AddListener({counter, &Counter::Fail});
    Click(centre);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Exception in Canvas/Play/Button.onClick: broken handler"));
    button->onClick.RemoveAllListeners();
    Click(centre);
    EXPECT_EQ(counter->hits, 2);
}

TEST_F(ButtonTest, StateFollowsThePointerAndLeavesTheGraphicsColourAlone) {
    auto* image = button->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(button->targetGraphic.get(), image);  // the own graphic when none is set
    // Pure red, so a state tint written into the image would show in the check after the steps.
    image->color = {1, 0, 0, 1};

    const glm::vec2 outside = ScreenOf({0, 300});
    struct Step {
        glm::vec2 at;
        bool press, release;
        Button::State state;
    };
    // The order matters, since each step starts from the state the previous one left. The release
    // at the centre gives Highlighted, not Normal, because the pointer has not moved away.
    const Step steps[] = {
        {outside, false, false, Button::State::Normal},
        {centre, false, false, Button::State::Highlighted},
        {centre, true, false, Button::State::Pressed},
        {centre, false, true, Button::State::Highlighted},
        {outside, false, false, Button::State::Normal},
    };
    for (const Step& s : steps) {
        Frame(s.at, s.press, s.release);
        EXPECT_EQ(button->state(), s.state);
    }
    EXPECT_EQ(button->tint(), button->normalColor);
    EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 1}));

    // Hidden while pressed, it comes back in its normal state.
    Frame(centre, true);
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    // Checked without another Frame, so the reset comes from hiding and showing, not from new
    // pointer input.
    EXPECT_EQ(button->state(), Button::State::Normal);
}
