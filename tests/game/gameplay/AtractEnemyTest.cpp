// The stand-alone attractor in a small physics world: what its trigger takes in, the horizontal
// pull at its own speed, and that nothing it took is let go.
#include "game/gameplay/AtractEnemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameWorld.h"

namespace {

// Sets up an attractor at the origin with a trigger sphere of radius 2. Tests place bodies 8 units
// away to be outside it and 1.5 units away to be inside.
class AtractEnemyTest : public ::testing::Test {
  protected:
    AtractEnemyTest() {
        engine::ProcessState::ResetAll();
        world = std::make_unique<engine::World>();
        game_content::InstallSystems(*world);
        engine::GameObject& object = world->CreateObject("Attractor");
        auto* reach = object.AddComponent<engine::SphereCollider>();
        reach->SetTrigger(true);
        reach->SetRadius(2);
        attractor = object.AddComponent<AtractEnemy>();
        attractor->speed = 3;
    }

    engine::GameObject& Body(const std::string& name, const std::string& tag, glm::vec3 at) {
        engine::GameObject& object = world->CreateObject(name);
        object.SetTag(tag);
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>();
        return object;
    }
    bool Holds(engine::GameObject& object) const {
        return std::ranges::find(attractor->listOfEnemies,
                                 engine::Ref<engine::GameObject>(object)) !=
               attractor->listOfEnemies.end();
    }

    // Held by pointer so that the constructor can reset process state before the world is built; a
    // plain member would be constructed before that body runs.
    std::unique_ptr<engine::World> world;
    AtractEnemy* attractor = nullptr;
};

TEST_F(AtractEnemyTest, AnythingEnteringSwitchesThePullOnButOnlyEnemiesJoin) {
    attractor->speed = 0;  // nothing moves: only what enters counts here
    engine::GameObject& rock = Body("Rock", "Untagged", {8, 0, 0});
    engine::GameObject& enemy = Body("Enemy", "Enemy", {-8, 0, 0});
    world->RunFrames(3);
    EXPECT_FALSE(attractor->enemyMove);

    // The centre is now 1.5 from the attractor, inside the radius of 2. The tag is not "Enemy", so
    // the flag turns on while the list stays empty.
    rock.transform().SetPosition({1.5f, 0, 0});
    world->RunFrames(3);
    EXPECT_TRUE(attractor->enemyMove) << "a rock switches the pull on";
    EXPECT_TRUE(attractor->listOfEnemies.empty());

    enemy.transform().SetPosition({0, 0, 1.5f});
    world->RunFrames(3);
    ASSERT_TRUE(Holds(enemy));
    // Out and in again: still there once.
    enemy.transform().SetPosition({0, 0, 8});
    world->RunFrames(3);
    enemy.transform().SetPosition({0, 0, 1.5f});
    world->RunFrames(3);
    EXPECT_EQ(attractor->listOfEnemies.size(), 1u);
}

TEST_F(AtractEnemyTest, PullsHorizontallyAtItsOwnSpeedAndNeverLetsGo) {
    engine::GameObject& enemy = Body("Enemy", "Enemy", {1.5f, 1, 0});
    // Joining the list must leave the layer alone; it is compared again after a second of pulling.
    enemy.SetLayer(4);
    // Stops at the first frame that switches the pull on, so the enemy is still short of the
    // centre when one step is measured. The limit of ten frames keeps a trigger that never fires
    // from looping for ever; the assertion below then fails.
    for (int frame = 0; frame < 10 && !attractor->enemyMove; ++frame) {
        world->Step();
    }
    ASSERT_TRUE(Holds(enemy));
    const float step = attractor->speed * world->frameTime();
    const glm::vec3 before = enemy.transform().position();
    world->Step();
    EXPECT_FLOAT_EQ(enemy.transform().position().x, before.x - step);
    EXPECT_EQ(enemy.transform().position().y, 1.0f) << "it keeps its height";

    // Sixty frames at speed 3 allow 3 units of travel for a gap of at most 1.5, so the enemy must
    // stop over the centre without overshooting.
    world->RunFrames(60);
    EXPECT_EQ(enemy.transform().position(), glm::vec3(0, 1, 0)) << "over the attractor";
    EXPECT_EQ(enemy.layer(), 4);

    // Carried far out of the trigger, it is still pulled back.
    enemy.transform().SetPosition({10, 1, 0});
    world->RunFrames(3);
    EXPECT_TRUE(attractor->enemyMove);
    EXPECT_TRUE(Holds(enemy));
    // Three frames bring three steps of pull although the enemy is far beyond the radius of 2: at
    // 0.05 a step, x goes from 10 to 9.85.
    EXPECT_FLOAT_EQ(enemy.transform().position().x, 10 - 3 * step);
}

}  // namespace
