// The lifecycle as game code sees it: hook order for every way an object comes and goes,
// deferred destruction and scene loads, Find, and exceptions caught by the frame loop.
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/LifecycleLogger.h"
#include "engine/core/Time.h"
#include "support/CoreTestWorld.h"

using engine::GameObject;
using engine::LifecycleLogger;
using engine::World;
using testing_support::InfoLines;
using Lines = std::vector<std::string>;

namespace {

// Members are public because the case functions in HookSequences reach them through a plain
// Lifecycle&, where protected access from the derived test class would not compile. The order
// matters too: members are destroyed in reverse, so the world runs its teardown hooks while the
// log capture still exists.
class Lifecycle : public ::testing::Test {
  public:
    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    World world;

    // On an active object the logger's Awake and OnEnable run inside AddComponent, so both lines
    // are logged before this returns. A test that must set a logger's flags before those hooks
    // deactivates the object first instead of using Make.
    GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
        o.AddComponent<LifecycleLogger>();
        return o;
    }
    // Clears the whole capture, not just the Info lines it returns, so errors logged before a call
    // can no longer be counted after it.
    Lines Take() {
        Lines lines = InfoLines(log);
        log.Clear();
        return lines;
    }
};

class Thrower : public engine::Component {
  public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Adds a loud logger to a new object "B" in its Start.
class AddsInStart : public engine::Component {
  public:
    void Start() override {
        world().CreateObject("B").AddComponent<LifecycleLogger>()->logUpdates = true;
    }
};

// Destroys its component and leaves the object alone. The count lives outside, so it can be read
// once the component is gone; `updates` must be set before the first frame because Update
// dereferences it unchecked.
class SelfDestroyer : public engine::Component {
  public:
    int* updates = nullptr;
    void Update() override {
        ++*updates;
        engine::Destroy(*this);
    }
};

}  // namespace

// Runs each case on the same world and compares the complete list of Info lines, so an extra hook
// fails as surely as a missing or misplaced one. Update and LateUpdate lines appear only where a
// case sets logUpdates.
TEST_F(Lifecycle, HookSequences) {
    struct Case {
        const char* what;
        std::function<void(Lifecycle&)> act;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"create then first frame",
         [](Lifecycle& t) {
             t.Make("A");
             t.world.Step();
         },
         {"A Awake", "A OnEnable", "A Start"}},
        {"deactivate and reactivate",
         [](Lifecycle& t) {
             GameObject& a = t.Make("A");
             t.world.Step();
             a.SetActive(false);
             a.SetActive(false);  // same state again: nothing
             a.SetActive(true);
         },
         {"A Awake", "A OnEnable", "A Start", "A OnDisable", "A OnEnable"}},
        {"destroy waits for the end of the frame",
         [](Lifecycle& t) {
             GameObject& a = t.Make("A");
             // Destroy only schedules here: the marker logged next comes before OnDisable and
             // OnDestroy, which wait for the Step. A also gets no Start, since it was already
             // scheduled for destruction when its first frame began.
             t.world.Destroy(a);
             engine::Log::Info("still here");
             t.world.Step();
         },
         {"A Awake", "A OnEnable", "still here", "A OnDisable", "A OnDestroy"}},
        {"parent and child created inactive wake on activation",
         [](Lifecycle& t) {
             GameObject& p = t.world.CreateObject("P");
             // P is inactive before C exists, so C's logger stays silent when added even though C
             // itself was never switched off. Activating P then wakes it at once, without a Step.
             p.SetActive(false);
             GameObject& c = t.world.CreateObject("C", &p.transform());
             c.AddComponent<LifecycleLogger>();
             engine::Log::Info("nothing yet");
             p.SetActive(true);
         },
         {"nothing yet", "C Awake", "C OnEnable"}},
        {"an object that deactivates itself in OnEnable gets OnDisable and no Start",
         [](Lifecycle& t) {
             GameObject& a = t.world.CreateObject("A");
             // Inactive first, so that the flag on the next line is in place before OnEnable runs;
             // on an active object the hooks would have run before AddComponent returned.
             a.SetActive(false);
             a.AddComponent<LifecycleLogger>()->deactivateSelfOnEnable = 1;
             a.SetActive(true);
             t.world.Step();
         },
         {"A Awake", "A OnEnable", "A OnDisable"}},
        {"an object destroyed in its own Awake gets no further hooks, nor do its other parts",
         [](Lifecycle& t) {
             GameObject& a = t.world.CreateObject("A");
             a.SetActive(false);
             auto* first = a.AddComponent<LifecycleLogger>();
             first->label = "A1";
             // A1 is destroyed before it was enabled, so it gets OnDestroy without OnDisable. A2
             // and the child C never woke, and so log nothing at all, not even OnDestroy.
             first->destroySelfInAwake = true;
             a.AddComponent<LifecycleLogger>()->label = "A2";
             t.world.CreateObject("C", &a.transform()).AddComponent<LifecycleLogger>();
             a.SetActive(true);
             t.world.Step();
         },
         {"A1 Awake", "A1 OnDestroy"}},
        {"a component added by a Start starts and updates in the same frame",
         [](Lifecycle& t) {
             GameObject& a = t.world.CreateObject("A");
             a.AddComponent<AddsInStart>();
             t.world.Step();
         },
         {"B Awake", "B OnEnable", "B Start", "B Update", "B LateUpdate"}},
        {"destroying a parent takes its children, deactivation first",
         [](Lifecycle& t) {
             GameObject& p = t.Make("P");
             t.Make("C", &p);
             t.world.Step();
             // Drops the lines from creation and the first frame, leaving the destruction alone to
             // be compared. That runs in two passes, parent first in each: OnDisable for P and C,
             // then OnDestroy for P and C.
             t.Take();
             t.world.Destroy(p);
             t.world.Step();
         },
         {"P OnDisable", "C OnDisable", "P OnDestroy", "C OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act(*this);
        // InfoLines leaves the capture as it is; the Clear at the end of the loop empties it,
        // after the Step that carries out the destruction, so teardown lines do not leak into the
        // next case.
        EXPECT_EQ(InfoLines(log), c.expected);
        for (GameObject* root : world.roots()) {  // clear the stage for the next case
            world.Destroy(*root);
        }
        world.Step();
        log.Clear();
    }
}

// The build list pairs a name with a function that produces the scene, and a scene's index is its
// place in the list. LoadNow loads at once when called between frames, while RequestLoad waits for
// the next Step.
TEST_F(Lifecycle, SceneLoadTearsDownBeforeTheNewSceneWakes) {
    world.SetBuildList({
        {"one",
         [] {
             return testing_support::Scene(
                 R"({"objects":[{"name":"A","components":[{"type":"LifecycleLogger"}]},
                                                                   {"name":"Keep","components":[{"type":"LifecycleLogger"}]}]})");
         }},
        {"two",
         [] {
             return testing_support::Scene(
                 R"({"objects":[{"name":"B","components":[{"type":"LifecycleLogger"}]}]})");
         }},
    });
    world.LoadNow(0);
    // Keep is exempted from the coming load, so its logger must add no line to the swap: neither
    // OnDisable nor a second Awake.
    world.DontDestroyOnLoad(*world.FindByPath("Keep"));
    world.Step();
    engine::Ref<GameObject> a = world.FindByPath("A");
    // Discards what the first scene logged while waking and starting, so the list expected below
    // holds only the swap.
    Take();

    world.RequestLoad("nowhere");  // not in the build list: logged, nothing changes
    world.RequestLoad("two");
    world.RequestLoad(7);  // out of range: logged, the earlier request stands
    engine::Log::Info("requested");
    world.Step();

    // The marker comes first because the requests did nothing until the Step. A is fully torn down
    // before B wakes, and B has no Start yet: the load comes too late in this frame for it.
    EXPECT_EQ(Take(), (Lines{"requested", "A OnDisable", "A OnDestroy", "B Awake", "B OnEnable"}));
    EXPECT_FALSE(a);
    EXPECT_NE(world.FindByPath("Keep"), nullptr);
    EXPECT_EQ(world.activeScene().name, "two");
    EXPECT_EQ(world.activeScene().buildIndex, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);  // Take() cleared the two request errors
}

// With one scene in the list, 0 is the sole valid index, so -1 and 1 test just outside both ends.
// Each of the three requests logs its own error, and the build index stays at -1 because no listed
// scene was loaded.
TEST_F(Lifecycle, BadLoadRequestsAreLoggedAndIgnored) {
    world.SetBuildList({{"lv1", [] { return testing_support::Scene(R"({"objects":[]})"); }}});
    world.RequestLoad("LV1");  // names match exactly
    world.RequestLoad(-1);
    world.RequestLoad(1);
    world.Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(world.activeScene().buildIndex, -1);
}

// Requests by name and by index share one pending slot: "b" is replaced by index 0, which is "a".
TEST_F(Lifecycle, LastLoadRequestOfAFrameWins) {
    world.SetBuildList({{"a", [] { return testing_support::Scene(R"({"objects":[]})"); }},
                        {"b", [] { return testing_support::Scene(R"({"objects":[]})"); }}});
    world.RequestLoad("b");
    world.RequestLoad(0);
    world.Step();
    EXPECT_EQ(world.activeScene().name, "a");
}

TEST_F(Lifecycle, ScheduledDestructionStopsFrameCallsAndHandlesGoEmpty) {
    GameObject& o = world.CreateObject("S");
    int updates = 0;
    auto* s = o.AddComponent<SelfDestroyer>();
    s->updates = &updates;
    engine::Ref<SelfDestroyer> ref(s);
    // The first frame counts one update and schedules the destruction; the two further frames must
    // add nothing, so the count stays at 1.
    world.Step();
    world.Step();
    world.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.objectCount(), 1u);  // the object stays, its component went
}

TEST_F(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    world.CreateObject("Bad").AddComponent<Thrower>();
    Make("Good");
    // A single frame means a single throwing Update, hence one error. The two counts below check
    // that its text names the object as well as the hook and the exception's message.
    world.Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bad/"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ".Update: boom"), 1);
    EXPECT_TRUE(log.Contains("Good Start"));
}

TEST_F(Lifecycle, FindSeesOnlyActiveObjectsAndChildByNameSeesInactiveOnes) {
    GameObject& panel = world.CreateObject("Panel");
    GameObject& button = world.CreateObject("giveup", &panel.transform());
    world.CreateObject("giveup");  // a later root of the same name
    button.SetActive(false);
    // The inactive button is passed over although it was created first, and the later root of the
    // same name is found instead. Looking it up through its parent's transform still reaches it.
    EXPECT_NE(GameObject::Find("giveup"), &button);
    EXPECT_NE(GameObject::Find("giveup"), nullptr);
    EXPECT_EQ(panel.transform().Find("giveup"), &button.transform());
    panel.SetActive(false);
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);
    EXPECT_EQ(GameObject::Find("panel"), nullptr);
}

TEST_F(Lifecycle, WorldTeardownRunsDeactivationHooks) {
    {
        World inner;
        GameObject& o = inner.CreateObject("Inner");
        o.AddComponent<LifecycleLogger>();
        // Drops the Awake and OnEnable lines. What remains comes from the world's destructor at
        // the end of this scope, with no Step needed.
        log.Clear();
    }
    EXPECT_EQ(InfoLines(log), (Lines{"Inner OnDisable", "Inner OnDestroy"}));
}

TEST(CurrentWorld, IsTheNewestLiveWorldAndNoneOnceItIsGone) {
    testing_support::FreshProcess fresh;
    auto first = std::make_unique<World>();
    EXPECT_EQ(World::CurrentOrNull(), first.get());
    // Replacing a world builds the new one before the old one goes: the new one stays current.
    first = std::make_unique<World>();
    World* second = first.get();
    EXPECT_EQ(World::CurrentOrNull(), second);
    first.reset();
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
    {
        World outer;
        auto inner = std::make_unique<World>();
        outer.Step();  // an older world still runs its frames
        inner.reset();
        // Null, although `outer` is still alive: when the newest world goes, the current one does
        // not fall back to an older world.
        EXPECT_EQ(World::CurrentOrNull(), nullptr);
    }
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
}

namespace {

// Writes every phase it takes part in into one shared trace.
class PhaseSystem : public engine::WorldSystem {
  public:
    explicit PhaseSystem(Lines& trace) : trace_(trace) {}
    void OnInput(World&) override { trace_.push_back("input"); }
    void OnFixedStep(World&, float) override { trace_.push_back("fixed"); }
    void OnAnimate(World&) override { trace_.push_back("animate"); }
    void OnRender(World&) override { trace_.push_back("render"); }

  private:
    // Held by reference, so the trace must outlive the world that owns this system.
    Lines& trace_;
};

// Can ask for another object's destruction from inside OnDestroy, which is how the chained case is
// built. `trace` must be set before the object is destroyed, because the hook uses it unchecked.
class DestroyTracer : public engine::Component {
  public:
    Lines* trace = nullptr;
    GameObject* destroyInOnDestroy = nullptr;
    void OnDestroy() override {
        trace->push_back(gameObject().name() + " OnDestroy");
        if (destroyInOnDestroy) {
            engine::Destroy(*destroyInOnDestroy);
        }
    }
};

// Writes its hooks into the same trace as PhaseSystem, so component calls and system phases show
// up interleaved in their real order.
class PhaseComponent : public DestroyTracer {
  public:
    bool destroySelfInUpdate = false;
    void Start() override { trace->push_back("Start"); }
    void Update() override {
        trace->push_back("Update");
        if (destroySelfInUpdate) {
            engine::Destroy(gameObject());
        }
    }
    void LateUpdate() override { trace->push_back("LateUpdate"); }
    void OnGUI() override { trace->push_back("OnGUI"); }
};

}  // namespace

// The order of one frame's phases, and the rules that bound it: at most eight physics steps
// however long the frame, none at time scale 0, and destruction asked for inside OnDestroy is
// carried out in the same flush.
TEST(FramePhases, RunInTheirOrderWithinTheirLimits) {
    struct Case {
        const char* what;
        float frameTime;
        float timeScale;
        bool destroy;
        Lines expected;
        float nextFrameTime = 0.0f;  // a second frame of that length, when not 0
    };
    // Start and the posted call happen once, so the second frame of the backlog case has neither;
    // its single "fixed" shows that nothing was carried over. The posted call still runs in the
    // paused case, since its delay is zero.
    const std::vector<Case> cases = {
        {"one step",
         1.0f / 60.0f,
         1.0f,
         false,
         {"input", "fixed", "Start", "Update", "scheduler", "animate", "LateUpdate", "OnGUI",
          "render"}},
        {"a long frame is capped",
         1.0f,
         1.0f,
         false,
         {"input", "fixed", "fixed", "fixed", "fixed", "fixed", "fixed", "fixed", "fixed", "Start",
          "Update", "scheduler", "animate", "LateUpdate", "OnGUI", "render"}},
        // The steps a capped frame could not take are dropped, not carried into the next.
        {"a long frame's backlog is dropped",
         1.0f,
         1.0f,
         false,
         {"input", "fixed", "fixed",  "fixed",     "fixed",      "fixed",      "fixed", "fixed",
          "fixed", "Start", "Update", "scheduler", "animate",    "LateUpdate", "OnGUI", "render",
          "input", "fixed", "Update", "animate",   "LateUpdate", "OnGUI",      "render"},
         1.0f / 60.0f},
        {"paused",
         1.0f / 60.0f,
         0.0f,
         false,
         {"input", "Start", "Update", "scheduler", "animate", "LateUpdate", "OnGUI", "render"}},
        // Destroyed in its Update: no later hook of that frame reaches it.
        {"destruction chains in one flush",
         1.0f / 60.0f,
         1.0f,
         true,
         {"input", "fixed", "Start", "Update", "scheduler", "animate", "render", "First OnDestroy",
          "Second OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::FreshProcess fresh;
        // Declared before the world on purpose: in the cases that destroy nothing, the world's
        // teardown still calls OnDestroy after the comparison, and those hooks write here.
        Lines trace;
        World world;
        engine::Time::SetTimeScale(c.timeScale);
        world.AddSystem(std::make_unique<PhaseSystem>(trace));
        GameObject& first = world.CreateObject("First");
        // A separate root, not a child of First, so in the chained case it can go only because
        // First's OnDestroy asks for it.
        GameObject& second = world.CreateObject("Second");
        auto* phases = first.AddComponent<PhaseComponent>();
        phases->trace = &trace;
        second.AddComponent<DestroyTracer>()->trace = &trace;
        world.scheduler().Post(0.0f, [&trace] { trace.push_back("scheduler"); });
        if (c.destroy) {
            phases->destroySelfInUpdate = true;
            phases->destroyInOnDestroy = &second;
        }
        world.Step(c.frameTime);
        if (c.nextFrameTime > 0.0f) {
            world.Step(c.nextFrameTime);
        }
        EXPECT_EQ(trace, c.expected);
        if (c.destroy) {
            // Both objects are gone after one Step; had Second been left for the next frame's
            // flush, one would remain.
            EXPECT_EQ(world.objectCount(), 0u);
        }
    }
}

namespace {

class LoadsInUpdate : public engine::Component {
  public:
    void Update() override { world().LoadNow(0); }
};

}  // namespace

// Misuse of the engine by game code is reported where it happens, and leaves things as they were.
TEST_F(Lifecycle, ALoadInsideAFrameAndAParentCycleAreReportedAndRefused) {
    world.SetBuildList({{"a", [] { return testing_support::Scene(R"({"objects":[]})"); }}});
    GameObject& loader = world.CreateObject("Loader");
    loader.AddComponent<LoadsInUpdate>();
    world.Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "World::LoadNow was called inside a frame"), 1);
    // The loader is still there: had the load gone through, the empty scene would have replaced
    // it.
    EXPECT_EQ(GameObject::Find("Loader"), &loader);

    GameObject& parent = world.CreateObject("Parent");
    GameObject& child = world.CreateObject("Child", &parent.transform());
    // Child already sits under Parent, so this would close a loop. The refusal must leave both
    // links as they were, which the last two checks confirm.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "'Parent' cannot go under 'Parent/Child'"), 1);
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}
