// Delegates compare by method and target; events keep scene listeners apart from run-time ones
// and call a snapshot.
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include "support/CoreTestWorld.h"

using engine::Delegate;
using engine::Event;

namespace {

class Counter : public engine::Component {
  public:
    int a = 0;
    int b = 0;
    Event<>* event = nullptr;
    void A() { ++a; }
    void B() { ++b; }
    void RemoveB() { event->RemoveListener(Delegate<void()>(this, &Counter::B)); }
};

class EventTest : public ::testing::Test {
  protected:
    testing_support::FreshProcess fresh;
    engine::World world;
    Counter& first = *world.CreateObject("one").AddComponent<Counter>();
    Counter& second = *world.CreateObject("two").AddComponent<Counter>();
};

}  // namespace

TEST_F(EventTest, DelegatesAreEqualBySameMethodOnSameLiveTarget) {
    const Delegate<void()> a1(&first, &Counter::A);
    const Delegate<void()> a2(&first, &Counter::A);
    EXPECT_TRUE(a1 == a2);
    EXPECT_FALSE(a1 == Delegate<void()>(&first, &Counter::B));
    EXPECT_FALSE(a1 == Delegate<void()>(&second, &Counter::A));

    world.Destroy(first.gameObject());
    world.Step();
    EXPECT_FALSE(a1 == a2);  // dead targets equal nothing, not even themselves
    a1();                    // and calling one does nothing
}

TEST_F(EventTest, RemoveAllListenersSparesTheScenesOwn) {
    Event<> click;
    click.AddPersistentListener(Delegate<void()>(&first, &Counter::A));
    click.AddListener(Delegate<void()>(&second, &Counter::A));
    click.AddListener(Delegate<void()>(&second, &Counter::B));
    click.RemoveListener(Delegate<void()>(&second, &Counter::B));  // a fresh but equal delegate
    click.Invoke();
    EXPECT_EQ(first.a, 1);
    EXPECT_EQ(second.a, 1);
    EXPECT_EQ(second.b, 0);

    click.RemoveAllListeners();
    click.Invoke();
    EXPECT_EQ(first.a, 2);
    EXPECT_EQ(second.a, 1);
}

TEST_F(EventTest, InvokeCallsTheSnapshotTakenWhenItStarts) {
    Event<> click;
    first.event = &click;
    click.AddListener(Delegate<void()>(&first, &Counter::RemoveB));
    click.AddListener(Delegate<void()>(&first, &Counter::B));
    click.Invoke();  // B is removed during the dispatch and still called this time
    click.Invoke();
    EXPECT_EQ(first.b, 1);
}
