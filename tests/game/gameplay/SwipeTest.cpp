/*
 * Feeds scripted mouse and touch input to a Swipe component and checks which flags it leaves after
 * an update. The tests queue input, step the world so the component sees it, then read the flags,
 * so a press and the move that follows it get separate steps. The last test lets a SwipeTest
 * component read the same Swipe and follows the object it moves.
 */
#include "game/gameplay/Swipe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "game/GameWorld.h"
#include "game/gameplay/SwipeTest.h"
#include "support/CoreTestWorld.h"

namespace {

class SwipeGestures : public ::testing::Test {
  protected:
    SwipeGestures() {
        game_content::InstallSystems(world);
        swipe = world.CreateObject("Swipe").AddComponent<Swipe>();
    }
    engine::InputQueue& input() { return engine::InputSystem::Queue(); }
    // The flags the last update left, as one word.
    std::string Flags() const {
        std::string out;
        out += swipe->Tap() ? "tap " : "";
        out += swipe->SwipeLeft() ? "left " : "";
        out += swipe->SwipeRight() ? "right " : "";
        out += swipe->SwipeUp() ? "up " : "";
        out += swipe->SwipeDown() ? "down " : "";
        // Each name carries a trailing space, so "tap " is cut to "tap"; the empty check keeps
        // size() - 1 from wrapping around.
        return out.empty() ? "none" : out.substr(0, out.size() - 1);
    }

    // Declared before log and world, so it is constructed ahead of them and destroyed after them.
    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    engine::World world;
    Swipe* swipe = nullptr;
};

TEST_F(SwipeGestures, ADragIsASwipeOnlyBeyondFiftyPixelsAndTheLongerAxisDecides) {
    struct Case {
        glm::vec2 drag;
        const char* flags;
    };
    // Offsets are from the press at (500, 500). The drag's length is what counts: (40, 40) is
    // about 56.6 long and swipes though neither axis passes 50.
    for (const Case& c : std::vector<Case>{{{50, 0}, "none"},
                                           {{0, -50}, "none"},
                                           {{30, 40}, "none"},  // exactly 50 long
                                           {{51, 0}, "right"},
                                           {{-51, 0}, "left"},
                                           {{0, 51}, "up"},
                                           {{0, -51}, "down"},
                                           {{40, 40}, "up"},  // |x| = |y| is vertical
                                           {{-40, -40}, "down"},
                                           {{-60, 59}, "left"}}) {
        input().Press(500, 500);
        world.Step();
        EXPECT_EQ(Flags(), "tap");
        input().Move(500 + c.drag.x, 500 + c.drag.y);
        world.Step();
        EXPECT_EQ(Flags(), c.flags) << c.drag.x << ", " << c.drag.y;
        // Ends the gesture for the short drags too, so the next case starts from a new press.
        input().Release(500 + c.drag.x, 500 + c.drag.y);
        world.Step();
        EXPECT_EQ(Flags(), "none");
        EXPECT_FALSE(swipe->isDraging);
    }
}

TEST_F(SwipeGestures, OnePressGivesAtMostOneSwipeAndAFlagLastsOneUpdate) {
    input().Press(100, 100);
    world.Step();
    input().Move(300, 100);
    world.Step();
    EXPECT_EQ(Flags(), "right");
    EXPECT_FALSE(swipe->isDraging);
    EXPECT_EQ(swipe->startTouch, glm::vec2(0, 0));
    input().Move(600, 100);  // still held, further still: no second swipe
    world.Step();
    EXPECT_EQ(Flags(), "none");
    // Both events reach the same update, and the new press starts a new gesture: 200 pixels up
    // from (600, 100) swipes again.
    input().Release(600, 100).Press(600, 100);
    world.Step();
    input().Move(600, 300);
    world.Step();
    EXPECT_EQ(Flags(), "up");
}

TEST_F(SwipeGestures, TheFirstTouchDrivesTheGestureAndCancellingStopsIt) {
    input().Touch(3, engine::TouchPhase::Began, 200, 200);
    world.Step();
    EXPECT_EQ(Flags(), "tap");
    // The cancel arrives 100 pixels below the start, far enough for a swipe, yet must give none.
    input().Touch(3, engine::TouchPhase::Canceled, 200, 100);
    world.Step();
    EXPECT_EQ(Flags(), "none");
    EXPECT_FALSE(swipe->isDraging);

    input().Touch(4, engine::TouchPhase::Began, 200, 200);
    world.Step();
    input().Touch(4, engine::TouchPhase::Moved, 200, 120);
    world.Step();
    EXPECT_EQ(Flags(), "down");
}

TEST_F(SwipeGestures, SwipeTestMovesItsTargetOneUnitAndApproachesItAtSpeed) {
    engine::GameObject& mover = world.CreateObject("Mover");
    auto* test = mover.AddComponent<SwipeTest>();
    test->swipeControls = swipe;
    test->speed = 3.0f;  // units per second: 1/20 a frame
    input().Press(100, 100);
    world.Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "tap"), 1);
    input().Move(100, 20);
    world.Step();
    EXPECT_EQ(test->desiredPosition, glm::vec3(0, 0, -1));
    EXPECT_NEAR(mover.transform().position().z, -0.05f, 1e-6f);
    // One unit at 0.05 a frame takes 20 frames and one has passed, so 25 more also show that it
    // does not overshoot.
    world.RunFrames(25);
    EXPECT_EQ(mover.transform().position(), glm::vec3(0, 0, -1));  // arrived and stays
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "tap"), 1);
}

}  // namespace
