/*
 * Runs the two event buses, the global one and the one in namespace qor, through the same scripts
 * of adding, removing, dispatching and destroying targets. Recorders append a letter per call to
 * one shared string, so a single comparison covers both who was called and in which order. The
 * buses are process-wide singletons, so each fixture resets the process state first. Further tests
 * cover payloads, changes made during a dispatch, exceptions and clearing.
 */
#include "game/framework/EventManager.h"

#include <gtest/gtest.h>

#include <any>
#include <cctype>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "game/framework/QorEventManager.h"

namespace {

using Listener = ListenerSet::Listener;

// Records which of its handlers ran, in order, into a shared call log.
class Recorder : public engine::Component {
  public:
    // Points at the fixture's string and must be set before any handler runs, since the handlers
    // write through it unchecked.
    std::string* calls = nullptr;
    void A(const std::any&) { *calls += 'A'; }
    void B(const std::any&) { *calls += 'B'; }
};

// One step of a script. Dispatch and Kill do not use who, and Kill does not use the name either.
struct Op {
    enum Kind { Add, Remove, Dispatch, Kill } kind;
    std::string name;
    char who = 0;  // 'A', 'B' on a live recorder; 'a' a fresh delegate equal to 'A';
                   // 'K' on a recorder that Kill destroys; 'D' on one destroyed from the start
};

// A script with the results expected from each bus. Calls and entries are kept apart because the
// buses can differ in what they call while listing the same names.
struct BusCase {
    const char* what;
    std::vector<Op> ops;
    std::string globalCalls;
    std::string qorCalls;
    std::vector<std::string> globalEntries;  // entry names at the end, in list order
    std::vector<std::string> qorEntries;
};

// GoogleTest finds this overload by its name and prints the case's title instead of the raw bytes
// of the struct.
void PrintTo(const BusCase& c, std::ostream* os) {
    *os << c.what;
}

class EventBusTable : public ::testing::TestWithParam<BusCase> {
  protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        live = world.CreateObject("live").AddComponent<Recorder>();
        live->calls = &calls;
        auto* gone = world.CreateObject("dead").AddComponent<Recorder>();
        gone->calls = &calls;
        // The listener is made while its target is still alive. The object is destroyed only
        // afterwards, which leaves a listener that refers to a dead target.
        dead = Listener(gone, &Recorder::A);
        world.Destroy(gone->gameObject());
        world.Step();
    }

    // A fresh recorder for each bus, so the bus under test sees it alive until Kill.
    void Revive() {
        doomed = world.CreateObject("doomed").AddComponent<Recorder>();
        doomed->calls = &calls;
    }

    // Builds a new listener on each call, so a removal has to match by target and method and not
    // by identity. 'D' falls to the default branch.
    Listener Make(char who) const {
        switch (who) {
            case 'A':
            case 'a':
                return Listener(live, &Recorder::A);
            case 'B':
                return Listener(live, &Recorder::B);
            case 'K':
                return Listener(doomed, &Recorder::A);
            default:
                return dead;
        }
    }

    template <class Bus>
    std::vector<std::string> Run(Bus& bus) {
        // Must come before the script: a Kill in the first bus's run destroys the recorder, and
        // the second bus would otherwise start with a dead one.
        Revive();
        for (const Op& op : GetParam().ops) {
            if (op.kind == Op::Kill) {
                world.Destroy(doomed->gameObject());
                world.Step();
            } else if (op.kind == Op::Add) {
                bus.AddEventListener(op.name, Make(op.who));
            } else if (op.kind == Op::Remove) {
                bus.RemoveEventListener(op.name, Make(op.who));
            } else {
                bus.DispatchEvent(op.name, std::any(true));
            }
        }
        std::vector<std::string> names;
        // Reads the names from the bus's own list, so the result shows both which entries are left
        // and their order.
        for (const auto& entry : bus.callbackList) {
            names.push_back(entry.ArgName);
        }
        return names;
    }

    engine::World world;
    Recorder* live = nullptr;
    Recorder* doomed = nullptr;
    Listener dead;
    std::string calls;
};

TEST_P(EventBusTable, BothBuses) {
    const BusCase& c = GetParam();
    EXPECT_EQ(Run(EventManager::GetInstance()), c.globalEntries) << "global bus";
    EXPECT_EQ(calls, c.globalCalls) << "global bus";
    // Both runs write to the same string, so without this the second check would also see the
    // first bus's calls.
    calls.clear();
    EXPECT_EQ(Run(qor::EventManager::GetInstance()), c.qorEntries) << "qor bus";
    EXPECT_EQ(calls, c.qorCalls) << "qor bus";
}

const std::string kPush = "ShowPush";
using V = std::vector<std::string>;

// The buses differ on a repeated listener. After adding A, B, A the global bus holds B, A, because
// re-adding moves A to the end, while the qor bus holds A, B, A. Removing A then leaves "B" on the
// first and "AB" on the second, since the last match goes. Both drop a name once it has no live
// listener.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventBusTable,
    ::testing::Values(
        BusCase{"add twice",
                {{Op::Add, kPush, 'A'}, {Op::Add, kPush, 'A'}, {Op::Dispatch, kPush}},
                "A",
                "AA",
                V{kPush},
                V{kPush}},
        BusCase{"re-adding moves to the end",
                {{Op::Add, kPush, 'A'},
                 {Op::Add, kPush, 'B'},
                 {Op::Add, kPush, 'A'},
                 {Op::Dispatch, kPush}},
                "BA",
                "ABA",
                V{kPush},
                V{kPush}},
        BusCase{"remove takes the last occurrence",
                {{Op::Add, kPush, 'A'},
                 {Op::Add, kPush, 'B'},
                 {Op::Add, kPush, 'A'},
                 {Op::Remove, kPush, 'A'},
                 {Op::Dispatch, kPush}},
                "B",
                "AB",
                V{kPush},
                V{kPush}},
        BusCase{"an equal listener removes the registered one",
                {{Op::Add, kPush, 'A'}, {Op::Remove, kPush, 'a'}, {Op::Dispatch, kPush}},
                "",
                "",
                V{},
                V{}},
        BusCase{"an emptied name is dropped and comes back at the end",
                {{Op::Add, "X", 'A'},
                 {Op::Add, kPush, 'B'},
                 {Op::Remove, "X", 'A'},
                 {Op::Dispatch, "X"},
                 {Op::Add, "X", 'A'}},
                "",
                "",
                V{kPush, "X"},
                V{kPush, "X"}},
        BusCase{"removing a stranger changes nothing",
                {{Op::Add, kPush, 'A'},
                 {Op::Remove, kPush, 'B'},
                 {Op::Remove, "none", 'A'},
                 {Op::Dispatch, kPush}},
                "A",
                "A",
                V{kPush},
                V{kPush}},
        BusCase{"names are case-sensitive",
                {{Op::Add, kPush, 'A'}, {Op::Dispatch, "showpush"}},
                "",
                "",
                V{kPush},
                V{kPush}},
        BusCase{"a destroyed target is never called and is dropped",
                {{Op::Add, kPush, 'K'},
                 {Op::Add, "X", 'K'},
                 {Op::Add, "X", 'A'},
                 {Op::Kill, ""},
                 {Op::Dispatch, kPush},
                 {Op::Dispatch, "X"}},
                "A",
                "A",
                V{"X"},
                V{"X"}},
        BusCase{
            "a listener already dead is never added",
            {{Op::Add, kPush, 'D'}, {Op::Add, "X", 'A'}, {Op::Add, "X", 'D'}, {Op::Dispatch, "X"}},
            "A",
            "A",
            V{"X"},
            V{"X"}}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            // GoogleTest allows only letters, digits and underscores here, so "add twice" becomes
            // "add_twice". The cast is needed because isalnum is undefined for negative char
            // values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

class EventBusTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    engine::World world;
};

// Hands its handler's payload and a hook to the test.
class Probe : public engine::Component {
  public:
    std::vector<std::any> seen;
    std::function<void()> onCall;
    void Take(const std::any& data) {
        // Stored before the hook runs, so a call counts whatever the hook then does to the bus.
        seen.push_back(data);
        if (onCall) {
            onCall();
        }
    }
    void Throw(const std::any&) { throw std::runtime_error("listener failed"); }
};

TEST_F(EventBusTest, DispatchHandsThePayloadToTheListener) {
    auto* probe = world.CreateObject("p").AddComponent<Probe>();
    EventManager::GetInstance().AddEventListener(kPush, Listener(probe, &Probe::Take));
    EventManager::GetInstance().DispatchEvent(kPush, std::any(true));
    // An empty payload is still delivered: the listener is called and gets an std::any without a
    // value.
    EventManager::GetInstance().DispatchEvent(kPush, std::any());
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(std::any_cast<bool>(probe->seen[0]), true);
    EXPECT_FALSE(probe->seen[1].has_value());
}

TEST_F(EventBusTest, ChangesDuringADispatchTakeEffectFromTheNext) {
    auto* first = world.CreateObject("first").AddComponent<Probe>();
    auto* later = world.CreateObject("later").AddComponent<Probe>();
    auto& bus = EventManager::GetInstance();
    // The first listener removes the later one while the dispatch is under way. The later one
    // still gets that event but not the second, hence 2 calls against 1. On the second dispatch
    // the hook removes a listener that is already gone, which changes nothing.
    first->onCall = [&] { bus.RemoveEventListener(kPush, Listener(later, &Probe::Take)); };
    bus.AddEventListener(kPush, Listener(first, &Probe::Take));
    bus.AddEventListener(kPush, Listener(later, &Probe::Take));
    bus.DispatchEvent(kPush, std::any(true));
    bus.DispatchEvent(kPush, std::any(true));
    EXPECT_EQ(first->seen.size(), 2u);
    EXPECT_EQ(later->seen.size(), 1u);
}

TEST_F(EventBusTest, AThrowingListenerEndsTheDispatch) {
    auto* thrower = world.CreateObject("t").AddComponent<Probe>();
    auto* after = world.CreateObject("a").AddComponent<Probe>();
    auto& bus = qor::EventManager::GetInstance();
    bus.AddEventListener(kPush, Listener(thrower, &Probe::Throw));
    bus.AddEventListener(kPush, Listener(after, &Probe::Take));
    // The exception passes out through DispatchEvent to the caller, and listeners further down the
    // list are not called.
    EXPECT_THROW(bus.DispatchEvent(kPush, std::any(true)), std::runtime_error);
    EXPECT_TRUE(after->seen.empty());
}

TEST_F(EventBusTest, RemoveAllEventEmptiesTheGlobalBus) {
    auto& bus = EventManager::GetInstance();
    // Clearing a bus that is already empty must be harmless.
    bus.RemoveAllEvent();
    EXPECT_TRUE(bus.callbackList.empty());

    auto* a = world.CreateObject("a").AddComponent<Probe>();
    auto* b = world.CreateObject("b").AddComponent<Probe>();
    // Two listeners are joined and added in one call, while "Other" gets its two one by one, so
    // clearing is tested on entries built both ways.
    Event_CallBack both(Listener(a, &Probe::Take));
    both.Append(Listener(b, &Probe::Take));
    bus.AddEventListener(kPush, both);
    bus.AddEventListener("Other", Listener(a, &Probe::Take));
    bus.AddEventListener("Other", Listener(b, &Probe::Take));
    bus.RemoveAllEvent();
    EXPECT_TRUE(bus.callbackList.empty());
}

TEST_F(EventBusTest, TheDefaultBusesAreSeparate) {
    auto* a = world.CreateObject("a").AddComponent<Probe>();
    EventManager::GetInstance().AddEventListener(kPush, Listener(a, &Probe::Take));
    // The name is the same on both buses, so only their separate lists keep the listener from
    // hearing this.
    qor::EventManager::GetInstance().DispatchEvent(kPush, std::any(true));
    EXPECT_TRUE(a->seen.empty());
    EXPECT_EQ(&EventManager::GetInstance(), &EventManager::GetInstance());
}

}  // namespace
