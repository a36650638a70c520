/*
 * Drives an Animator through small JSON controllers and checks its states, timing, events and
 * error messages. The fixture resets process-wide state, registers the component types and
 * installs graphics on its world; Load then builds a scene around a controller and returns the
 * Animator. Tests change state with Play or SetTrigger, which act at once, and advance time with
 * Step, which moves the transform and calls event methods on components of the same object. The
 * probes record those calls, and probe() reads them from the "Hole" that was loaded last.
 */
#include "engine/graphics/Animator.h"

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/graphics/GraphicsSystem.h"

using namespace engine;

namespace {

// Receives animation events and counts them.
struct EventProbe : Component {
    int pings = 0;
    std::vector<float> pingTimes;
    std::string lastText;
    void Ping() {
        ++pings;
        pingTimes.push_back(Time::time());
    }
    void Say(const std::string& text) { lastText = text; }
    // Runs from inside an animation event, so the trigger reaches the Animator while it is still
    // advancing the frame. The object must carry an Animator, because the result is dereferenced
    // directly.
    void Switch() { GetComponent<Animator>()->SetTrigger("Go"); }
};

// A second receiver type with a method of the same name.
struct OtherProbe : Component {
    int pings = 0;
    void Ping() { ++pings; }
};

// Idle (loops, 2 s) -Go-> Power (once, 1 s, moves y 0 -> 1, event Ping at 1) -end-> Idle.
const char* kController = R"({
  "clips": [
    {"name": "Idle", "loop": true, "length": 2},
    {"name": "Power", "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}],
     "scale": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 2]}],
     "events": [{"time": 1, "method": "Ping"}]},
    {"name": "Spin", "loop": true, "length": 1, "events": [{"time": 0.5, "method": "Ping"}]},
    {"name": "Start", "length": 1, "events": [{"time": 0, "method": "Ping"}]}
  ],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Power", "clip": "Power"},
             {"name": "Spin", "clip": "Spin"}, {"name": "Start", "clip": "Start"}, {"name": "Empty"}],
  "transitions": [{"from": "Idle", "to": "Power", "trigger": "Go"},
                  {"from": "Power", "to": "Idle"},
                  {"from": "*", "to": "Spin", "trigger": "Spin"}]
})";

class AnimatorTest : public ::testing::Test {
  protected:
    // The reset runs before the world is touched, so a test starts without leftovers from the one
    // before. The names registered here are the strings by which clip events find their receivers;
    // "Ping" goes to two types so that one event can have two receivers.
    void SetUp() override {
        ProcessState::ResetAll();
        RegisterEngineTypes(TypeRegistry::Global());
        TypeRegistry::Global()
            .Register<EventProbe>("EventProbe")
            .Method("Ping", &EventProbe::Ping)
            .Method("Say", &EventProbe::Say)
            .Method("Switch", &EventProbe::Switch);
        TypeRegistry::Global().Register<OtherProbe>("OtherProbe").Method("Ping", &OtherProbe::Ping);
        InstallGraphics(world);
    }

    // Loads one object "Hole" carrying an Animator with `controller` and the probes.
    Animator& Load(const std::string& controller = kController) {
        // The controller text is spliced in unquoted as a JSON value, so it must be one complete
        // object. If it is refused, the load throws and hole keeps its old value.
        const std::string scene = R"({"objects": [{"name": "Hole", "components": [
            {"type": "Animator", "fields": {"controller": )" +
                                  controller + R"(}},
            {"type": "EventProbe"}, {"type": "OtherProbe"}]}]})";
        world.LoadDocumentNow(ParseJson(scene, "test.json"), "test.json");
        // Looked up again after each load, because probe() goes through this pointer and would
        // otherwise read the counters of an earlier object.
        hole = world.Find("Hole");
        return *hole->GetComponent<Animator>();
    }
    EventProbe& probe() const { return *hole->GetComponent<EventProbe>(); }

    // Declared before world, so it is constructed first and destroyed last.
    LogCapture log;
    World world;
    GameObject* hole = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsClipThatKeysTheTransformLinearly) {
    Animator& a = Load();
    world.SetFrameTime(0.25f);
    world.Step();
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.SetTrigger("Go");
    EXPECT_EQ(a.currentStateName(), "Power");  // at once, sampled in the animate phase
    EXPECT_FLOAT_EQ(a.stateTime(), 0.0f);
    // This step plays Power from 0 to 0.25 s. Position y runs from 0 to 1 over the clip's one
    // second, giving 0.25; scale runs from 1 to 2, giving 1 + 0.25 = 1.25.
    world.Step();
    EXPECT_FLOAT_EQ(a.stateTime(), 0.25f);
    EXPECT_FLOAT_EQ(hole->transform().localPosition().y, 0.25f);
    EXPECT_FLOAT_EQ(hole->transform().localScale().x, 1.25f);
    world.Step();
    EXPECT_FLOAT_EQ(hole->transform().localPosition().y, 0.5f);
}

TEST_F(AnimatorTest, TriggerWithoutTransitionDoesNothingAndIsNotRemembered) {
    Animator& a = Load();
    world.Step();
    a.SetTrigger("Go");
    world.RunFrames(120);  // Power runs out and returns to Idle
    ASSERT_EQ(a.currentStateName(), "Idle");
    // Play enters Power without needing a transition. A trigger that finds no match there is
    // dropped, not queued: if it were stored, the return to Idle, where "Go" does match, would
    // start Power again.
    a.Play("Power");
    a.SetTrigger("Go");  // Power has no "Go" transition
    EXPECT_EQ(a.currentStateName(), "Power");
    EXPECT_FLOAT_EQ(a.stateTime(), 0.0f);
    a.SetTrigger("Unknown");
    EXPECT_EQ(a.currentStateName(), "Power");
    world.RunFrames(120);
    EXPECT_EQ(a.currentStateName(), "Idle") << "the stale 'Go' must not fire on return to Idle";
}

TEST_F(AnimatorTest, AnyStateTransitionAppliesFromEveryState) {
    Animator& a = Load();
    a.Play("Power");
    // Power has no "Spin" transition of its own, so the change can come only from the "*" entry.
    a.SetTrigger("Spin");
    EXPECT_EQ(a.currentStateName(), "Spin");
}

TEST_F(AnimatorTest, EndOfClipTransitionCarriesTheLeftoverTime) {
    Animator& a = Load();
    a.SetTrigger("Go");
    // Power uses up 1 s of the frame and fires its event at the end; the remaining 0.5 s is played
    // in Idle within the same step, so no time is lost at the change.
    world.Step(1.5f);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(a.stateTime(), 0.5f);
    EXPECT_EQ(probe().pings, 1);
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLength) {
    struct Case {
        const char* state;
        float frame;
        int frames;
        int pings;
    };
    const Case cases[] = {
        {"Spin", 0.1f, 30, 3},  // loop of 1 s, event at 0.5 s: passes at 0.5, 1.5, 2.5
        {"Spin", 3.0f, 1, 3},   // one frame over three passes
        {"Spin", 0.5f, 1, 1},   // a frame ending exactly on the event
        {"Spin", 0.25f, 1, 0},
        {"Start", 1.0f / 60.0f, 1, 1},    // event at time 0 fires on the state's first frame
        {"Start", 1.0f / 60.0f, 200, 1},  // played once, held: never again
        {"Power", 0.3f, 3, 0},
        {"Power", 0.25f, 4, 1},  // event at the clip's end, then back to Idle
    };
    for (const Case& c : cases) {
        // Each case needs its own reset and load, so that the probe's count starts at 0. The
        // component types are not registered again, so the loop relies on registrations outlasting
        // the reset.
        ProcessState::ResetAll();
        Animator& a = Load();
        a.Play(c.state);
        for (int i = 0; i < c.frames; ++i) {
            world.Step(c.frame);
        }
        EXPECT_EQ(probe().pings, c.pings) << c.state << " frame " << c.frame << " x" << c.frames;
    }
}

TEST_F(AnimatorTest, EventCallsEveryComponentThatHasTheMethodAndComplainsWhenNoneHas) {
    Animator& a = Load();
    a.Play("Power");
    world.Step(1.0f);
    EXPECT_EQ(probe().pings, 1);
    EXPECT_EQ(hole->GetComponent<OtherProbe>()->pings, 1);

    ProcessState::ResetAll();
    // The clip gives no length and the state has no way out. The one step below passes both
    // events: the first finds no receiver and is logged, which must not keep the second from being
    // delivered with its "arg" as the text.
    Animator& b = Load(R"({"clips": [{"name": "C", "events": [{"time": 0.1, "method": "Nobody"},
                                                              {"time": 0.2, "method": "Say", "arg": "hi"}]}],
                         "states": [{"name": "S", "clip": "C"}]})");
    (void)b;
    world.Step(1.0f);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "Animation event 'Nobody' at 0.1 s of clip 'C' on 'Hole' has no receiver"));
    EXPECT_EQ(probe().lastText, "hi");
}

TEST_F(AnimatorTest, EventThatChangesStateEndsTheFramesAdvance) {
    Animator& a = Load(R"({"clips": [{"name": "C", "loop": true, "length": 1,
                                      "events": [{"time": 0.5, "method": "Switch"}]},
                                     {"name": "D", "length": 5, "events": [{"time": 0, "method": "Ping"}]}],
                         "states": [{"name": "S", "clip": "C"}, {"name": "T", "clip": "D"}],
                         "transitions": [{"from": "S", "to": "T", "trigger": "Go"}]})");
    // The first pass over 0.5 s calls Switch, which enters T. The other 2.5 s are dropped instead
    // of being played in T, so its time stays 0. T's own event at 0 is not lost: it fires in the
    // next step.
    world.Step(3.0f);  // would pass 0.5 three times
    EXPECT_EQ(a.currentStateName(), "T");
    EXPECT_FLOAT_EQ(a.stateTime(), 0.0f);
    EXPECT_EQ(probe().pings, 0);
    world.Step(0.1f);
    EXPECT_EQ(probe().pings, 1);
}

TEST_F(AnimatorTest, WithoutTheSystemStateChangesButNothingMoves) {
    // InstallGraphics is not called on this world. The trigger still changes the state, since
    // SetTrigger does that itself, but no step samples the clip: after 0.5 s y is still 0, where
    // the fixture's world would give 0.5.
    World bare;
    GameObject& o = bare.CreateObject("Bare");
    Animator& a = *o.AddComponent<Animator>();
    FieldContext ctx;
    FieldCodec<AnimatorController>::Read(ParseJson(kController, "c"), ctx, a.controller);
    a.SetTrigger("Go");
    bare.Step(0.5f);
    EXPECT_EQ(a.currentStateName(), "Power");
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, 0.0f);
}

TEST_F(AnimatorTest, BrokenControllersAreRefusedNamingThePlace) {
    struct Case {
        const char* controller;
        const char* message;
    };
    // Each entry breaks one rule and pairs it with a fragment of the expected message. The
    // spelling "lenght" is the input under test and must stay.
    const Case cases[] = {
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "trigger": "t"}]})",
         "unknown state 'B'"},
        {R"({"states": [{"name": "A", "clip": "X"}]})", "unknown clip 'X'"},
        {R"({"clips": [{"name": "X", "loop": true}]})", "a looping clip needs a length above 0"},
        {R"({"clips": [{"name": "X", "lenght": 1}]})", "unknown key 'lenght'"},
        {R"({"clips": [{"name": "X", "position": [{"time": 1, "value": [0,0,0]}, {"time": 0.5, "value": [0,0,0]}]}]})",
         "keys must be in time order"},
        {R"({"clips": [{"name": "X", "length": 1, "events": [{"time": 2, "method": "M"}]}]})",
         "cover its keys and events"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "two states are named 'A'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A"}]})",
         "needs a trigger"},
    };
    for (const Case& c : cases) {
        try {
            Load(c.controller);
            ADD_FAILURE() << "accepted " << c.controller;
        } catch (const SceneError& e) {
            // Two things are checked: the message states the cause, and it gives the path from
            // object to component to field, so that an author can find the place in a scene.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(
                          "object 'Hole': component 'Animator': field 'controller'"),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
