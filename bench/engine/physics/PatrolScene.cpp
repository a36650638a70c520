/*
 * Builds a grid of patrolling enemies with a hole and a ball sweeping through it, and counts what
 * the triggers meet. The constructor sets up the world, the layers and the objects; after that
 * RunFrames drives everything through the components' Update and OnTriggerEnter. The components
 * write their counts through raw pointers into State, which lives on the heap beside the world,
 * and counts() reads them back. Positions follow from the engine's time and fixed phases, with no
 * random numbers.
 */
#include "bench/engine/physics/PatrolScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kColumns = 25;
constexpr float kSpacing = 2.0f;
constexpr int kGroundLayer = 11;
constexpr int kEnemyLayer = 9;
constexpr int kHoleLayer = 8;
constexpr int kBallLayer = 10;

// Walks to and fro along x about its starting point.
struct Patrol : Component {
    glm::vec3 home{0.0f};
    float phase = 0.0f;
    void Update() override {
        glm::vec3 p = home;
        // Worked out from home each frame, so errors do not add up. Neighbours in a row are one
        // radian apart in phase, which brings their centres at most about 0.58 closer than the
        // spacing of 2; boxes 0.9 wide never touch.
        p.x += std::sin(Time::time() * 1.5f + phase) * 0.6f;
        transform().SetPosition(p);
    }
};

// Sweeps the grid row after row. Like the hole's steering it casts one ray a frame at the
// ground (here straight down beside the grid, so what it meets is the same in both layer set-ups).
struct HoleDrive : Component {
    float width = 0.0f;
    float depth = 0.0f;
    long long* groundHits = nullptr;
    void Update() override {
        const float t = Time::time();
        // Folds a steady 6 units a second into a run there and back. With a width of 48, t = 10
        // gives x = 60, so the hole is at 96 - 60 = 36 on its way back; one pass is complete, so z
        // is 1, half a row further.
        const float x = std::fmod(t * 6.0f, 2.0f * width);
        const glm::vec3 p{x < width ? x : 2.0f * width - x, 0.0f,
                          std::fmod(std::floor(t * 6.0f / width) * kSpacing * 0.5f, depth)};
        RaycastHit hit;
        // The shift binds before the |, so the mask holds layer 11 and layer 0, where the ground
        // lies in the one-layer set-up. At z = -3 the ray passes outside the enemies and the
        // hole's reach but still over the ground, which extends to z = -5.
        if (Physics::Raycast(Ray({p.x, 10.0f, -3.0f}, {0, -1, 0}), hit, 20.0f,
                             1 << kGroundLayer | 1)) {
            ++*groundHits;
        }
        transform().SetPosition(p);
    }
};

struct Counter : Component {
    long long* entries = nullptr;
    bool swallow = false;
    void OnTriggerEnter(GameObject& other) override {
        // With one layer the hole, ball and ground can meet as well; the tag keeps them out of the
        // counts.
        if (!other.CompareTag("Enemy")) {
            return;
        }
        ++*entries;
        if (swallow) {
            // A swallowed enemy is only switched off, not destroyed, and from then on is out of
            // play for the other counters too.
            other.SetActive(false);
        }
    }
};

struct BallDrive : Component {
    float width = 0.0f;
    void Update() override {
        const float x = std::fmod(Time::time() * 2.0f, 2.0f * width);
        glm::vec3 p = transform().position();
        p.x = x < width ? x : 2.0f * width - x;
        transform().SetPosition(p);
    }
};

}  // namespace

struct PatrolScene::State {
    World world;
    long long swallowed = 0;
    long long hits = 0;
    long long reached = 0;
    long long groundHits = 0;
};

PatrolScene::PatrolScene(int enemies, bool oneLayer) {
    ProcessState::ResetAll();
    state_ = std::make_unique<State>();
    World& world = state_->world;
    InstallPhysics(world);
    const auto layer = [&](int tuned) { return oneLayer ? 0 : tuned; };
    if (!oneLayer) {  // as the levels set them: the ground touches nothing that moves
        // Of the pairs among these four layers, this leaves enemy with hole, enemy with ball, and
        // each moving layer other than the enemies' with itself.
        for (const int moving : {kEnemyLayer, kHoleLayer, kBallLayer}) {
            Physics::IgnoreLayerCollision(kGroundLayer, moving);
        }
        Physics::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
        Physics::IgnoreLayerCollision(kHoleLayer, kBallLayer);
    }
    // Rounds up, so a part-filled row counts: 26 enemies make 2 rows.
    const int rows = (enemies + kColumns - 1) / kColumns;
    const float width = static_cast<float>(kColumns - 1) * kSpacing;
    const float depth = static_cast<float>(rows) * kSpacing;

    GameObject& ground = world.CreateObject("Ground");
    ground.SetLayer(layer(kGroundLayer));
    ground.transform().SetPosition({width * 0.5f, -0.5f, depth * 0.5f});
    ground.AddComponent<BoxCollider>()->size = {width + 10.0f, 1.0f, depth + 10.0f};

    for (int i = 0; i < enemies; ++i) {
        GameObject& enemy = world.CreateObject("Enemy");
        enemy.SetTag("Enemy");
        enemy.SetLayer(layer(kEnemyLayer));
        auto* patrol = enemy.AddComponent<Patrol>();
        patrol->home = {static_cast<float>(i % kColumns) * kSpacing, 0.5f,
                        static_cast<float>(i / kColumns) * kSpacing};
        patrol->phase = static_cast<float>(i);
        enemy.transform().SetPosition(patrol->home);
        enemy.AddComponent<BoxCollider>()->size = {0.9f, 1.0f, 0.9f};
        enemy.AddComponent<Rigidbody>()->isKinematic = true;
    }

    GameObject& hole = world.CreateObject("Hole");
    hole.SetLayer(layer(kHoleLayer));
    auto* drive = hole.AddComponent<HoleDrive>();
    drive->width = width;
    drive->depth = depth;
    auto* reach = hole.AddComponent<SphereCollider>();
    reach->isTrigger = true;
    // Wider than the fall zone below, so an enemy is usually counted as reached before it is
    // swallowed.
    reach->radius = 1.85f;
    reach->center = {0.0f, 1.5f, 0.0f};
    drive->groundHits = &state_->groundHits;
    hole.AddComponent<Counter>()->entries = &state_->reached;

    GameObject& fall = world.CreateObject("Fall", &hole.transform());
    fall.SetLayer(layer(kHoleLayer));
    auto* fallZone = fall.AddComponent<BoxCollider>();
    fallZone->isTrigger = true;
    fallZone->size = {1.2f, 1.5f, 1.2f};
    auto* swallow = fall.AddComponent<Counter>();
    swallow->entries = &state_->swallowed;
    swallow->swallow = true;

    GameObject& ball = world.CreateObject("Ball");
    ball.SetLayer(layer(kBallLayer));
    // On the sixth row, or halfway into a shallow grid: 50 enemies give a depth of 4 and z = 2, so
    // the ball still crosses enemies.
    ball.transform().SetPosition({0.0f, 0.5f, std::min(depth * 0.5f, 5.0f * kSpacing)});
    auto* body = ball.AddComponent<SphereCollider>();
    body->isTrigger = true;
    body->radius = 0.5f;
    ball.AddComponent<BallDrive>()->width = width;
    auto* hits = ball.AddComponent<Counter>();
    hits->entries = &state_->hits;
}

// Defined here because unique_ptr needs the complete State to delete it.
PatrolScene::~PatrolScene() = default;

void PatrolScene::RunFrames(int frames) {
    state_->world.RunFrames(frames);
}

PatrolCounts PatrolScene::counts() const {
    // Filled by position, so the order has to follow the fields of PatrolCounts.
    return {state_->swallowed, state_->hits, state_->reached, state_->groundHits};
}

engine::World& PatrolScene::world() {
    return state_->world;
}

}  // namespace bench
