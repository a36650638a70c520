// Coroutines and delayed calls against the clocks: scaled waits stand still at time scale 0,
// coroutines stop with their object, delayed calls survive deactivation and die with their
// component, and a repeated call catches up with its rate.
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "support/CoreTestWorld.h"

using engine::Coroutine;
using engine::GameObject;
using engine::Time;
using engine::World;

namespace {

class Sequencer : public engine::Component {
  public:
    std::vector<std::string> steps;
    int ticks = 0;
    int* tickSink = nullptr;  // outlives the component, to count calls after it is gone

    Coroutine Scaled(float seconds) {
        steps.push_back("begin");
        co_await engine::WaitForSeconds{seconds};
        steps.push_back("after scaled wait");
    }
    Coroutine Realtime(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        steps.push_back("after realtime wait");
    }
    Coroutine Frames() {
        for (int i = 0; i < 3; ++i) {
            co_await engine::NextFrame{};
            steps.push_back("frame");
        }
    }
    Coroutine Failing() {
        co_await engine::NextFrame{};
        throw std::runtime_error("sequence broke");
    }
    Coroutine HideSelf() {
        co_await engine::NextFrame{};
        gameObject().SetActive(false);
        co_await engine::NextFrame{};
        steps.push_back("never");
    }
    // Resumes into a sink that outlives the component; `frame` says whether the coroutine's frame
    // (and what it holds) still exists.
    Coroutine ScaledIntoSink(float seconds, int* sink, std::shared_ptr<int> frame) {
        co_await engine::WaitForSeconds{seconds};
        ++*sink;
        (void)frame;
    }
    void Tick() {
        ++ticks;
        if (tickSink) {
            ++*tickSink;
        }
    }
};

class SchedulerTest : public ::testing::Test {
  protected:
    // Invoke and InvokeRepeating are given the method as text, so "Tick" must be registered before
    // a test uses it. A name that is not registered is logged as an error.
    SchedulerTest() {
        engine::TypeRegistry::Global()
            .Register<Sequencer>("Sequencer")
            .Method("Tick", &Sequencer::Tick);
    }
    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    World world;
    GameObject& object = world.CreateObject("Seq");
    Sequencer& seq = *object.AddComponent<Sequencer>();

    // Counts 60 frames to a second. Adding 0.5 before the cast rounds to the nearest frame instead
    // of cutting off: 0.35 s gives 21.5, so 21 frames, even if the float product lands just under
    // 21.
    void RunSeconds(float seconds) { world.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace

TEST_F(SchedulerTest, FirstStepRunsInsideStartCoroutineAndScaledWaitsFreezeAtScaleZero) {
    seq.StartCoroutine(seq.Scaled(1.0f));
    EXPECT_EQ(seq.steps, std::vector<std::string>{"begin"});

    Time::SetTimeScale(0.0f);
    RunSeconds(5.0f);
    EXPECT_EQ(seq.steps.size(), 1u);

    Time::SetTimeScale(1.0f);
    // 54 frames are 0.9 s of the 1 s wait, and the 12 that follow bring it to 1.1 s. Had the five
    // seconds at scale 0 counted, the wait would be over already.
    RunSeconds(0.9f);
    EXPECT_EQ(seq.steps.size(), 1u);
    RunSeconds(0.2f);
    EXPECT_EQ(seq.steps.back(), "after scaled wait");
}

TEST_F(SchedulerTest, RealtimeWaitsAndFramesIgnoreTheTimeScale) {
    Time::SetTimeScale(0.0f);
    seq.StartCoroutine(seq.Realtime(0.5f));
    seq.StartCoroutine(seq.Frames());
    // Three frames finish Frames but are far short of the 0.5 s wait. With the 30 frames after
    // them, 33 have passed, three more than the wait needs.
    world.RunFrames(3);
    EXPECT_EQ(std::count(seq.steps.begin(), seq.steps.end(), "frame"), 3);
    RunSeconds(0.5f);
    EXPECT_EQ(seq.steps.back(), "after realtime wait");
}

TEST_F(SchedulerTest, CoroutinesStopOnDeactivationIncludingTheirOwnStep) {
    seq.StartCoroutine(seq.Scaled(0.1f));
    // Switching off and on again at once is enough to end the coroutine for good; reactivation
    // does not resume it, so only "begin" is ever recorded.
    object.SetActive(false);
    object.SetActive(true);
    RunSeconds(1.0f);
    EXPECT_EQ(seq.steps, std::vector<std::string>{"begin"});

    seq.StartCoroutine(seq.HideSelf());
    world.RunFrames(4);
    EXPECT_EQ(std::count(seq.steps.begin(), seq.steps.end(), "never"), 0);
    EXPECT_EQ(world.scheduler().coroutineCount(), 0u);
}

// Destroying the component alone (its object stays) ends its coroutines at the destruction, and
// a coroutine whose component is gone without its hooks (a scene build that failed) never
// resumes: the scheduler checks the owner before each resumption.
TEST_F(SchedulerTest, ACoroutineEndsWithItsComponentAlone) {
    int resumed = 0;
    auto frame = std::make_shared<int>(0);
    seq.StartCoroutine(seq.ScaledIntoSink(0.5f, &resumed, frame));
    std::weak_ptr<int> held = frame;
    frame.reset();
    world.Destroy(seq);
    world.Step();
    EXPECT_TRUE(held.expired()) << "the coroutine outlived the component's destruction";
    RunSeconds(1.0f);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(world.objectCount(), 1u);

    GameObject& other = world.CreateObject("Other");
    auto& doomed = *other.AddComponent<Sequencer>();
    doomed.StartCoroutine(doomed.ScaledIntoSink(0.5f, &resumed, nullptr));
    world.DiscardNow(other);
    world.CompactIfIdle();
    RunSeconds(1.0f);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(world.scheduler().coroutineCount(), 0u);
}

// A scaled wait is over on the frame its time is reached, not the one after.
TEST_F(SchedulerTest, AScaledWaitEndsOnTheFrameItsTimeIsReached) {
    int resumed = 0;
    world.Step(0.25f);  // times a quarter apart are exact in binary
    seq.StartCoroutine(seq.ScaledIntoSink(0.5f, &resumed, nullptr));
    world.Step(0.25f);
    EXPECT_EQ(resumed, 0);
    world.Step(0.25f);
    EXPECT_EQ(resumed, 1);
}

TEST_F(SchedulerTest, AThrowingCoroutineIsLoggedAndEnds) {
    seq.StartCoroutine(seq.Failing());
    world.RunFrames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "sequence broke"), 1);
    EXPECT_EQ(world.scheduler().coroutineCount(), 0u);
}

TEST_F(SchedulerTest, InvokeRunsOnScaledTimeAndSurvivesDeactivation) {
    seq.Invoke("Tick", 0.5f);
    EXPECT_TRUE(seq.IsInvoking("Tick"));
    object.SetActive(false);
    Time::SetTimeScale(0.0f);
    // Two seconds at scale 0 add nothing to the 0.5 s delay. The call comes only in the 0.6 s at
    // scale 1, with the object still inactive.
    RunSeconds(2.0f);
    EXPECT_EQ(seq.ticks, 0);
    Time::SetTimeScale(1.0f);
    RunSeconds(0.6f);
    EXPECT_EQ(seq.ticks, 1);
    EXPECT_FALSE(seq.IsInvoking("Tick"));
}

TEST_F(SchedulerTest, RepeatingCallsCatchUpAndCancelByName) {
    seq.InvokeRepeating("Tick", 0.0f, 0.25f);
    // Calls fall due at 0, 0.25, 0.5, 0.75 and 1.0, which makes five within a single frame. The
    // next step of 0.25 s reaches 1.25 and adds the sixth.
    world.Step(1.0f);  // one long frame: the call at 0 and four periods
    EXPECT_EQ(seq.ticks, 5);
    seq.CancelInvoke("Other");
    world.Step(0.25f);
    EXPECT_EQ(seq.ticks, 6);
    seq.CancelInvoke("Tick");
    world.Step(1.0f);
    EXPECT_EQ(seq.ticks, 6);
}

TEST_F(SchedulerTest, DelayedCallsDieWithTheirComponentAndUnknownNamesAreLogged) {
    int ticks = 0;
    seq.tickSink = &ticks;
    seq.InvokeRepeating("Tick", 0.1f, 0.1f);
    seq.Invoke("NoSuchMethod", 0.0f);
    RunSeconds(0.35f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "NoSuchMethod"), 1);
    // 21 frames reach 0.35 s, so the calls due at 0.1, 0.2 and 0.3 have run and the one at 0.4 has
    // not. After the destruction the count is read through the local variable, since seq then
    // refers to a component that is gone.
    EXPECT_EQ(ticks, 3);
    world.Destroy(object);
    RunSeconds(1.0f);
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SchedulerTest, PostedCallsRunInTheSchedulerPhaseNeverInsideThePost) {
    bool ran = false;
    // A delay of zero still waits for the next step. That step runs the call even at time scale 0,
    // because no scaled time has to pass.
    world.scheduler().Post(0.0f, [&] { ran = true; });
    EXPECT_FALSE(ran);
    Time::SetTimeScale(0.0f);
    world.Step();
    EXPECT_TRUE(ran);
}
