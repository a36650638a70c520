/*
 * Turns the level table's JSON into LevelRow values and throws LevelTableError at the first value
 * that breaks a rule, naming its place in the table. LoadLevelTable reads the file and hands the
 * document to ReadLevelTable, which goes down through ReadLevel and ReadGroup to the routes and
 * shapes. Order matters: a level's length is read before its groups, whose positions are checked
 * against it, and a group is filled in before Walkers expands it for the checks. Difficulty rates
 * a row from the same expanded walkers.
 */
#include "game/content/LevelTable.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/SceneFile.h"
#include "engine/core/Text.h"
#include "engine/core/WholeNumber.h"
#include "game/content/EnemyPattern.h"

namespace {

// Where in the table a value sits, for error lines.
struct Where {
    std::string text;

    // Callers carry on after a check as if the value were good (Require dereferences its pointer
    // right after), so this must throw and never return.
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw LevelTableError(text + ": field '" + field + "': " + message);
    }
    // Returns a longer copy, so sibling levels and groups don't pile up in one text. With the
    // source "T", nested calls give "T: level 3: group 2", to which Fail adds ": field 'x':
    // missing".
    Where In(const std::string& part) const { return {text + ": " + part}; }
};

const engine::Value& Require(const engine::Value& object, const std::string& field,
                             const Where& where) {
    const engine::Value* v = object.Find(field);
    if (!v) {
        where.Fail(field, "missing");
    }
    return *v;
}

float Number(const engine::Value& object, const std::string& field, const Where& where, float min,
             float max) {
    const engine::Value& v = Require(object, field, where);
    if (!v.isNumber()) {
        where.Fail(field,
                   std::string("expected a number, found ") + engine::Value::KindName(v.kind()));
    }
    const double d = v.asNumber();
    // The finite test is needed because NaN compares false with both bounds and would slip through
    // them.
    if (!std::isfinite(d) || d < min || d > max) {
        where.Fail(field, "expected a number from " + engine::ToText(min) + " to " +
                              engine::ToText(max) + ", found " + engine::ToText(d));
    }
    return static_cast<float>(d);
}

int Whole(const engine::Value& object, const std::string& field, const Where& where, int min,
          int max) {
    // Called only for its errors (missing, not a number, out of range); the float it returns is
    // dropped, and the value is read again below as the double it was written as.
    Number(object, field, where, static_cast<float>(min), static_cast<float>(max));
    // Whole as written, not after rounding to float (1.00000001 is no count).
    const double d = Require(object, field, where).asNumber();
    const std::optional<int> n = engine::WholeNumber<int>(d);
    if (!n) {
        where.Fail(field, "expected a whole number from " + std::to_string(min) + " to " +
                              std::to_string(max) + ", found " + engine::ToText(d));
    }
    return *n;
}

const engine::Value::Array& Array(const engine::Value& object, const std::string& field,
                                  const Where& where) {
    const engine::Value& v = Require(object, field, where);
    if (!v.isArray()) {
        where.Fail(field,
                   std::string("expected a list, found ") + engine::Value::KindName(v.kind()));
    }
    return v.asArray();
}

void OnlyKnownFields(const engine::Value& object, const std::set<std::string>& known,
                     const Where& where) {
    for (const auto& [key, value] : object.asObject()) {
        if (!known.contains(key)) {
            where.Fail(key, "unknown field (a misspelling?)");
        }
    }
}

std::vector<RouteSpot> ReadRoute(const engine::Value& group, const Where& where) {
    const auto& spots = Array(group, "route", where);
    if (spots.empty()) {
        where.Fail("route", "needs at least one spot");
    }
    if (spots.size() > static_cast<std::size_t>(table_limits::kSpotsPerRoute)) {
        where.Fail("route", std::to_string(spots.size()) + " spots, at most " +
                                std::to_string(table_limits::kSpotsPerRoute) + " a route");
    }
    std::vector<RouteSpot> route;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const engine::Value& s = spots[i];
        const std::string at = "route[" + std::to_string(i) + "]";
        // The kind and size tests come before the indexing, which relies on them through
        // short-circuiting.
        if (!s.isArray() || s.asArray().size() != 2 || !s.asArray()[0].isNumber() ||
            !s.asArray()[1].isNumber()) {
            where.Fail(at, "expected a spot [dx, z] of two numbers");
        }
        const float dx = static_cast<float>(s.asArray()[0].asNumber());
        const float z = static_cast<float>(s.asArray()[1].asNumber());
        // Only a coarse bound, since the level's length isn't known here; CheckOnTrack later tests
        // the positions actually walked.
        if (!std::isfinite(dx) || std::abs(dx) > 200.0f) {
            where.Fail(at, "dx must lie within -200..200");
        }
        if (!std::isfinite(z) || std::abs(z) > track::kHalfWidth) {
            where.Fail(at, "z must lie on the track, within -6..6");
        }
        route.push_back({dx, z});
    }
    return route;
}

// The fields each pattern reads beside the ones every group has.
std::set<std::string> PatternFields(Pattern pattern) {
    switch (pattern) {
        case Pattern::Route:
            return {"mode", "route"};
        case Pattern::Stand:
            return {"z"};
        case Pattern::Cluster:
            return {"z"};
        case Pattern::Cross:
        case Pattern::Gate:
            return {"width"};
        case Pattern::Sweep:
            return {};
        case Pattern::Zigzag:
            return {"width", "stride", "turns"};
        case Pattern::Circle:
            return {"z", "radius"};
        case Pattern::Pair:
            return {"width", "run"};
        case Pattern::Chaser:
            return {"z", "run", "side"};
    }
    // Reached only by a pattern without a case above. It would get no fields of its own, so
    // OnlyKnownFields would refuse every shape field in its groups; a new pattern needs its case
    // here as well as in Walkers.
    return {};
}

// A field left out keeps the value PatternShape starts with. All fields can be tried whatever the
// pattern, because ReadGroup has already refused those the pattern doesn't read: a Stand, for one,
// can bring only z this far.
void ReadShape(const engine::Value& v, Pattern pattern, const Where& where, PatternShape& s) {
    const auto optional = [&](const char* field, float& out, float min, float max) {
        if (v.Find(field)) {
            out = Number(v, field, where, min, max);
        }
    };
    optional("z", s.z, -track::kHalfWidth, track::kHalfWidth);
    optional("width", s.width, pattern == Pattern::Gate ? 1.0f : 0.0f, track::kHalfWidth);
    optional("radius", s.radius, 0.5f, track::kHalfWidth);
    optional("run", s.run, 1.0f, 200.0f);
    optional("side", s.side, -track::kHalfWidth, track::kHalfWidth);
    optional("stride", s.stride, 0.5f, 50.0f);
    if (v.Find("turns")) {
        s.turns = Whole(v, "turns", where, 1, 12);
    }
}

// Every spot any member walks lies on the track.
void CheckOnTrack(const EnemyGroup& g, const LevelRow& level, const Where& where) {
    const bool route = g.pattern == Pattern::Route;
    const std::string field = route ? "route" : "pattern";
    const std::string spot = route ? "a spot" : "a spot of the " + engine::EnumText(g.pattern);
    for (const Walker& w : Walkers(g)) {
        for (const TrackPoint& s : w.spots) {
            // The limit is the finish, not the end of the visible track, which the scene builder
            // draws 10 units further. With a length of 100, a spot at x = 105 is refused although
            // there is track under it.
            if (s.x < 0.0f || s.x > level.length) {
                where.Fail(field, spot + " lies off the track (x must stay within 0.." +
                                      engine::ToText(level.length) + ", found " +
                                      engine::ToText(s.x) + ")");
            }
            if (std::abs(s.z) > track::kHalfWidth) {
                where.Fail(field, spot +
                                      " lies beside the track (z must stay within -6..6, "
                                      "found " +
                                      engine::ToText(s.z) + ")");
            }
        }
    }
}

EnemyGroup ReadGroup(const engine::Value& v, const LevelRow& level, const Where& where) {
    if (!v.isObject()) {
        throw LevelTableError(where.text + ": expected an object");
    }
    EnemyGroup g;
    // The pattern is read before anything else because it decides which other fields are allowed.
    // When it is left out, the group keeps the pattern EnemyGroup starts with.
    if (const engine::Value* pattern = v.Find("pattern")) {
        const auto named =
            pattern->isString() ? engine::EnumValueOf<Pattern>(pattern->asString()) : std::nullopt;
        if (!named) {
            where.Fail("pattern", "expected one of " + engine::EnumNameList<Pattern>());
        }
        g.pattern = *named;
    }
    std::set<std::string> known = PatternFields(g.pattern);
    known.insert({"pattern", "x", "count", "speed", "wait"});
    // A Cluster that gives "every" is refused as having an unknown field, so its g.every is 0
    // below.
    if (g.pattern != Pattern::Cluster) {
        known.insert("every");
    }
    OnlyKnownFields(v, known, where);
    g.x = Number(v, "x", where, 0.0f, level.length);
    g.count = v.Find("count") ? Whole(v, "count", where, 1, table_limits::kMembersPerGroup) : 1;
    // A missing count has become 1 by now, which is odd, so a paired pattern has to write its
    // count out.
    if (PairedPattern(g.pattern) && g.count % 2 != 0) {
        where.Fail("count", "a " + engine::EnumText(g.pattern) +
                                "'s members come in pairs; expected an even count, found " +
                                std::to_string(g.count));
    }
    g.every = v.Find("every") ? Number(v, "every", where, 0.0f, 100.0f) : 0.0f;
    const bool route = g.pattern == Pattern::Route;
    // The condition groups as (route || found) ? read : 0. A Route therefore always goes through
    // Number, which reports a missing speed, while other patterns fall back to 0; wait follows the
    // same rule.
    g.speed = route || v.Find("speed") ? Number(v, "speed", where, 0.0f, 20.0f) : 0.0f;
    g.wait = route || v.Find("wait") ? Number(v, "wait", where, 0.0f, 60.0f) : 0.0f;
    if (route) {
        const engine::Value& mode = Require(v, "mode", where);
        if (!mode.isString() || (mode.asString() != "cycle" && mode.asString() != "pingpong")) {
            where.Fail("mode", "expected \"cycle\" or \"pingpong\"");
        }
        g.loop = mode.asString() == "cycle";
        g.route = ReadRoute(v, where);
    } else {
        ReadShape(v, g.pattern, where, g.shape);
    }
    // Has to come after the route or shape is read, since Walkers works out the members' spots
    // from the filled group.
    CheckOnTrack(g, level, where);
    return g;
}

// The level's totals over its groups as read (see table_limits). Positions are counted on what
// each member walks, so every pattern counts as its enemies will move.
void CheckLevelSize(const LevelRow& level, const Where& where) {
    if (level.enemyCount() > table_limits::kEnemiesPerLevel) {
        where.Fail("groups", std::to_string(level.enemyCount()) + " enemies in all, at most " +
                                 std::to_string(table_limits::kEnemiesPerLevel) + " a level");
    }
    std::size_t spots = 0;
    for (std::size_t i = 0; i < level.groups.size(); ++i) {
        const EnemyGroup& g = level.groups[i];
        for (const Walker& w : Walkers(g)) {
            // For patterns other than Route, this is the first limit on how many spots one member
            // gets, as their spots are generated and not listed in the table.
            if (w.spots.size() > static_cast<std::size_t>(table_limits::kSpotsPerRoute)) {
                where.In("group " + std::to_string(i + 1))
                    .Fail(g.pattern == Pattern::Route ? "route" : "pattern",
                          std::to_string(w.spots.size()) + " spots a member, at most " +
                              std::to_string(table_limits::kSpotsPerRoute));
            }
            // Members are counted separately because AddEnemies puts an entry in the scene for
            // each spot of each member: five members with four spots apiece add 20.
            spots += w.spots.size();
        }
    }
    if (spots > static_cast<std::size_t>(table_limits::kSpotsPerLevel)) {
        where.Fail("groups", std::to_string(spots) +
                                 " patrol spots in all (each member's spots, all groups), at "
                                 "most " +
                                 std::to_string(table_limits::kSpotsPerLevel) + " a level");
    }
}

LevelRow ReadLevel(const engine::Value& v, int expected, const Where& table) {
    const Where where = table.In("level " + std::to_string(expected));
    if (!v.isObject()) {
        throw LevelTableError(where.text + ": expected an object");
    }
    // Done before any field is read, so a misspelt name is reported as unknown and not as a
    // missing field.
    OnlyKnownFields(v, {"level", "length", "holeSpeed", "holeLane", "powerDecay", "groups"}, where);
    LevelRow level;
    level.number = Whole(v, "level", where, 1, track::kLevelCount);
    // The number must match the place in the list: BuildList names a scene by its index + 1, while
    // BuildDocument names it by level.number. A row numbered 4 in third place would make "lv3"
    // load a document called "lv4".
    if (level.number != expected) {
        where.Fail("level", "levels must be listed in order 1.." +
                                std::to_string(track::kLevelCount) + "; found " +
                                std::to_string(level.number));
    }
    // Must be set before the groups are read, because ReadGroup bounds each x by it and
    // CheckOnTrack tests every spot against it.
    level.length = Number(v, "length", where, 10.0f, 400.0f);
    level.holeSpeed = Number(v, "holeSpeed", where, 0.0f, 20.0f);
    level.holeLane = Number(v, "holeLane", where, -5.0f, 5.0f);
    level.powerDecay = Number(v, "powerDecay", where, 0.1f, 60.0f);
    const auto& groups = Array(v, "groups", where);
    if (groups.size() > static_cast<std::size_t>(table_limits::kGroupsPerLevel)) {
        where.Fail("groups", std::to_string(groups.size()) + " groups, at most " +
                                 std::to_string(table_limits::kGroupsPerLevel) + " a level");
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        level.groups.push_back(
            ReadGroup(groups[i], level, where.In("group " + std::to_string(i + 1))));
    }
    // Runs once all groups are in, as its limits are on sums that no single group can show.
    CheckLevelSize(level, where);
    return level;
}

}  // namespace

int LevelRow::enemyCount() const {
    int n = 0;
    for (const EnemyGroup& g : groups) {
        n += g.count;
    }
    return n;
}

// The source is used only as the start of error texts. The list must hold exactly kLevelCount
// levels; a short table is refused as a whole, so callers never get part of one.
std::vector<LevelRow> ReadLevelTable(const engine::Value& document, const std::string& source) {
    const Where table{source};
    if (!document.isObject()) {
        throw LevelTableError(source + ": expected an object with a list \"levels\"");
    }
    const auto& levels = Array(document, "levels", table);
    if (levels.size() != static_cast<std::size_t>(track::kLevelCount)) {
        table.Fail("levels", "expected " + std::to_string(track::kLevelCount) + " levels, found " +
                                 std::to_string(levels.size()));
    }
    std::vector<LevelRow> out;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        out.push_back(ReadLevel(levels[i], static_cast<int>(i) + 1, table));
    }
    return out;
}

std::vector<LevelRow> LoadLevelTable(const std::string& path) {
    engine::Value document;
    try {
        document = engine::ReadJsonFile(path);
    } catch (const engine::SceneError& e) {
        // Rethrown so that a file that can't be read or parsed reaches callers as the same
        // exception type as a bad value. Only the reading is inside the try block, so errors from
        // ReadLevelTable pass through untouched.
        throw LevelTableError(e.what());
    }
    return ReadLevelTable(document, path);
}

bool RouteReachesLane(const std::vector<TrackPoint>& spots) {
    // minmax needs at least one element, so a walker without spots is answered here as not
    // reaching the lane.
    if (spots.empty()) {
        return false;
    }
    // A patrol walks straight lines between its spots, so across the track it covers every z
    // between its lowest and highest spot, whatever the mode.
    const auto [lo, hi] = std::ranges::minmax(spots, {}, &TrackPoint::z);
    // Tests whether two ranges overlap, not whether a spot lies in the lane. If the half width
    // were 1, spots at z = -3 and 4 would count, as the walk between them crosses the lane; spots
    // at 2 and 5 would not, since 2 > 1.
    return lo.z <= track::kLaneHalfWidth && hi.z >= -track::kLaneHalfWidth;
}

// Rates a level by threat per second of the ball's run. Each walker whose route reaches the lane
// adds 1, plus its speed as a share of the ball's: 1 when standing, 2 at the ball's own speed. Six
// standing and two that fast make 6 + 4 = 10, which over a run of 20 seconds gives 0.5. Walkers
// that keep out of the lane add nothing.
float Difficulty(const LevelRow& level) {
    float threat = 0.0f;
    for (const EnemyGroup& g : level.groups) {
        for (const Walker& w : Walkers(g)) {
            if (RouteReachesLane(w.spots)) {
                threat += 1.0f + w.speed / track::kBallSpeed;
            }
        }
    }
    // Assumes the ball keeps kBallSpeed from its start to the finish. The length must be greater
    // than kBallStartX, or the division below gives no meaningful rating.
    const float travelSeconds = (level.length - track::kBallStartX) / track::kBallSpeed;
    return threat / travelSeconds;
}
