// The hole in the test level: drags driven through the input queue and the ground ray, the
// releases it cannot see, the sideways clamp, the drag's sensitivity, the absolute start
// positions, the scrolling surface and the pull that goes on without control.
#include "game/gameplay/PlayerMovment.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/gameplay/Motion.h"
#include "tests/game/support/LevelWorld.h"

namespace {

using testing_support::LevelWorld;

constexpr float kGroundTop = -3.0f;  // the track's surface in the test level

class PlayerMovmentTest : public LevelWorld {
  protected:
    // Looks the hole up again at each call, so a test that resets the level between cases does not
    // go on using a reference from the level before.
    PlayerMovment& Hole() { return *Object("Hole").GetComponent<PlayerMovment>(); }
    glm::vec3 HolePosition() { return Position("Hole"); }
    void PlaceHole(const glm::vec3& p) { Object("Hole").transform().SetPosition(p); }
    // The distance the hole moves along +x in one frame of play. Expected positions add it because
    // the hole advances even without a drag.
    float Advance() { return Hole().speed * world->frameTime(); }

    // The level from its main menu into play, the hole at its star
    void Play() {
        Start(0);
        Click("Canvas/MainMenu/BtnPlay");
        // Gives a known starting point, so expected positions can be counted from x 5 whatever the
        // hole travelled before.
        PlaceHole({5, 0, 0});
    }

    // The screen point over the track point (x, z).
    glm::vec3 Over(float x, float z) {
        // Uses the camera as it stands at the call. If the camera moves afterwards, the same
        // screen point lies over another track point, so exact checks ask GroundUnderPointer after
        // the frame instead.
        return engine::Camera::main()->WorldToScreenPoint({x, kGroundTop, z});
    }
    void Press(float x, float z) {
        const glm::vec3 s = Over(x, z);
        engine::InputSystem::Queue().Press(s.x, s.y);
    }
    void MoveTo(float x, float z) {
        const glm::vec3 s = Over(x, z);
        engine::InputSystem::Queue().Move(s.x, s.y);
    }
    void Release(float x, float z) {
        const glm::vec3 s = Over(x, z);
        engine::InputSystem::Queue().Release(s.x, s.y);
    }
    // Where the pointer is.
    void Release() {
        const glm::vec3 s = engine::Input::mousePosition();
        engine::InputSystem::Queue().Release(s.x, s.y);
    }
    // Without the track the pointer is over empty space wherever it is.
    void Track(bool present) { Object("Ground").SetActive(present); }

    // Where the pointer's ray meets the track this frame.
    glm::vec3 GroundUnderPointer() {
        const engine::Ray ray =
            engine::Camera::main()->ScreenPointToRay(engine::Input::mousePosition());
        engine::RaycastHit hit;
        // EXPECT is used because gtest's ASSERT macros work only in functions that return void. On
        // a miss the test is marked as failed but the function still returns hit.point, which then
        // means nothing.
        EXPECT_TRUE(engine::Physics::Raycast(ray, hit, 100.0f, 1 << testing_support::kGroundLayer))
            << "the pointer is not over the track";
        return hit.point;
    }
};

// Compares axis by axis, so that a failure names the axis that is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const char* what) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << ", axis " << i;
    }
}

TEST_F(PlayerMovmentTest, PressesStartADragOnlyOverTheTrackAndAReleaseInTheSameFrameEndsIt) {
    struct Case {
        const char* what;
        bool track;
        bool releaseToo;
        bool dragging;
        bool offsetStored;
    };
    const Case cases[] = {
        {"a press over the track starts a drag", true, false, true, true},
        {"a press over empty space starts none", false, false, false, false},
        {"a press and a release in one frame store the offset and end the drag", true, true, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Play();
        Track(c.track);
        Press(7, 1.5f);
        if (c.releaseToo) {
            Release(7, 1.5f);
        }
        Frames(1);
        EXPECT_EQ(Hole().isTurning, c.dragging);
        if (c.offsetStored) {
            // The hole advances first and the offset is taken afterwards: (5 + advance, 0, 0)
            // minus the ground point (7, -3, 1.5). The 3 in y is the hole's height above the
            // track.
            ExpectNear(Hole().playerOffset, {5 + Advance() - 7, 3, -1.5f}, 1e-3f,
                       "the advanced hole minus the ground point");
        } else {
            EXPECT_EQ(Hole().playerOffset, glm::vec3(0.0f));
        }
        if (!c.dragging) {
            EXPECT_EQ(HolePosition(), glm::vec3(5 + Advance(), 0, 0))
                << "the hole only advances; it does not follow the pointer";
        }
    }
}

TEST_F(PlayerMovmentTest, AReleaseTheHoleCannotSeeLeavesTheDragGoingFromItsStoredOffset) {
    struct Case {
        const char* what;
        // Each case supplies a pair: blind makes the hole miss pointer edges, and see undoes that.
        // The won case has no panel to close, so it hands control back directly.
        std::function<void()> blind;  // the hole stops seeing the pointer's edges
        std::function<void()> see;    // and sees them, over the track, again
    };
    const Case cases[] = {
        {"main menu up", [this] { Object("Canvas/MainMenu").SetActive(true); },
         [this] { Object("Canvas/MainMenu").SetActive(false); }},
        {"level lost, then revived", [this] { Manager().LoseGame(); },
         [this] { Manager().Revive(true); }},
        {"level won", [this] { Manager().WinGame(); }, [this] { Hole().AllowControlPlayer(true); }},
        {"game paused", [this] { Manager().PauseButton(); },
         [this] { Manager().BackPauseButton(); }},
        {"pointer over empty space", [this] { Track(false); }, [this] { Track(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Play();
        Press(6, 1);
        Frames(1);
        ASSERT_TRUE(Hole().isTurning);
        const glm::vec3 offset = Hole().playerOffset;
        c.blind();
        Release();
        // These frames must pass while the hole is still blind. The release is used up in them, so
        // restoring sight afterwards does not bring it back.
        Frames(2);
        EXPECT_TRUE(Hole().isTurning) << "the release was not seen";
        c.see();
        MoveTo(4, -2);
        Frames(1);
        EXPECT_TRUE(Hole().isTurning);
        // Had the drag been started anew, the offset would have been taken again at the new
        // pointer position.
        EXPECT_EQ(Hole().playerOffset, offset);
        EXPECT_EQ(HolePosition(), GroundUnderPointer() + offset) << "the drag goes on";
        // The next release it sees (after the next press) ends the drag: the hole is left to
        // its advance.
        Press(4, -2);
        // Press and release get a frame each, so the hole sees both edges; the press alone would
        // keep the drag going.
        Frames(1);
        Release();
        Frames(1);
        EXPECT_FALSE(Hole().isTurning);
        const glm::vec3 left = HolePosition();
        MoveTo(8, 3);
        Frames(1);
        EXPECT_EQ(HolePosition(), left + glm::vec3(Advance(), 0, 0));
    }
}

TEST_F(PlayerMovmentTest, TheSideClampActsOnlyBeyondFiveAndOnlyWhenTheTrackIsHit) {
    struct Case {
        float z;
        bool track;
        float clamped;
    };
    // Exactly 5 and -5 stay as they are, and 5.25 and -6 come back to the limit. With the track
    // off, 7 and -7 are left alone, because the clamp depends on the ray hitting the track.
    const Case cases[] = {
        {5.0f, true, 5.0f},  {-5.0f, true, -5.0f},  {5.25f, true, 5.0f}, {-6.0f, true, -5.0f},
        {7.0f, false, 7.0f}, {-7.0f, false, -7.0f}, {4.5f, true, 4.5f},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "z " << c.z << (c.track ? " over the track" : ""));
        Track(c.track);
        // Only moves the pointer, with no press, so the clamp is tested without a drag. Over needs
        // just the camera, so this works with the track switched off too.
        MoveTo(10, 0);
        PlaceHole({5, 0, c.z});
        Frames(1);
        EXPECT_FALSE(Hole().isTurning);
        EXPECT_EQ(HolePosition(), glm::vec3(5 + Advance(), 0, c.clamped));
    }
}

TEST_F(PlayerMovmentTest, SensitivityOfOneOrMoreLandsOnTheTargetAndLessClosesThatFraction) {
    struct Case {
        float sensitivity;
        float fraction;
    };
    // The sensitivity acts as a fraction held between 0 and 1: 1500 counts as 1 and -2 as 0, while
    // 0.25 closes a quarter of the gap in one frame.
    const Case cases[] = {{1500, 1}, {1, 1}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0, 0}, {-2, 0}};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sensitivity " << c.sensitivity);
        PlayerMovment& hole = Hole();
        hole.sensitivity = c.sensitivity;
        // Puts the hole straight into a drag without a press, so that the offset is known. Its 3
        // in y lifts the target from the surface at -3 to the hole's own height of 0.
        hole.isTurning = true;
        hole.playerOffset = {0, 3, 0};
        PlaceHole({5, 0, 0});
        MoveTo(6, 2);
        Frames(1);
        const glm::vec3 advanced{5 + Advance(), 0, 0};
        const glm::vec3 target = GroundUnderPointer() + hole.playerOffset;
        if (c.fraction == 1) {
            EXPECT_EQ(HolePosition(), target) << "exactly on the target, the advance overridden";
        } else {
            // The gap is measured from the position after the advance, so with a fraction of 0 the
            // hole still moves forward.
            ExpectNear(HolePosition(), advanced + (target - advanced) * c.fraction, 1e-5f,
                       "that fraction of the gap");
        }
    }
}

TEST_F(PlayerMovmentTest, TheStartPositionsAreAbsoluteWhateverTheScenePlaced) {
    world->LoadNow(0);
    // Moved after loading but before the first frame, which is when the start positions are
    // applied. Only x is replaced, by 5 and -1.95; y and z keep what is set here.
    Object("Hole").transform().SetPosition({12, 1, 2});
    Object("DefencePlayer").transform().SetPosition({7, 0.5f, -1});
    Frames(1);
    EXPECT_EQ(Position("Hole"), glm::vec3(5, 1, 2));
    EXPECT_EQ(Position("DefencePlayer"), glm::vec3(-1.95f, 0.5f, -1));
}

TEST_F(PlayerMovmentTest, TheSurfaceScrollsWithScaledTimeFromTheMainMenuOn) {
    Start(0);
    Frames(9);
    const auto offset = [&] {
        return Hole().rendererHole->material().GetTextureOffset("_MainTex");
    };
    // At time zero the expected offset would be zero, and the check below would pass on a surface
    // that never scrolls.
    ASSERT_GT(engine::Time::time(), 0.0f);
    // The offset is worked out from the total scaled time, not added up frame by frame: 2 seconds
    // give 1.
    EXPECT_EQ(offset(), glm::vec2(0, engine::Time::time() * 0.5f));
    Click("Canvas/MainMenu/BtnPlay");
    Click("Canvas/GamePlayPanel/BtnPause");
    const glm::vec2 paused = offset();
    Frames(10);
    EXPECT_EQ(offset(), paused) << "scaled time stands still while paused";
    EXPECT_EQ(offset(), glm::vec2(0, engine::Time::time() * 0.5f));
}

// The pull runs without control, on the menu and after a win; a lost level stands still under
// its panel.
TEST_F(PlayerMovmentTest, ThePullRunsWithoutControlOnTheMenuAndAfterAWinButNotWhenLost) {
    struct Case {
        const char* what;
        std::function<void()> reach;
        bool pulls;
    };
    const Case cases[] = {
        {"main menu", [] {}, true},
        {"won",
         [this] {
             Click("Canvas/MainMenu/BtnPlay");
             Manager().WinGame();
         },
         true},
        {"lost",
         [this] {
             Click("Canvas/MainMenu/BtnPlay");
             Manager().LoseGame();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Start(0);
        c.reach();
        // The standing enemy, far from the hole on the hole's own line.
        engine::GameObject& enemy = Object("Enemies/Enemy3");
        const glm::vec3 hole = HolePosition();
        // Only x differs from the hole, so the whole pull shows in x and z must stay as it is.
        enemy.transform().SetPosition(hole + glm::vec3(12, 0, 0));
        // Filling the list and setting the flag by hand does the work of the trigger, so the enemy
        // can be pulled from 12 units away.
        Hole().listOfEnemies = {engine::Ref<engine::GameObject>(enemy)};
        Hole().enemyMove = true;
        Frames(1);
        EXPECT_EQ(HolePosition(), hole) << "the hole itself waits";
        // The pull runs 5 units a second faster than the hole's own speed, so an enemy behind it
        // can catch up even while the hole advances.
        const float step = c.pulls ? (Hole().speed + 5) * world->frameTime() : 0.0f;
        EXPECT_FLOAT_EQ(enemy.transform().position().x, hole.x + 12 - step);
        EXPECT_EQ(enemy.transform().position().z, hole.z);
    }
}

}  // namespace

namespace {

// Without the level's host (its manager gone) the actors cannot tell whether the menu is up:
// each says so once and stands still.
TEST_F(PlayerMovmentTest, WithoutTheLevelsHostTheActorsSayItOnceAndStandStill) {
    Play();
    engine::Destroy(Manager());
    // Destruction takes effect in this frame. The actors' messages come in the five frames after
    // the log is cleared, which is why the count below finds them.
    Frames(1);
    log.Clear();
    const glm::vec3 hole = HolePosition();
    const glm::vec3 ball = Position("DefencePlayer");
    Frames(5);
    EXPECT_EQ(HolePosition(), hole);
    EXPECT_EQ(Position("DefencePlayer"), ball);
    // One message from the hole and one from DefencePlayer. Repeated every frame, five frames
    // would give ten.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing scene reference 'GameManager.instance'"),
              2);
}

}  // namespace
