// Hit testing order and the pointer events the UI system sends, seen through event relays.
#include "engine/ui/UiSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"

using engine::EventTrigger;
using engine::GameObject;
using engine::Graphic;
using testing_support::ScreenOf;
using testing_support::UiFixture;

namespace {

// Writes "<object> <event>" for every slot of the relays it is wired to.
class Recorder : public engine::Component {
  public:
    // Kept in order of arrival across the relays wired to this recorder, so a test can compare a
    // whole sequence.
    std::vector<std::string> seen;
    // A slot holds one callback, so a test that wants its own must assign it after this call.
    void Wire(EventTrigger& t) {
        t.onClick = {this, &Recorder::Click};
        t.onDown = {this, &Recorder::Down};
        t.onEnter = {this, &Recorder::Enter};
        t.onExit = {this, &Recorder::Exit};
        t.onUp = {this, &Recorder::Up};
        t.onSelect = {this, &Recorder::Select};
        t.onUpdateSelect = {this, &Recorder::UpdateSelect};
    }
    void Click(GameObject* o) { Note(o, "click"); }
    void Down(GameObject* o) { Note(o, "down"); }
    void Enter(GameObject* o) { Note(o, "enter"); }
    void Exit(GameObject* o) { Note(o, "exit"); }
    void Up(GameObject* o) { Note(o, "up"); }
    void Select(GameObject* o) { Note(o, "select"); }
    void UpdateSelect(GameObject* o) { Note(o, "update"); }

  private:
    void Note(GameObject* o, const char* what) { seen.push_back(o->name() + " " + what); }
};

class UiSystemTest : public UiFixture {
  protected:
    // Initialised after the UiFixture base, so the world already exists. The recorder sits on an
    // object of its own, which stays alive and active when a test hides a widget.
    Recorder& recorder = *world.CreateObject("Recorder").AddComponent<Recorder>();

    // Returns the wired relay so that a test can replace single slots.
    EventTrigger& Relay(GameObject& o) {
        auto* t = o.AddComponent<EventTrigger>();
        recorder.Wire(*t);
        return *t;
    }
    // Takes an offset from the canvas centre, in units equal to pixels here, and gives "none" when
    // no graphic is hit.
    std::string Hit(glm::vec2 canvasOffset) {
        Graphic* g = engine::RaycastGraphic(world, ScreenOf(canvasOffset));
        return g ? g->gameObject().name() : "none";
    }
};

}  // namespace

TEST_F(UiSystemTest, TheTopmostShownRaycastTargetWins) {
    // Along x, Back covers -200 to 200, Child -150 to -50, and Front and Later both 50 to 150.
    GameObject& back = Widget("Back", {0, 0}, {400, 400});
    GameObject& child = Widget("Child", {-100, 0}, {100, 100}, &back);
    GameObject& front = Widget("Front", {100, 0}, {100, 100});
    GameObject& later = Widget("Later", {100, 0}, {100, 100});
    EXPECT_EQ(Hit({0, 0}), "Back");
    EXPECT_EQ(Hit({-100, 0}), "Child");  // children over their parent
    EXPECT_EQ(Hit({100, 0}), "Later");   // later siblings over earlier ones
    EXPECT_EQ(Hit({300, 0}), "none");

    // Each step takes out the current winner in another way (inactive object, no raycast target,
    // disabled component), and the hit falls to the next graphic below.
    later.SetActive(false);
    EXPECT_EQ(Hit({100, 0}), "Front");
    front.GetComponent<Graphic>()->raycastTarget = false;
    EXPECT_EQ(Hit({100, 0}), "Back");
    child.GetComponent<Graphic>()->SetEnabled(false);
    EXPECT_EQ(Hit({-100, 0}), "Back");
    // Half of 400 leaves -100 to 100, so 150 lies outside Back.
    back.transform().SetLocalScale({0.5f, 0.5f, 1});  // shrunk, it no longer reaches there
    EXPECT_EQ(Hit({150, 0}), "none");

    // A second canvas with a higher sorting order lies over the first, whatever its place.
    GameObject& overlay = world.CreateObject("Overlay");
    // An order of -1 puts this canvas under the first one, although it was created later.
    overlay.AddComponent<engine::Canvas>()->sortingOrder = -1;
    Widget("Popup", {0, 0}, {50, 50}, &overlay);
    EXPECT_EQ(Hit({0, 0}), "Back");
    overlay.GetComponent<engine::Canvas>()->sortingOrder = 1;
    EXPECT_EQ(Hit({0, 0}), "Popup");
    // The list runs from back to front, so the graphic that wins a hit among overlapping ones
    // comes later.
    const std::vector<Graphic*> order = engine::GraphicsInDrawOrder(world);
    std::vector<std::string> names;
    for (const Graphic* g : order) {
        names.push_back(g->gameObject().name());
    }
    // The hidden and the disabled graphic are not drawn; a non-raycast one still is.
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Front", "Popup"}));
}

TEST_F(UiSystemTest, EventsArriveInOrderAtTheRelayAboveTheHitGraphic) {
    GameObject& panel = Widget("Panel", {0, 0}, {400, 400});
    // The panel's own image cannot be hit, so events can reach its relay only by way of the label.
    panel.GetComponent<Graphic>()->raycastTarget = false;
    Relay(panel);
    GameObject& label = world.CreateObject("Label", &panel.transform());
    label.AddComponent<engine::RectTransform>()->sizeDelta = {100, 50};
    label.AddComponent<engine::Text>();  // hits on the label go to the panel's relay

    // Starts off the panel so that the click's first frame has to send an enter.
    Frame(ScreenOf({300, 0}));
    Click(ScreenOf({0, 0}));
    Frame(ScreenOf({300, 0}));
    // The press frame gives enter, select, down and update, and the release frame up, click and
    // update. Moving off gives exit, yet one more update follows, because the panel stays selected
    // until a press elsewhere.
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"Panel enter", "Panel select", "Panel down", "Panel update",
                                        "Panel up", "Panel click", "Panel update", "Panel exit",
                                        "Panel update"}));
}

TEST_F(UiSystemTest, AGraphicWithoutAHandlerBlocksTheRelayBelow) {
    GameObject& button = Widget("Button", {0, 0}, {200, 200});
    Relay(button);
    // Cover is a sibling of the button, not its child, so a hit on it finds no relay on the way up
    // and the event is not passed to what lies beneath.
    Widget("Cover", {0, 0}, {100, 100});
    Click(ScreenOf({0, 0}));
    EXPECT_TRUE(recorder.seen.empty());
    // 80 is past the cover's edge at 50 but within the button's at 100.
    Click(ScreenOf({80, 0}));
    EXPECT_EQ(std::ranges::count(recorder.seen, "Button click"), 1);
    EXPECT_EQ(ui.selected(), &button);
    Click(ScreenOf({300, 300}));  // pressing on nothing deselects
    EXPECT_EQ(ui.selected(), nullptr);
}

TEST_F(UiSystemTest, RelaySlotsReplaceAndDropCallbacksOfDestroyedTargets) {
    GameObject& image = Widget("Image", {0, 0}, {100, 100});
    EventTrigger& relay = Relay(image);
    Recorder& other = *world.CreateObject("Other").AddComponent<Recorder>();
    relay.onClick = {&other, &Recorder::Click};  // replaces the first recorder's callback
    relay.onDown = {};                           // an empty slot is allowed
    Click(ScreenOf({0, 0}));
    EXPECT_EQ(other.seen, (std::vector<std::string>{"Image click"}));
    // Wire had put this recorder in both slots, so zero counts show that assigning drops the old
    // callback.
    EXPECT_EQ(std::ranges::count(recorder.seen, "Image click"), 0);
    EXPECT_EQ(std::ranges::count(recorder.seen, "Image down"), 0);

    // The relay outlives the object that its onClick points to, so the next click meets a slot
    // whose target is gone.
    world.Destroy(other.gameObject());
    world.Step();
    Click(ScreenOf({0, 0}));  // its slot now does nothing
    // One up for each of the two clicks: an empty slot or a lost target does not stop the other
    // events.
    EXPECT_EQ(std::ranges::count(recorder.seen, "Image up"), 2);
}

TEST_F(UiSystemTest, AHandlerThatHidesItsWidgetEndsThePress) {
    GameObject& panel = Widget("Panel", {0, 0}, {200, 200});
    EventTrigger& relay = Relay(panel);
    struct Hider : engine::Component {
        void Hide(GameObject* o) { o->SetActive(false); }
    };
    Hider& hider = *world.CreateObject("Hider").AddComponent<Hider>();
    // Hide gets the object the event was sent for, so the panel goes inactive in the middle of its
    // own press.
    relay.onDown = {&hider, &Hider::Hide};
    Frame(ScreenOf({0, 0}), true);
    Frame(ScreenOf({0, 0}), false, true);
    // The press is dropped, not finished, so a release at the same point sends neither up nor
    // click.
    EXPECT_EQ(ui.pressed(), nullptr);
    EXPECT_EQ(std::ranges::count(recorder.seen, "Panel up"), 0);
    EXPECT_EQ(std::ranges::count(recorder.seen, "Panel click"), 0);
    EXPECT_EQ(ui.hovered(), nullptr);
}

TEST_F(UiSystemTest, ScriptedClicksGoToTheCentreOfAShownWidget) {
    GameObject& panel = Widget("Panel", {100, 0}, {200, 200});
    Widget("Ok", {0, -50}, {80, 40}, &panel);
    world.CreateObject("Plain", &panel.transform());
    std::string error;
    // Offsets add up along the parents: (100, 0) + (0, -50) puts the centre at (640, 910) on the
    // screen.
    EXPECT_EQ(engine::ClickPointOf(world, "Canvas/Panel/Ok", error), ScreenOf({100, -50}));

    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Canvas/Panel/Cancel", "no object at path 'Canvas/Panel/Cancel'"},
        {"Canvas/Panel/Plain", "the object at 'Canvas/Panel/Plain' has no UI rectangle"},
    };
    for (const Case& c : cases) {
        // The error string is reused, so each failed call must overwrite the message of the one
        // before.
        EXPECT_FALSE(engine::ClickPointOf(world, c.path, error).has_value()) << c.path;
        EXPECT_EQ(error, c.error);
    }
    panel.SetActive(false);  // a hidden parent hides the widget
    EXPECT_FALSE(engine::ClickPointOf(world, "Canvas/Panel/Ok", error).has_value());
    EXPECT_EQ(error, "the object at 'Canvas/Panel/Ok' is not active");
}

TEST_F(UiSystemTest, AScaleOfZeroHidesEverythingUnderItFromDrawingAndHits) {
    GameObject& button = Widget("Button", {0, 0}, {400, 200});
    GameObject& label = Widget("Label", {0, 0}, {200, 100}, &button);
    // Label now carries an image and a text, so it appears twice in the draw order.
    label.AddComponent<engine::Text>();
    Widget("Beside", {300, 0}, {100, 100});
    const auto drawn = [this] {
        std::vector<std::string> names;
        for (const Graphic* g : engine::GraphicsInDrawOrder(world)) {
            names.push_back(g->gameObject().name());
        }
        return names;
    };
    // Gives the error text, or an empty string when a click point was found.
    const auto clickError = [this] {
        std::string error;
        return engine::ClickPointOf(world, "Canvas/Button/Label", error) ? "" : error;
    };
    // Zero on x or y alone is enough to hide the button and its label. Beside is outside that
    // subtree and is still drawn.
    for (const glm::vec3 folded : {glm::vec3(0, 0, 0), glm::vec3(0, 1, 1), glm::vec3(1, 0, 1)}) {
        button.transform().SetLocalScale(folded);
        EXPECT_EQ(drawn(), (std::vector<std::string>{"Beside"}));
        EXPECT_EQ(Hit({0, 0}), "none");
        EXPECT_EQ(clickError(), "the object at 'Canvas/Button/Label' is scaled to 0 and not shown");
    }
    button.transform().SetLocalScale({1, 1, 0});  // depth plays no part on a flat canvas
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Button", "Label", "Label", "Beside"}));
    EXPECT_EQ(Hit({0, 0}), "Label");
    EXPECT_EQ(clickError(), "");
}
