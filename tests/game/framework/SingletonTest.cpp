/*
 * Checks how shared instances come into being, are replaced and disappear, along with the small
 * helpers reached through them. Plain singletons are built on first request and dropped when the
 * process state is reset, which the fixture does before each test. Component singletons instead
 * follow the objects of a world: creating a component registers it, and destroying the registered
 * one empties the slot. The remaining tests cover objects marked to survive loads, enum conversion
 * and a dictionary that ignores repeated keys.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "game/ads/ADYuansSize.h"
#include "game/ads/PlaceName.h"
#include "game/framework/DictionaryExtension.h"
#include "game/framework/DontDstroySp.h"
#include "game/framework/EnumManager.h"
#include "game/framework/GameState.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/NormalSingle.h"
#include "game/framework/ObjSp.h"

namespace {

class SingletonTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    engine::World world;
    engine::LogCapture log;
};

struct Counted {
    static inline int constructed = 0;
    Counted() { ++constructed; }
};

TEST_F(SingletonTest, NormalSingleCreatesOneInstanceOnFirstRequest) {
    // The counter is a plain static that the process reset does not touch, so it is zeroed by
    // hand.
    Counted::constructed = 0;
    Counted& first = NormalSingle<Counted>::Instance();
    Counted& second = NormalSingle<Counted>::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Counted::constructed, 1);
    // The reset discards the held instance, so the next request constructs a second one and the
    // count goes from 1 to 2. References taken before the reset must not be used after it.
    engine::ProcessState::ResetAll();
    NormalSingle<Counted>::Instance();
    EXPECT_EQ(Counted::constructed, 2);
}

class Solo : public qor::MonoSingleton<Solo> {};

TEST_F(SingletonTest, MonoSingletonIsTheNewestLiveInstance) {
    EXPECT_FALSE(Solo::Instance());
    Solo* first = world.CreateObject("first").AddComponent<Solo>();
    Solo* second = world.CreateObject("second").AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance().get(), second);

    // The registered one destroyed: empty, even though an older copy lives on.
    world.Destroy(second->gameObject());
    // One step passes before the check, so that the destruction has gone through.
    world.Step();
    EXPECT_FALSE(Solo::Instance());
    EXPECT_NE(first, nullptr);

    // An emptied slot is not closed: the next component created takes it.
    Solo* third = world.CreateObject("third").AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance().get(), third);
}

TEST_F(SingletonTest, ObjSpHolderNeverYieldsADestroyedComponent) {
    ObjSp* sp = world.CreateObject("panels").AddComponent<ObjSp>();
    EXPECT_EQ(ObjSp::_Instance.get(), sp);
    world.Destroy(sp->gameObject());
    world.Step();
    EXPECT_FALSE(ObjSp::_Instance);
}

TEST_F(SingletonTest, DontDstroySpMarksEveryCopyToSurviveLoads) {
    engine::GameObject& a = world.CreateObject("keep");
    a.AddComponent<DontDstroySp>();
    engine::GameObject& b = world.CreateObject("keep");
    b.AddComponent<DontDstroySp>();
    EXPECT_TRUE(a.survivesLoads());
    EXPECT_TRUE(b.survivesLoads());
    EXPECT_FALSE(world.CreateObject("plain").survivesLoads());
}

TEST_F(SingletonTest, EnumManagerNamesAndNumbers) {
    auto& enums = NormalSingle<qor::EnumManager>::Instance();
    EXPECT_EQ(enums.Enum2String(qor::PlaceName::ResultClear), "ResultClear");
    EXPECT_EQ(enums.Enum2String(qor::ADYuansSize::Null), "Null");
    // 77 matches no enumerator, so the name is empty rather than an error. The conversion from a
    // number below does not check either: 99 comes back as 99.
    EXPECT_EQ(enums.Enum2String(static_cast<qor::PlaceName>(77)), "");
    EXPECT_EQ(static_cast<int>(enums.Int2Enum<qor::ADYuansSize>(99)), 99);
    EXPECT_EQ(enums.Int2Enum<qor::GameState>(1), qor::GameState::Playing);
}

TEST_F(SingletonTest, String2EnumLogsThenMatchesExactly) {
    auto& enums = NormalSingle<qor::EnumManager>::Instance();
    EXPECT_EQ(enums.String2Enum<qor::GameState>("ExitPanel"), qor::GameState::ExitPanel);
    // The match is case-sensitive. The text is logged before the lookup, so the failing call
    // leaves its line too.
    EXPECT_THROW(enums.String2Enum<qor::GameState>("exitPanel"), std::invalid_argument);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"String2Enum===SceneName==ExitPanel",
                                                     "String2Enum===SceneName==exitPanel"}));
}

TEST_F(SingletonTest, DictionaryExtensionKeepsTheFirstValue) {
    qor::DictionaryExtension<std::string, int> dict;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "New DictionaryExtension"));
    dict.Add("a", 1);
    dict.Add("a", 2);
    EXPECT_EQ(dict.GetDictionary().at("a"), 1);
    // GetDictionary() hands out the live map, so a key written directly counts as present and the
    // later Add of 4 leaves the 3 in place.
    dict.GetDictionary()["b"] = 3;
    dict.Add("b", 4);
    EXPECT_EQ(dict.GetDictionary().at("b"), 3);
}

}  // namespace
