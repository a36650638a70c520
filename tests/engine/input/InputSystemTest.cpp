/*
 * Drives the input system one frame at a time: events are queued or come from a script,
 * world.Step() applies those that are due, and the static Input getters are read afterwards. Down
 * and up edges last for a single frame, while the held state and the pointer position carry over
 * to later frames. Since the queue, the cover and the click resolver are reached through static
 * calls, each test resets the process state before it installs input in a world.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
  protected:
    // The world member is already constructed when this runs, so the order is world, reset, then
    // input installed in that world.
    void SetUp() override {
        ProcessState::ResetAll();
        InstallInput(world);
    }
    World world;
};

// One frame's pointer state as a single value. The defaulted comparison lets a test check edges,
// held state and position together, so an unexpected edge fails as surely as a missing one.
struct Pointer {
    bool down, held, up;
    glm::vec3 position;
    friend bool operator==(const Pointer&, const Pointer&) = default;
};

Pointer Primary() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
            Input::mousePosition()};
}

TEST_F(InputTest, PressHoldAndReleaseGiveOneEdgeEachInTheirFrames) {
    InputSystem::Queue().Press(10, 20);
    world.Step();
    EXPECT_EQ(Primary(), (Pointer{true, true, false, {10, 20, 0}}));
    InputSystem::Queue().Move(30, 40);
    world.Step();
    EXPECT_EQ(Primary(), (Pointer{false, true, false, {30, 40, 0}}));
    InputSystem::Queue().Release(35, 45);
    world.Step();
    EXPECT_EQ(Primary(), (Pointer{false, false, true, {35, 45, 0}}));
    // A step with no events clears the up edge but leaves the pointer where it was released.
    world.Step();
    EXPECT_EQ(Primary(), (Pointer{false, false, false, {35, 45, 0}}));
}

TEST_F(InputTest, APressAndAReleaseInOneFrameAreBothSeen) {
    InputSystem::Queue().Press(5, 5).Release(5, 5);
    world.Step();
    // Held is the state once the whole frame's events are applied, so it is false here although
    // the down edge is set. Code that polls only the held state would miss this click.
    EXPECT_EQ(Primary(), (Pointer{true, false, true, {5, 5, 0}}));
    world.Step();
    EXPECT_EQ(Primary(), (Pointer{false, false, false, {5, 5, 0}}));
}

// Two handlers react to one back-key press: reading an edge does not use it up.
class BackKeyReader : public Component {
  public:
    int presses = 0;
    // Counts frames in which the edge was visible, so an edge that lasted two frames would give 2.
    void Update() override { presses += Input::GetKeyDown(Input::kBackKey) ? 1 : 0; }
};

TEST_F(InputTest, EveryReaderSeesTheSameEdgesInAFrame) {
    auto* a = world.CreateObject("A").AddComponent<BackKeyReader>();
    auto* b = world.CreateObject("B").AddComponent<BackKeyReader>();
    // Key() queues a whole tap: the key is down for the first step and released by the second,
    // with no KeyUp from the test.
    InputSystem::Queue().Key(Input::kBackKey);
    world.Step();
    EXPECT_TRUE(Input::GetKey(Input::kBackKey));
    world.Step();
    EXPECT_EQ(a->presses, 1);
    EXPECT_EQ(b->presses, 1);
    EXPECT_FALSE(Input::GetKey(Input::kBackKey));  // a tap is released at the next frame
}

TEST_F(InputTest, AHeldKeyGoesDownOnceAndStaysUntilReleased) {
    // The repeated KeyDown must not leave a second down edge for the next frame, which the check
    // after the second step would catch.
    InputSystem::Queue().KeyDown(32).KeyDown(32);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(32));
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(32));
    EXPECT_TRUE(Input::GetKey(32));
    InputSystem::Queue().KeyUp(32);
    world.Step();
    EXPECT_FALSE(Input::GetKey(32));
}

TEST_F(InputTest, TouchesKeepTheirPhasesAndTheFirstFingerIsThePointer) {
    auto& queue = InputSystem::Queue();
    queue.Touch(4, TouchPhase::Began, 100, 200);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Primary(), (Pointer{true, true, false, {100, 200, 0}}));

    // Finger 7 is queued before finger 4's move, yet finger 4 keeps index 0, because it was
    // already down. Fingers are told apart by fingerId, as an index can change from frame to
    // frame.
    queue.Touch(7, TouchPhase::Began, 500, 600).Touch(4, TouchPhase::Moved, 110, 210);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(110, 210, 0));  // the second finger moves nothing

    queue.Touch(4, TouchPhase::Ended, 120, 220).Touch(7, TouchPhase::Moved, 510, 610);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The pointer is released with finger 4 although finger 7 is still down: the remaining finger
    // does not take over.
    EXPECT_EQ(Primary(), (Pointer{false, false, true, {120, 220, 0}}));

    queue.Touch(7, TouchPhase::Canceled, 510, 610);
    world.Step();
    // Finger 4 stayed listed for the frame in which it ended and is now gone, so finger 7 has
    // moved from index 1 to index 0. A canceled touch is likewise listed for one last frame.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A finger that goes down and up between two frames still shows it began, then ends a frame later.
TEST_F(InputTest, ATapWithinOneFrameBeginsThenEndsAtTheNext) {
    // A touch reports one phase per frame, so the end has to wait for the next step. A mouse press
    // and release, having separate flags, can both show in one frame.
    InputSystem::Queue().Touch(0, TouchPhase::Began, 1, 2).Touch(0, TouchPhase::Ended, 1, 2);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The pointer's up edge waits together with the touch's end.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, ReadingOutOfRangeIsHarmless) {
    LogCapture log;
    // An index past the last touch gives a touch with fingerId -1 and logs an error, while the
    // button reads below just answer false.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_EQ(log.Count(LogLevel::Error, "out of range"), 1);
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
    InputSystem::Queue().Touch(3, TouchPhase::Moved, 0, 0);  // never went down
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "finger 3 is not down"), 1);
}

// A cover over the game takes every press of every source, scripts and the queue alike, and
// lets through what ends a press that began before it, so nothing stays held.
TEST_F(InputTest, ACoverTakesThePressesAndLetsReleasesThrough) {
    bool covered = false;
    std::vector<int> keysToCover;
    // Both callbacks capture locals by reference, so the cover has to be removed before this test
    // returns, as its last line does.
    InputSystem::SetCover({[&] { return covered; }, [&](int key) { keysToCover.push_back(key); }});
    LogCapture log;
    // A second world, as the script is given when input is installed and the fixture's world
    // already has input without one.
    World scripted;
    InstallInput(scripted,
                 ParseInputScript("2 down 10 10\n2 key 27\n2 touch 4 began 30 30\n", "cover.txt"));
    scripted.Step();
    InputSystem::Queue().Touch(1, TouchPhase::Began, 5, 5);
    scripted.Step();  // frame 1: a finger down before the cover
    covered = true;
    // Frame 2 mixes both sources: the script brings button 0, key 27 and finger 4, the queue
    // brings button 1 and 'a'.
    InputSystem::Queue().Press(20, 20, 1).KeyDown('a');
    scripted.Step();  // frame 2: the script's presses and the queue's, all under the cover
    EXPECT_FALSE(Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetKeyDown(Input::kBackKey) || Input::GetKeyDown('a'));
    EXPECT_EQ(Input::touchCount(), 1) << "only the finger from before the cover";
    // Covered keys go to the cover's own handler, the script's before the queue's.
    EXPECT_EQ(keysToCover, (std::vector<int>{Input::kBackKey, 'a'}));

    // Finger 1 went down before the cover, so its lift reaches the game. Finger 4 went down on the
    // cover, so its move is dropped.
    InputSystem::Queue().Touch(1, TouchPhase::Ended, 6, 6).Touch(4, TouchPhase::Moved, 31, 31);
    InputSystem::Queue().Move(40, 40);
    scripted.Step();
    EXPECT_EQ(Input::mousePosition(), glm::vec3(40, 40, 0)) << "moves still reach the game";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "and so does a lift";
    covered = false;
    InputSystem::Queue().Touch(4, TouchPhase::Ended, 31, 31).Press(50, 50);
    scripted.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the cover gone, presses are the game's again";
    EXPECT_EQ(Input::touchCount(), 0) << "the finger that went down on the cover stays its own";
    // Events of a finger held by the cover are dropped silently, unlike those of a finger that
    // never went down, which log a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "finger"), 0);
    InputSystem::SetCover({});
}

TEST(InputScriptRun, EventsComeDueInTheirFramesAndClicksGoThroughTheResolver) {
    ProcessState::ResetAll();
    LogCapture log;
    World world;
    InstallInput(world, ParseInputScript("0 down 1 2\n"
                                         "2 up 3 4\n"
                                         "3 click Canvas/Play Button\n"
                                         "5 click Canvas/Gone\n",
                                         "run.txt"));
    // The resolver turns an object path into the point to press. With no result, the text it puts
    // in `error` ends the logged message.
    InputSystem::SetClickResolver(
        [](std::string_view path, std::string& error) -> std::optional<glm::vec2> {
            if (path == "Canvas/Play Button")
                return glm::vec2(540, 960);
            error = "no active widget there";
            return std::nullopt;
        });
    std::vector<Pointer> seen;
    for (int frame = 0; frame < 6; ++frame) {
        world.Step();
        seen.push_back(Primary());
    }
    // One row per frame. The click in frame 3 presses at the resolved point and releases by itself
    // in frame 4. The failed click in frame 5 gives no edge and does not move the pointer.
    EXPECT_EQ(seen, (std::vector<Pointer>{{true, true, false, {1, 2, 0}},
                                          {false, true, false, {1, 2, 0}},
                                          {false, false, true, {3, 4, 0}},
                                          {true, true, false, {540, 960, 0}},
                                          {false, false, true, {540, 960, 0}},
                                          {false, false, false, {540, 960, 0}}}));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "run.txt:4: cannot click 'Canvas/Gone': no active widget there"));
}

TEST(InputScriptRun, AClickWithNoUiIsAnErrorLine) {
    ProcessState::ResetAll();
    LogCapture log;
    World world;
    // No click resolver is set after the reset, so the click is logged as one error and presses
    // nothing.
    InstallInput(world);
    InputSystem::Queue().Click("Canvas/Play");
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot click 'Canvas/Play'"), 1);
}

}  // namespace
}  // namespace engine
