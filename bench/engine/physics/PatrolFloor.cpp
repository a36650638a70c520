/*
 * Simulates a crowd of box-shaped enemies crossed by a moving hole and a ball, using plain arrays
 * and the engine's shape tests instead of a world of objects. The constructor lays everything out
 * from the grid, and RunFrames then advances it frame by frame. Each frame tests overlaps at the
 * positions left by the previous frame, and only then moves enemies, hole and ball to the new
 * time. Entries, swallowed enemies and ground ray hits add up in one set of counts that lasts as
 * long as the object.
 */
#include "bench/engine/physics/PatrolFloor.h"

#include <vector>

#include "bench/engine/physics/PatrolLayout.h"
#include "engine/physics/Overlap.h"

namespace bench {
namespace {

using engine::ColliderShape;
using engine::WorldShape;
using patrol::Grid;

constexpr float kFrameTime = 1.0f / 60.0f;

// A shape and its world-aligned bounding box where it is now.
struct Placed {
    WorldShape shape;
    // Measured once when the shape is built; MoveTo relies on it, so a change of size needs it
    // measured again.
    glm::vec3 half{0.0f};
    glm::vec3 lowest{0.0f};
    glm::vec3 highest{0.0f};

    void MoveTo(const glm::vec3& center) {
        shape.center = center;
        lowest = center - half;
        highest = center + half;
    }
};

Placed Box(const glm::vec3& size) {
    Placed p;
    p.shape.geometry.kind = ColliderShape::Kind::Box;
    p.shape.geometry.halfExtents = size * 0.5f;
    p.half = engine::BoundingHalfExtents(p.shape);
    return p;
}

Placed Sphere(float radius) {
    Placed p;
    p.shape.geometry.kind = ColliderShape::Kind::Sphere;
    p.shape.geometry.radius = radius;
    p.half = engine::BoundingHalfExtents(p.shape);
    return p;
}

// The engine's rule: bounding boxes that share interior points, then the exact test.
bool Touching(const Placed& a, const Placed& b) {
    // Strict comparisons mean boxes that merely share a face, one ending at x = 1 where the other
    // begins, do not touch. The cheap box test also spares most distant pairs the exact one.
    return a.lowest.x < b.highest.x && b.lowest.x < a.highest.x && a.lowest.y < b.highest.y &&
           b.lowest.y < a.highest.y && a.lowest.z < b.highest.z && b.lowest.z < a.highest.z &&
           engine::Overlaps(a.shape, b.shape);
}

// Whether a ray straight down from `origin` meets the top of the box within `length`.
bool RayDownMeets(const glm::vec3& origin, float length, const glm::vec3& lowest,
                  const glm::vec3& highest) {
    // The origin must be at or above the top: from y = 2 with length 3 the ray ends at -1 and
    // meets a top at 0, while an origin below the top never counts.
    return origin.x >= lowest.x && origin.x <= highest.x && origin.z >= lowest.z &&
           origin.z <= highest.z && origin.y >= highest.y && origin.y - length <= highest.y;
}

// The values index the triggers and the flags and set the test order; kTriggers is their number.
enum Trigger { kReach, kFall, kBall, kTriggers };

}  // namespace

struct PatrolFloor::State {
    explicit State(int enemies) : grid(enemies), enemy(Box(patrol::kEnemySize)) {
        const int n = enemies;
        homes.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            homes.push_back(grid.home(i));
            phases.push_back(static_cast<float>(i));
        }
        places = homes;
        inPlay.assign(homes.size(), 1);
        // Enemy 2's kFall flag, for example, sits at 2 * 3 + 1 = 7.
        touching.assign(homes.size() * kTriggers, 0);
        triggers[kReach] = Sphere(patrol::kReachRadius);
        triggers[kFall] = Box(patrol::kFallSize);
        triggers[kBall] = Sphere(patrol::kBallRadius);
        ball = grid.ballStart();
        groundLowest = grid.groundCenter() - grid.groundSize() * 0.5f;
        groundHighest = grid.groundCenter() + grid.groundSize() * 0.5f;
    }

    void Step() {
        triggers[kReach].MoveTo(hole + patrol::kReachCenter);
        triggers[kFall].MoveTo(hole);
        triggers[kBall].MoveTo(ball);
        for (std::size_t i = 0; i < homes.size(); ++i) {
            if (!inPlay[i]) {
                continue;
            }
            // One shape serves all enemies in turn, since they differ only in position.
            enemy.MoveTo(places[i]);
            for (int t = 0; t < kTriggers; ++t) {
                const bool now = Touching(enemy, triggers[t]);
                char& was = touching[i * kTriggers + static_cast<std::size_t>(t)];
                // Only the change from apart to touching counts, so a lasting overlap is one
                // entry. A swallowed enemy leaves the loop at once, so the ball, tested after the
                // fall, cannot hit it in that frame.
                if (now && !was && Enter(i, t)) {
                    break;
                }
                was = now;
            }
        }
    }

    // Counts an entry; true when it took the enemy out of play.
    bool Enter(std::size_t i, int trigger) {
        if (trigger == kReach) {
            ++counts.reached;
        } else if (trigger == kBall) {
            ++counts.hits;
        } else {
            ++counts.swallowed;
            inPlay[i] = 0;
            return true;
        }
        return false;
    }

    void Update(float now) {
        for (std::size_t i = 0; i < homes.size(); ++i) {
            if (inPlay[i]) {
                places[i] = Grid::Patrol(homes[i], phases[i], now);
            }
        }
        hole = grid.Hole(now);
        if (RayDownMeets(patrol::RayOrigin(hole), patrol::kRayLength, groundLowest,
                         groundHighest)) {
            // Counted on every frame the ray meets the ground, unlike the entries.
            ++counts.groundHits;
        }
        // Only x follows the time; y and z stay as ballStart gave them.
        ball.x = grid.BallX(now);
    }

    Grid grid;
    std::vector<glm::vec3> homes;
    std::vector<float> phases;
    std::vector<glm::vec3> places;
    std::vector<char> inPlay;
    std::vector<char> touching;  // enemy by enemy, a flag for each trigger
    Placed enemy;
    Placed triggers[kTriggers];
    glm::vec3 hole{0.0f};
    glm::vec3 ball{0.0f};
    glm::vec3 groundLowest{0.0f};
    glm::vec3 groundHighest{0.0f};
    double time = 0.0;  // summed as the engine's clock sums it
    PatrolCounts counts;
};

PatrolFloor::PatrolFloor(int enemies) : state_(std::make_unique<State>(enemies)) {}

// Defined here, where State is a complete type and can be deleted.
PatrolFloor::~PatrolFloor() = default;

// Time and flags carry over between calls, so two runs of 10 frames equal one of 20.
void PatrolFloor::RunFrames(int frames) {
    State& s = *state_;
    for (int f = 0; f < frames; ++f) {
        s.time += kFrameTime;
        s.Step();
        s.Update(static_cast<float>(s.time));
    }
}

PatrolCounts PatrolFloor::counts() const {
    return state_->counts;
}

}  // namespace bench
