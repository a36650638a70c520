// Patrol routes: the order of spots waited at, in both modes, and the empty route.
#include "game/gameplay/EnemyMovement.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"

namespace {

// The length of waitsAt is also the number of waits to collect, so a longer list makes the run
// longer.
struct RouteCase {
    const char* what;
    bool loop;
    int spots;
    std::vector<int> waitsAt;  // the spot of each wait, in order
};

// Spot i at x = 2i; speed 10 and wait 0.5 s. Records the spot at every start of a wait.
std::vector<int> Waits(bool loop, int spots, int count) {
    // Each route gets a fresh process state and a world of its own, which ends with the call, so
    // cases do not affect one another.
    engine::ProcessState::ResetAll();
    engine::World world;
    auto* enemy = world.CreateObject("Enemy").AddComponent<EnemyMovement>();
    enemy->loop = loop;
    enemy->speed = 10;
    enemy->startWaitTime = 0.5f;
    for (int i = 0; i < spots; ++i) {
        engine::GameObject& spot = world.CreateObject("Spot");
        spot.transform().SetPosition({2.0f * static_cast<float>(i), 0, 0});
        enemy->moveSpots.emplace_back(spot.transform());
    }
    std::vector<int> waits;
    bool waiting = false;
    // The frame limit makes a stuck route end with a short list, which then fails the comparison,
    // instead of looping forever.
    for (int frame = 0; frame < 2000 && static_cast<int>(waits.size()) < count; ++frame) {
        world.Step();
        const float x = enemy->transform().position().x;
        const bool at = std::abs(x - 2.0f * static_cast<float>(enemy->spot)) < 0.2f;
        // Below 0.5 means the countdown has begun, above 0 that it has not run out. The distance
        // check keeps a leftover countdown on the way to a spot from counting as a wait.
        const bool nowWaiting = at && enemy->waitTime > 0 && enemy->waitTime < 0.5f;
        // Two waits in a row at one spot have no gap between them, so a start is also recognised
        // by a nearly full countdown. The limit is 0.5 - 1.5 / 60 = 0.475: the first tick leaves
        // about 0.483 and passes, the second leaves about 0.467 and does not.
        if (nowWaiting && (!waiting || enemy->waitTime > 0.5f - 1.5f / 60.0f)) {
            waits.push_back(enemy->spot);
        }
        waiting = nowWaiting;
    }
    return waits;
}

TEST(EnemyMovementTest, RoutesVisitTheirSpotsInOrder) {
    // Back and forth is not symmetric: the last spot is waited at twice, the first once per round
    // trip. With a single spot both modes give the same list.
    const RouteCase cases[] = {
        {"back and forth waits twice at the last spot", false, 3, {0, 1, 2, 2, 1, 0, 1, 2, 2}},
        {"a cycle goes straight back to the first", true, 3, {0, 1, 2, 0, 1, 2, 0}},
        {"one spot: walk there and stay", false, 1, {0, 0, 0}},
        {"one spot, cycling", true, 1, {0, 0, 0}},
    };
    for (const RouteCase& c : cases) {
        EXPECT_EQ(Waits(c.loop, c.spots, static_cast<int>(c.waitsAt.size())), c.waitsAt) << c.what;
    }
}

TEST(EnemyMovementTest, AnEmptyRouteStandsAndAnEnemyAtExactlyTheLimitHasNotArrived) {
    engine::ProcessState::ResetAll();
    engine::World world;
    auto* idle = world.CreateObject("Idle").AddComponent<EnemyMovement>();
    idle->speed = 5;
    world.RunFrames(10);
    // With a speed of 5 and no spots the enemy must stay at the origin and not index into the
    // empty list.
    EXPECT_EQ(idle->transform().position(), glm::vec3(0.0f));

    auto* near = world.CreateObject("Near").AddComponent<EnemyMovement>();
    engine::GameObject& spot = world.CreateObject("Spot");
    spot.transform().SetPosition({0.2f, 0, 0});
    near->moveSpots.emplace_back(spot.transform());
    near->startWaitTime = 1;
    world.Step();  // Start, then a step of speed 0: it stands exactly 0.2 away
    world.RunFrames(120);
    // The 120 frames are two seconds, enough to use up a wait of one second. It is still full
    // because a distance equal to the limit does not count as arrived.
    EXPECT_EQ(near->waitTime, 1.0f) << "the countdown only runs within 0.2";
}

}  // namespace
