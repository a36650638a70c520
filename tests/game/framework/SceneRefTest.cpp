// Scene references that know their own names: the first missing one of an operation is reported
// by name, a field keeps its name whatever it is assigned, and the per-frame checks report once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/framework/SceneRef.h"
#include "support/CoreTestWorld.h"

namespace {

// The string given to each field is the name its error message quotes.
struct Holder : engine::Component {
    SceneRef<engine::GameObject> first{"first"};
    SceneRef<engine::GameObject> second{"second"};
};

class SceneRefTest : public ::testing::Test {
  protected:
    // The holder reference is bound to a component inside world, so world has to be declared
    // before holder: members are initialised in the order of declaration.
    SceneRefTest() : holder(*world.CreateObject("Holder").AddComponent<Holder>()) {}

    // Keeps the error lines in logged order, so comparing whole vectors also shows that nothing
    // further was reported.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const engine::LogLine& line : log.lines()) {
            if (line.level == engine::LogLevel::Error) {
                out.push_back(line.text);
            }
        }
        return out;
    }
    std::string Line(const std::string& tail) const { return holder.Describe() + tail; }

    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    engine::World world;
    Holder& holder;
};

TEST_F(SceneRefTest, AnOperationReportsItsFirstMissingReferenceByItsName) {
    engine::GameObject& other = world.CreateObject("Other");
    // Both references are empty here, yet one line is expected: the check reports the first gap in
    // argument order and leaves 'second' for the next call.
    EXPECT_FALSE(Require(holder, "Awake", holder.first, holder.second));
    holder.first = other;
    EXPECT_FALSE(Require(holder, "LoseGame", holder.first, holder.second));
    // Assigned from a pointer, where the line for 'first' used a reference; both forms must fill
    // the field.
    holder.second = &other;
    EXPECT_TRUE(Require(holder, "WinGame", holder.first, holder.second));
    // For a thing looked up at run time there is no field to carry a name, so the caller passes
    // the name. The cast gives the null the pointer type of a failed lookup.
    EXPECT_FALSE(RequireFound(static_cast<engine::GameObject*>(nullptr), holder, "Start",
                              "WinBar (object found by name)"));
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            Line(".Awake: missing scene reference 'first'"),
                            Line(".LoseGame: missing scene reference 'second'"),
                            Line(".Start: missing scene reference 'WinBar (object found by name)'"),
                        }));
}

TEST_F(SceneRefTest, AFieldKeepsItsOwnNameWhateverItIsGiven) {
    holder.first = holder.second;  // both empty: the handle moves, the name stays
    holder.first = nullptr;
    EXPECT_STREQ(holder.first.name(), "first");
    EXPECT_FALSE(Require(holder, "Update", holder.first));
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{Line(".Update: missing scene reference 'first'")}));
}

// A MissingOnce is spent by its first report, whatever was missing. inUpdate reports 'first' in
// frame 0, so the missing GameManager.instance in that same frame stays silent, and three frames
// with three checks give two lines.
TEST_F(SceneRefTest, PerFrameChecksReportOnceInEitherForm) {
    MissingOnce inUpdate;
    MissingOnce controller;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(inUpdate.Require(holder, "Update", holder.first));
        EXPECT_FALSE(inUpdate.RequireFound(false, holder, "Update", "GameManager.instance"));
        // This form takes no operation name, so its message says that the field is not set instead
        // of naming a method.
        EXPECT_FALSE(controller.RequireSet(holder, holder.second));
    }
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            Line(".Update: missing scene reference 'first'"),
                            Line(": 'second' is not set in the scene"),
                        }));
}

}  // namespace
