#include "engine/core/World.h"

#include <gtest/gtest.h>

#include "engine/core/LifecycleLogger.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(World, Smoke) {
    LogCapture log;
    World world;
    GameObject& o = world.CreateObject("A");
    o.AddComponent<LifecycleLogger>();
    world.Step();
    EXPECT_TRUE(log.Contains("A Start"));
}
