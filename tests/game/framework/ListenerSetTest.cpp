/*
 * Tests removal from an ordered listener set by spelling sets as letters: each letter becomes a
 * handler that appends itself to a string, so calling the set spells out what is left.
 */
#include "game/framework/ListenerSet.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"

namespace {

using Listener = ListenerSet::Listener;

class Mark : public engine::Component {
  public:
    std::string calls;
    void A(const std::any&) { calls += 'A'; }
    void B(const std::any&) { calls += 'B'; }
    void C(const std::any&) { calls += 'C'; }
};

class ListenerSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        mark = world.CreateObject("m").AddComponent<Mark>();
    }
    ListenerSet Of(const std::string& letters) const {
        ListenerSet set;
        for (char c : letters) {
            // Any letter other than A or B becomes C.
            set.Append(Listener(mark, c == 'A' ? &Mark::A : c == 'B' ? &Mark::B : &Mark::C));
        }
        return set;
    }
    std::string CallsOf(const ListenerSet& set) {
        // Cleared first, so the string holds this set's calls alone.
        mark->calls.clear();
        set(std::any());
        return mark->calls;
    }
    engine::World world;
    Mark* mark = nullptr;
};

TEST_F(ListenerSetTest, RemovesTheLastContiguousRunEqualToTheValue) {
    struct Case {
        const char* set;
        const char* removed;
        const char* left;
    };
    // "ABAB" minus "BA" takes the middle pair and leaves the outer A and B. "ACB" minus "AB"
    // changes nothing because the two are not adjacent. A longer or an empty value removes nothing
    // either.
    for (const Case& c : {Case{"ABAB", "AB", "AB"}, Case{"ABCA", "A", "ABC"},
                          Case{"ABAB", "BA", "AB"}, Case{"ACB", "AB", "ACB"},
                          Case{"AB", "ABC", "AB"}, Case{"AB", "", "AB"}, Case{"AB", "AB", ""}}) {
        ListenerSet set = Of(c.set);
        set.RemoveLast(Of(c.removed));
        EXPECT_EQ(CallsOf(set), c.left) << c.set << " - " << c.removed;
    }
}

}  // namespace
