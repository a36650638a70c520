#include "game/content/LevelTable.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/SceneFile.h"
#include "engine/core/Text.h"
#include "engine/core/WholeNumber.h"

namespace {

// Where in the table a value sits, for error lines.
struct Where {
    std::string text;

    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw LevelTableError(text + ": field '" + field + "': " + message);
    }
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
    if (!std::isfinite(d) || d < min || d > max) {
        where.Fail(field, "expected a number from " + engine::ToText(min) + " to " +
                              engine::ToText(max) + ", found " +
                              engine::ToText(static_cast<float>(d)));
    }
    return static_cast<float>(d);
}

int Whole(const engine::Value& object, const std::string& field, const Where& where, int min,
          int max) {
    const float f = Number(object, field, where, static_cast<float>(min), static_cast<float>(max));
    // Whole as written, not after rounding to float (1.00000001 is no count).
    const std::optional<int> n = engine::WholeNumber<int>(Require(object, field, where).asNumber());
    if (!n) {
        where.Fail(field, "expected a whole number, found " + engine::ToText(f));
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
        if (!s.isArray() || s.asArray().size() != 2 || !s.asArray()[0].isNumber() ||
            !s.asArray()[1].isNumber()) {
            where.Fail(at, "expected a spot [dx, z] of two numbers");
        }
        const float dx = static_cast<float>(s.asArray()[0].asNumber());
        const float z = static_cast<float>(s.asArray()[1].asNumber());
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

EnemyGroup ReadGroup(const engine::Value& v, const LevelSpec& level, const Where& where) {
    if (!v.isObject()) {
        throw LevelTableError(where.text + ": expected an object");
    }
    OnlyKnownFields(v, {"x", "count", "every", "mode", "speed", "wait", "route"}, where);
    EnemyGroup g;
    g.x = Number(v, "x", where, 0.0f, level.length);
    g.count = Whole(v, "count", where, 1, table_limits::kMembersPerGroup);
    g.every = v.Find("every") ? Number(v, "every", where, 0.0f, 100.0f) : 0.0f;
    const engine::Value& mode = Require(v, "mode", where);
    if (!mode.isString() || (mode.asString() != "cycle" && mode.asString() != "pingpong")) {
        where.Fail("mode", "expected \"cycle\" or \"pingpong\"");
    }
    g.loop = mode.asString() == "cycle";
    g.speed = Number(v, "speed", where, 0.0f, 20.0f);
    g.wait = Number(v, "wait", where, 0.0f, 60.0f);
    g.route = ReadRoute(v, where);
    const float lastBase = g.x + g.every * static_cast<float>(g.count - 1);
    for (const RouteSpot& s : g.route) {
        if (g.x + s.dx < 0.0f || lastBase + s.dx > level.length) {
            where.Fail("route", "a spot lies off the track (x must stay within 0.." +
                                    engine::ToText(level.length) + ")");
        }
    }
    return g;
}

// The level's totals over its groups as read (see table_limits).
void CheckLevelSize(const LevelSpec& level, const Where& where) {
    int spots = 0;
    for (const EnemyGroup& g : level.groups) {
        spots += g.count * static_cast<int>(g.route.size());
    }
    if (level.enemyCount() > table_limits::kEnemiesPerLevel) {
        where.Fail("groups", std::to_string(level.enemyCount()) + " enemies in all, at most " +
                                 std::to_string(table_limits::kEnemiesPerLevel) + " a level");
    }
    if (spots > table_limits::kSpotsPerLevel) {
        where.Fail("groups", std::to_string(spots) +
                                 " patrol spots in all (members times route spots), at most " +
                                 std::to_string(table_limits::kSpotsPerLevel) + " a level");
    }
}

LevelSpec ReadLevel(const engine::Value& v, int expected, const Where& table) {
    const Where where = table.In("level " + std::to_string(expected));
    if (!v.isObject()) {
        throw LevelTableError(where.text + ": expected an object");
    }
    OnlyKnownFields(v, {"level", "length", "holeSpeed", "holeLane", "powerDecay", "groups"}, where);
    LevelSpec level;
    level.number = Whole(v, "level", where, 1, track::kLevelCount);
    if (level.number != expected) {
        where.Fail("level", "levels must be listed in order 1.." +
                                std::to_string(track::kLevelCount) + "; found " +
                                std::to_string(level.number));
    }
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
    CheckLevelSize(level, where);
    return level;
}

}  // namespace

int LevelSpec::enemyCount() const {
    int n = 0;
    for (const EnemyGroup& g : groups) {
        n += g.count;
    }
    return n;
}

std::vector<LevelSpec> ReadLevelTable(const engine::Value& document, const std::string& source) {
    const Where table{source};
    if (!document.isObject()) {
        throw LevelTableError(source + ": expected an object with a list \"levels\"");
    }
    const auto& levels = Array(document, "levels", table);
    if (levels.size() != static_cast<std::size_t>(track::kLevelCount)) {
        table.Fail("levels", "expected " + std::to_string(track::kLevelCount) + " levels, found " +
                                 std::to_string(levels.size()));
    }
    std::vector<LevelSpec> out;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        out.push_back(ReadLevel(levels[i], static_cast<int>(i) + 1, table));
    }
    return out;
}

std::vector<LevelSpec> LoadLevelTable(const std::string& path) {
    engine::Value document;
    try {
        document = engine::ReadJsonFile(path);
    } catch (const engine::SceneError& e) {
        throw LevelTableError(e.what());
    }
    return ReadLevelTable(document, path);
}

bool RouteReachesLane(const EnemyGroup& group) {
    // A patrol walks straight lines between its spots, so across the track it covers every z
    // between its lowest and highest spot, whatever the mode.
    const auto [lo, hi] = std::ranges::minmax(group.route, {}, &RouteSpot::z);
    return lo.z <= track::kLaneHalfWidth && hi.z >= -track::kLaneHalfWidth;
}

float Difficulty(const LevelSpec& level) {
    float threat = 0.0f;
    for (const EnemyGroup& g : level.groups) {
        if (RouteReachesLane(g)) {
            threat += static_cast<float>(g.count) * (1.0f + g.speed / track::kBallSpeed);
        }
    }
    const float travelSeconds = (level.length - track::kBallStartX) / track::kBallSpeed;
    return threat / travelSeconds;
}
