#pragma once
// LevelTable: the sixty levels as data (content/levels/levels.json; content/README.md documents
// the format), read and checked before any scene is built.
//
// A level is a track of some length, the hole's forward speed and starting lane, the power bar's
// decay period, and groups of enemies that share one patrol route. Every member of a group walks
// the same route shifted along the track by the group's spacing.
//
// Reading is strict: a missing or mistyped field, a value out of range or levels out of order
// throw LevelTableError naming the file, the level and the field, so a bad edit never reaches a
// scene.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Value.h"

class LevelTableError : public std::runtime_error {
  public:
    explicit LevelTableError(const std::string& message) : std::runtime_error(message) {}
};

// A point on the track: x along it, z across it.
struct TrackPoint {
    float x = 0.0f;
    float z = 0.0f;
};

struct RouteSpot {
    float dx = 0.0f;  // along the track, from the member's own base x
    float z = 0.0f;   // across the track; the ball rolls along z = 0
};

// The named patrol patterns (content/README.md shows each). `Route` walks the spots the table
// lists; every other pattern makes its members' spots from a few numbers (EnemyPattern.h).
enum class Pattern { Route, Stand, Cluster, Cross, Sweep, Gate, Zigzag, Circle, Pair, Chaser };

// The level table's words for them.
template <>
struct engine::EnumNames<Pattern> {
    using P = Pattern;
    static constexpr std::array table{
        engine::EnumName<P>{P::Route, "route"},     engine::EnumName<P>{P::Stand, "stand"},
        engine::EnumName<P>{P::Cluster, "cluster"}, engine::EnumName<P>{P::Cross, "cross"},
        engine::EnumName<P>{P::Sweep, "sweep"},     engine::EnumName<P>{P::Gate, "gate"},
        engine::EnumName<P>{P::Zigzag, "zigzag"},   engine::EnumName<P>{P::Circle, "circle"},
        engine::EnumName<P>{P::Pair, "pair"},       engine::EnumName<P>{P::Chaser, "chaser"},
    };
};

// The numbers a named pattern is drawn from; each pattern reads only its own.
struct PatternShape {
    float z = 0.0f;       // stand, cluster, circle: across the track; chaser: its lane
    float width = 4.0f;   // cross, zigzag, pair: how far to each side; gate: the open leaf's z
    float radius = 2.0f;  // circle
    float run = 12.0f;    // chaser: the length of its run along the lane; pair: of the crossing
    float side = 4.0f;    // chaser: the z of the way back
    float stride = 4.0f;  // zigzag: along the track from one turn to the next
    int turns = 4;        // zigzag
};

struct EnemyGroup {
    float x = 0.0f;                // base x of the first member
    int count = 1;                 // members
    float every = 0.0f;            // base x step from one member to the next
    bool loop = false;             // true: cycle through the spots; false: back and forth
    float speed = 0.0f;            // walking speed, units per second
    float wait = 0.0f;             // seconds at each spot
    std::vector<RouteSpot> route;  // Route: the spots [dx, z] from each member's base
    Pattern pattern = Pattern::Route;
    PatternShape shape;
};

// One row of the level table: one level's track, hole and enemy groups.
struct LevelRow {
    int number = 0;           // 1..60
    float length = 0.0f;      // x of the finish line; the ball starts just behind x = 0
    float holeSpeed = 0.0f;   // the hole's forward speed, units per second
    float holeLane = 0.0f;    // the hole's starting z
    float powerDecay = 0.0f;  // seconds per step of the power bar's decay
    std::vector<EnemyGroup> groups;

    int enemyCount() const;
};

// Fixed by the game's rules, not by the table.
namespace track {
constexpr float kBallSpeed = 4.0f;      // units per second
constexpr float kBallStartX = -1.95f;   // where the ball starts
constexpr float kHalfWidth = 6.0f;      // the track spans z in [-6, 6]
constexpr float kLaneHalfWidth = 1.0f;  // an enemy this close to z = 0 can touch the ball
constexpr int kLevelCount = 60;
}  // namespace track

// What one level may hold, so that a table with every field in range still builds a scene the
// physics and the frame can carry (thousands of enemies in one spot grow Bullet's pair cache
// without bound). Checked on the groups as read, whatever fields describe their patrols.
namespace table_limits {
constexpr int kGroupsPerLevel = 32;
constexpr int kEnemiesPerLevel = 120;  // members of all groups
constexpr int kMembersPerGroup = 40;
constexpr int kSpotsPerRoute = 16;   // spots one member walks (a route, or its pattern's)
constexpr int kSpotsPerLevel = 480;  // patrol positions: every member's spots, all groups
}  // namespace table_limits

// The checked levels of a table document, in order 1..60. `source` names the file in errors.
std::vector<LevelRow> ReadLevelTable(const engine::Value& document, const std::string& source);
// Reads and checks the table file; LevelTableError for a file that cannot be read or parsed too.
std::vector<LevelRow> LoadLevelTable(const std::string& path);

// The level's difficulty: threat per second of ball travel. Each enemy whose route reaches the
// ball's lane threatens 1 + speed / ball speed (a faster enemy is harder to catch); enemies that
// never reach the lane threaten nothing. The sum is divided by the seconds the ball needs from
// its start to the finish.
float Difficulty(const LevelRow& level);
// Whether a walker's route passes within the ball's lane (|z| <= kLaneHalfWidth) anywhere.
bool RouteReachesLane(const std::vector<TrackPoint>& spots);
