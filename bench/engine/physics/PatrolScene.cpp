/*
 * Builds a small engine world in the constructor, lets the engine run its frames, and tallies
 * trigger entries and ray hits on the way. Components move the enemies, hole and ball from the
 * clock through the shared Grid formulas, so the motion depends on time alone. Counter and
 * HoleDrive add to totals in State through raw pointers wired up during construction, and counts()
 * copies those totals out.
 */
#include "bench/engine/physics/PatrolScene.h"

#include "bench/engine/physics/PatrolLayout.h"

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

using patrol::Grid;
constexpr int kGroundLayer = 11;
constexpr int kEnemyLayer = 9;
constexpr int kHoleLayer = 8;
constexpr int kBallLayer = 10;

// Walks to and fro along x about its starting point.
struct Patrol : Component {
    // Centre of the swing. Each Update starts again from it, not from the current position, so
    // rounding can't build up into drift.
    glm::vec3 home{0.0f};
    float phase = 0.0f;
    void Update() override { transform().SetPosition(Grid::Patrol(home, phase, Time::time())); }
};

// Sweeps the grid row after row. Like the hole's steering it casts one ray a frame at the
// ground (here straight down beside the grid, so what it meets is the same in both layer set-ups).
struct HoleDrive : Component {
    const Grid* grid = nullptr;
    long long* groundHits = nullptr;
    void Update() override {
        const glm::vec3 p = grid->Hole(Time::time());
        RaycastHit hit;
        // The mask is (1 << 11) | 1 = 2049: bit 11 finds the ground on tuned layers, bit 0 finds
        // it when everything is on layer 0.
        if (Physics::Raycast(Ray(patrol::RayOrigin(p), {0, -1, 0}), hit, patrol::kRayLength,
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
        // On one layer the triggers can also meet the ground or each other; the tag keeps those
        // out of the totals.
        if (!other.CompareTag("Enemy")) {
            return;
        }
        ++*entries;
        if (swallow) {
            other.SetActive(false);
        }
    }
};

struct BallDrive : Component {
    const Grid* grid = nullptr;
    void Update() override {
        // Only x is replaced, so y and z stay as ballStart() set them.
        glm::vec3 p = transform().position();
        p.x = grid->BallX(Time::time());
        transform().SetPosition(p);
    }
};

}  // namespace

// Components hold pointers to the grid and the totals, so this must stay at one address while the
// world runs.
struct PatrolScene::State {
    explicit State(int enemies) : grid(enemies) {}
    Grid grid;
    World world;
    long long swallowed = 0;
    long long hits = 0;
    long long reached = 0;
    long long groundHits = 0;
};

PatrolScene::PatrolScene(int enemies, bool oneLayer) {
    // Comes before the World and the layer rules are made, so it can't undo any of this set-up.
    ProcessState::ResetAll();
    state_ = std::make_unique<State>(enemies);
    const Grid& grid = state_->grid;
    World& world = state_->world;
    InstallPhysics(world);
    const auto layer = [&](int tuned) { return oneLayer ? 0 : tuned; };
    // Of the six pairs of different layers, only enemy with hole and enemy with ball are left, the
    // two the Counters need.
    if (!oneLayer) {  // as the levels set them: the ground touches nothing that moves
        for (const int moving : {kEnemyLayer, kHoleLayer, kBallLayer}) {
            Physics::IgnoreLayerCollision(kGroundLayer, moving);
        }
        Physics::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
        Physics::IgnoreLayerCollision(kHoleLayer, kBallLayer);
    }

    GameObject& ground = world.CreateObject("Ground");
    ground.SetLayer(layer(kGroundLayer));
    ground.transform().SetPosition(grid.groundCenter());
    ground.AddComponent<BoxCollider>()->SetSize(grid.groundSize());

    for (int i = 0; i < enemies; ++i) {
        GameObject& enemy = world.CreateObject("Enemy");
        enemy.SetTag("Enemy");
        enemy.SetLayer(layer(kEnemyLayer));
        auto* patrol = enemy.AddComponent<Patrol>();
        // Enemy 26, for example, is in column 1 of row 1, so its home is (2, 0.5, 2).
        patrol->home = grid.home(i);
        patrol->phase = static_cast<float>(i);
        enemy.transform().SetPosition(patrol->home);
        enemy.AddComponent<BoxCollider>()->SetSize(patrol::kEnemySize);
        enemy.AddComponent<Rigidbody>()->SetKinematic(true);
    }

    GameObject& hole = world.CreateObject("Hole");
    hole.SetLayer(layer(kHoleLayer));
    auto* drive = hole.AddComponent<HoleDrive>();
    drive->grid = &grid;
    auto* reach = hole.AddComponent<SphereCollider>();
    reach->SetTrigger(true);
    reach->SetRadius(patrol::kReachRadius);
    reach->SetCenter(patrol::kReachCenter);
    drive->groundHits = &state_->groundHits;
    hole.AddComponent<Counter>()->entries = &state_->reached;

    // As a child with no offset it follows the hole. Half sizes 0.6 and 0.45 mean an enemy is met
    // within 1.05 of the hole's centre in both x and z.
    GameObject& fall = world.CreateObject("Fall", &hole.transform());
    fall.SetLayer(layer(kHoleLayer));
    auto* fallZone = fall.AddComponent<BoxCollider>();
    fallZone->SetTrigger(true);
    fallZone->SetSize(patrol::kFallSize);
    auto* swallow = fall.AddComponent<Counter>();
    swallow->entries = &state_->swallowed;
    swallow->swallow = true;

    GameObject& ball = world.CreateObject("Ball");
    ball.SetLayer(layer(kBallLayer));
    ball.transform().SetPosition(grid.ballStart());
    auto* body = ball.AddComponent<SphereCollider>();
    body->SetTrigger(true);
    body->SetRadius(patrol::kBallRadius);
    ball.AddComponent<BallDrive>()->grid = &grid;
    auto* hits = ball.AddComponent<Counter>();
    hits->entries = &state_->hits;
}

// Defined here because unique_ptr needs the complete State to delete it.
PatrolScene::~PatrolScene() = default;

void PatrolScene::RunFrames(int frames) {
    state_->world.RunFrames(frames);
}

PatrolCounts PatrolScene::counts() const {
    // Filled by position: the order must match PatrolCounts, and a swap would still compile.
    // Totals run on across RunFrames calls.
    return {state_->swallowed, state_->hits, state_->reached, state_->groundHits};
}

engine::World& PatrolScene::world() {
    return state_->world;
}

}  // namespace bench
