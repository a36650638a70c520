#include "game/content/LevelScene.h"

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "game/content/EnemyPattern.h"
#include "game/content/TrackTheme.h"

namespace level_scene {
namespace {

using engine::Value;

Value Vec3(float x, float y, float z) {
    return Value(Value::Array{Value(static_cast<double>(x)), Value(static_cast<double>(y)),
                              Value(static_cast<double>(z))});
}

// A null scale leaves the key out altogether, so the document says nothing about scale instead of
// stating a default.
Value Transform(Value position, Value scale = Value()) {
    Value t = Value::MakeObject();
    t.Set("position", std::move(position));
    if (!scale.isNull()) {
        t.Set("scale", std::move(scale));
    }
    return t;
}

// A copy of a shared prefab's entry, to be adjusted for this level.
Value PrefabCopy(const std::string& name, const std::string& scene) {
    const engine::Prefab prefab = engine::Resources::Load(name);
    if (!prefab) {
        throw engine::SceneError(scene + ": no shared prefab '" + name +
                                 "' (is content/prefabs registered?)");
    }
    // Returned by value, so changing the result leaves the shared prefab as it was.
    return prefab.entry();
}

// A placed prefab: the prefab's entry with this entry's name and transform laid over it.
Value Placed(const std::string& prefab, Value transform) {
    Value e = Value::MakeObject();
    e.Set("prefab", prefab);
    e.Set("transform", std::move(transform));
    return e;
}

// Sets a field of the entry's first component of `type`.
void SetField(Value& entry, const std::string& type, const std::string& field, Value value,
              const std::string& scene) {
    // An entry without a component list falls through to the error below, just like one whose list
    // lacks the type.
    if (Value* components = entry.Find("components"); components && components->isArray()) {
        for (Value& c : components->asArray()) {
            const Value* t = c.Find("type");
            if (t && t->isString() && t->asString() == type) {
                // A prefab component may be written without fields, so the object is made before
                // the value is set in it.
                if (!c.Find("fields")) {
                    c.Set("fields", Value::MakeObject());
                }
                // The value is moved away here, so the loop must end with this first match.
                c.Find("fields")->Set(field, std::move(value));
                return;
            }
        }
    }
    const Value* name = entry.Find("name");
    throw engine::SceneError(scene + ": the shared prefab '" +
                             (name && name->isString() ? name->asString() : std::string("?")) +
                             "' has no component '" + type + "' to set '" + field + "' on");
}

Value Colour(const glm::vec3& c) {
    return Value(Value::Array{Value(static_cast<double>(c.r)), Value(static_cast<double>(c.g)),
                              Value(static_cast<double>(c.b)), Value(1.0)});
}

Value Material(const std::string& name, const glm::vec3& colour) {
    Value m = Value::MakeObject();
    m.Set("name", name);
    m.Set("color", Colour(colour));
    return m;
}

// The child entry of that name (a prefab's own children); throws when there is none.
Value& ChildOf(Value& entry, const std::string& name, const std::string& scene) {
    if (Value* children = entry.Find("children"); children && children->isArray()) {
        for (Value& c : children->asArray()) {
            if (const Value* n = c.Find("name"); n && n->isString() && n->asString() == name) {
                return c;
            }
        }
    }
    throw engine::SceneError(scene + ": a shared prefab has no child '" + name + "'");
}

Value Named(std::string name, Value transform) {
    Value e = Value::MakeObject();
    e.Set("name", std::move(name));
    e.Set("transform", std::move(transform));
    return e;
}

// The routes' spots and the enemies walking them.
void AddEnemies(const LevelRow& level, const std::string& scene, Value& routes, Value& enemies) {
    Value enemyPrefab = PrefabCopy("Enemy", scene);
    // The theme's critter carries its colours in its mesh.
    const TrackTheme& theme = track_theme::ForLevel(level.number);
    SetField(enemyPrefab, "MeshFilter", "mesh", std::string("Critter_") + theme.name, scene);
    SetField(enemyPrefab, "MeshRenderer", "material", Material("Enemy", glm::vec3(1.0f)), scene);
    Value spots = Value::MakeArray();
    Value walkers = Value::MakeArray();
    for (std::size_t g = 0; g < level.groups.size(); ++g) {
        const std::vector<Walker> members = Walkers(level.groups[g]);
        for (std::size_t m = 0; m < members.size(); ++m) {
            const Walker& walker = members[m];
            const std::string name = "Enemy" + std::to_string(g + 1) + "_" + std::to_string(m + 1);
            Value route = Value::MakeArray();
            for (std::size_t s = 0; s < walker.spots.size(); ++s) {
                const std::string spot = name + "_" + std::to_string(s + 1);
                const TrackPoint& r = walker.spots[s];
                spots.Push(Named(spot, Transform(Vec3(r.x, kEnemyY, r.z))));
                route.Push(Value("Routes/" + spot));
            }
            Value enemy = enemyPrefab;
            SetField(enemy, "EnemyMovement", "loop", walker.loop, scene);
            SetField(enemy, "EnemyMovement", "speed", static_cast<double>(walker.speed), scene);
            SetField(enemy, "EnemyMovement", "startWaitTime", static_cast<double>(walker.wait),
                     scene);
            SetField(enemy, "EnemyMovement", "moveSpots", std::move(route), scene);
            enemy.Set("name", name);
            const TrackPoint& first = walker.spots.front();
            enemy.Set("transform", Transform(Vec3(first.x, kEnemyY, first.z)));
            walkers.Push(std::move(enemy));
        }
    }
    routes.Set("children", std::move(spots));
    enemies.Set("children", std::move(walkers));
}

// The kerbs along both sides of the track.
void AddEdges(const TrackTheme& theme, float start, float end, const std::string& scene,
              Value& objects) {
    for (float side : {-1.0f, 1.0f}) {
        Value edge = PrefabCopy("TrackEdge", scene);
        edge.Set("name", side < 0 ? "EdgeLeft" : "EdgeRight");
        Value at = Transform(Vec3((start + end) / 2, 0.0f, side * (track::kHalfWidth + 0.15f)),
                             Vec3(end - start, 0.4f, 0.3f));
        // The kerb's mesh faces the track from +z: the near side's is turned round.
        if (side < 0) {
            at.Set("rotation", Vec3(0.0f, 180.0f, 0.0f));
        }
        edge.Set("transform", std::move(at));
        SetField(edge, "MeshRenderer", "material", Material("TrackEdge", theme.edge), scene);
        objects.Push(std::move(edge));
    }
}

// What stands beside the track, a piece every kStep units on alternate sides, at the same places
// on every run of the level. Few and small: every pixel of scenery costs the software renderer
// what the cleared ground around it does not.
Value SceneryBeside(const LevelRow& level, const TrackTheme& theme, float start, float end,
                    const std::string& scene) {
    constexpr float kStep = 12.0f;
    Value prefab = PrefabCopy("Scenery", scene);
    SetField(prefab, "MeshFilter", "mesh", std::string("Scenery_") + theme.name, scene);
    Value children = Value::MakeArray();
    int n = 0;
    for (float x = start; x <= end; x += kStep) {
        // A fixed scatter from the level and the spot: no two levels look alike.
        const float u = std::abs(std::fmod(
            std::sin(static_cast<float>(n * 7 + level.number * 131)) * 43758.5453f, 1.0f));
        const float side = n % 2 == 0 ? -1.0f : 1.0f;
        Value item = prefab;
        item.Set("name", "Scenery" + std::to_string(++n));
        const float size = 0.55f + 0.3f * u;
        item.Set("transform", Transform(Vec3(x + 4.0f * u, 0.0f, side * (7.0f + 2.0f * u)),
                                        Vec3(size, size, size)));
        children.Push(std::move(item));
    }
    Value root = Named("Scenery", Transform(Vec3(0, 0, 0)));
    root.Set("children", std::move(children));
    return root;
}

}  // namespace

std::string SceneName(int number) {
    return "lv" + std::to_string(number);
}

Value BuildDocument(const LevelRow& level) {
    const std::string scene = SceneName(level.number);
    const float trackStart = track::kBallStartX - kTrackMargin;
    const float trackEnd = level.length + kTrackMargin;

    Value routes = Named("Routes", Transform(Vec3(0, 0, 0)));
    Value enemies = Named("Enemies", Transform(Vec3(0, 0, 0)));
    AddEnemies(level, scene, routes, enemies);

    Value powerHole = PrefabCopy("PowerHole", scene);
    SetField(powerHole, "PowerHole", "startWaitTime", static_cast<double>(level.powerDecay), scene);

    Value hole = PrefabCopy("Hole", scene);
    // Only the lane matters: the hole puts itself at x = 5 before its first frame.
    hole.Set("transform", Transform(Vec3(5.0f, -1.5f, level.holeLane)));
    SetField(hole, "PlayerMovment", "speed", static_cast<double>(level.holeSpeed), scene);

    const TrackTheme& theme = track_theme::ForLevel(level.number);
    Value track = PrefabCopy("Track", scene);
    track.Set("transform", Transform(Vec3((trackStart + trackEnd) / 2, -0.5f, 0),
                                     Vec3(trackEnd - trackStart, 1, 2 * track::kHalfWidth)));
    SetField(track, "MeshRenderer", "material", Material("Track", theme.track), scene);

    Value camera = PrefabCopy("CameraRig", scene);
    SetField(ChildOf(camera, "Main Camera", scene), "Camera", "backgroundColor",
             Colour(theme.ground), scene);

    Value objects = Value::MakeArray();
    objects.Push(Value(Value::Object{{"prefab", Value("LayerRules")}}));
    objects.Push(Value(Value::Object{{"prefab", Value("SoundPlayer")}}));
    objects.Push(Value(Value::Object{{"prefab", Value("GameManager")}}));
    objects.Push(Value(Value::Object{{"prefab", Value("Canvas")}}));
    objects.Push(std::move(track));
    AddEdges(theme, trackStart, trackEnd, scene, objects);
    objects.Push(SceneryBeside(level, theme, trackStart, trackEnd, scene));
    objects.Push(std::move(routes));
    objects.Push(std::move(enemies));
    objects.Push(std::move(powerHole));
    objects.Push(std::move(hole));
    objects.Push(Value(Value::Object{{"prefab", Value("CritterFall")}}));
    objects.Push(Value(Value::Object{{"prefab", Value("Ball")}}));
    objects.Push(Placed("Finish", Transform(Vec3(level.length, 0.5f, 0))));
    objects.Push(Placed("WinParticles", Transform(Vec3(level.length, 0, 0))));
    // The arch over the finish; the level flow moves it 8 units along the track at the start.
    objects.Push(Placed("WinBar", Transform(Vec3(level.length - 8.0f, 3.0f, 0))));
    objects.Push(std::move(camera));
    // The back-key manager survives every later load, so only the first level brings it; the
    // game always starts there, and a copy a later return to it brings removes itself.
    if (level.number == 1) {
        objects.Push(Value(Value::Object{{"prefab", Value("ExitGameManager")}}));
    }

    Value document = Value::MakeObject();
    document.Set("name", scene);
    document.Set("objects", std::move(objects));
    return document;
}

std::vector<engine::SceneSource> BuildList(std::shared_ptr<const std::vector<LevelRow>> levels) {
    std::vector<engine::SceneSource> list;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        // The name comes from the position and the document's name from the row's number; they
        // agree because the table reader insists that rows are numbered in order from 1. The
        // function holds the shared pointer by value, which keeps the table alive as long as the
        // build list, and it builds a new document on each call.
        list.push_back({SceneName(static_cast<int>(i) + 1),
                        [levels, i] { return BuildDocument((*levels)[i]); }});
    }
    return list;
}

}  // namespace level_scene
