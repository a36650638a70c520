/*
 * Builds a level's scene document as a tree of engine::Value objects from one table row and the
 * shared prefabs. BuildList makes an entry for each row, and the entry's function calls
 * BuildDocument when it is invoked. Prefabs whose component fields depend on the level are copied
 * whole with PrefabCopy and changed by SetField; the others are referred to by name, some with a
 * transform from Placed. AddEnemies turns the row's groups into walkers and patrol spots. The
 * prefab folder must be registered before a document is built, or PrefabCopy throws.
 */
#include "game/content/LevelScene.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "game/content/EnemyPattern.h"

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

Value Named(std::string name, Value transform) {
    Value e = Value::MakeObject();
    e.Set("name", std::move(name));
    e.Set("transform", std::move(transform));
    return e;
}

// The routes' spots and the enemies walking them.
void AddEnemies(const LevelRow& level, const std::string& scene, Value& routes, Value& enemies) {
    // Loaded once and copied for each enemy. It is loaded even for a level without groups, so a
    // missing Enemy prefab still fails there.
    const Value enemyPrefab = PrefabCopy("Enemy", scene);
    Value spots = Value::MakeArray();
    Value walkers = Value::MakeArray();
    for (std::size_t g = 0; g < level.groups.size(); ++g) {
        const std::vector<Walker> members = Walkers(level.groups[g]);
        for (std::size_t m = 0; m < members.size(); ++m) {
            const Walker& walker = members[m];
            // Names count from 1 while the loops count from 0: the third spot of the first member
            // of the second group is "Enemy2_1_3".
            const std::string name = "Enemy" + std::to_string(g + 1) + "_" + std::to_string(m + 1);
            Value route = Value::MakeArray();
            for (std::size_t s = 0; s < walker.spots.size(); ++s) {
                const std::string spot = name + "_" + std::to_string(s + 1);
                const TrackPoint& r = walker.spots[s];
                spots.Push(Named(spot, Transform(Vec3(r.x, kEnemyY, r.z))));
                // The path must match the spot's name under the "Routes" object, since the enemy
                // refers to its spots by this text alone.
                route.Push(Value("Routes/" + spot));
            }
            // A fresh copy for each enemy, so one walker's speed and route do not carry over to
            // the next.
            Value enemy = enemyPrefab;
            SetField(enemy, "EnemyMovement", "loop", walker.loop, scene);
            SetField(enemy, "EnemyMovement", "speed", static_cast<double>(walker.speed), scene);
            SetField(enemy, "EnemyMovement", "startWaitTime", static_cast<double>(walker.wait),
                     scene);
            SetField(enemy, "EnemyMovement", "moveSpots", std::move(route), scene);
            // Renamed only after the fields are set, because SetField reports the entry's name as
            // the prefab's when a component is missing.
            enemy.Set("name", name);
            // Needs at least one spot in the walker. The enemy starts where its first spot is, at
            // the same height.
            const TrackPoint& first = walker.spots.front();
            enemy.Set("transform", Transform(Vec3(first.x, kEnemyY, first.z)));
            walkers.Push(std::move(enemy));
        }
    }
    routes.Set("children", std::move(spots));
    enemies.Set("children", std::move(walkers));
}

}  // namespace

std::string SceneName(int number) {
    return "lv" + std::to_string(number);
}

Value BuildDocument(const LevelRow& level) {
    const std::string scene = SceneName(level.number);
    // The track reaches kTrackMargin beyond the ball's start and the finish, so a level of length
    // 100 has track up to x = 110.
    const float trackStart = track::kBallStartX - kTrackMargin;
    const float trackEnd = level.length + kTrackMargin;

    Value routes = Named("Routes", Transform(Vec3(0, 0, 0)));
    Value enemies = Named("Enemies", Transform(Vec3(0, 0, 0)));
    // Fills in the children of both containers, so it must run before they are moved into the
    // object list below.
    AddEnemies(level, scene, routes, enemies);

    Value powerHole = PrefabCopy("PowerHole", scene);
    // The table's decay value goes into the component's startWaitTime field.
    SetField(powerHole, "PowerHole", "startWaitTime", static_cast<double>(level.powerDecay), scene);

    Value hole = PrefabCopy("Hole", scene);
    // Only the lane matters: the hole puts itself at x = 5 before its first frame.
    hole.Set("transform", Transform(Vec3(5.0f, -1.5f, level.holeLane)));
    SetField(hole, "PlayerMovment", "speed", static_cast<double>(level.holeSpeed), scene);

    Value objects = Value::MakeArray();
    objects.Push(Value(Value::Object{{"prefab", Value("LayerRules")}}));
    objects.Push(Value(Value::Object{{"prefab", Value("SoundPlayer")}}));
    objects.Push(Value(Value::Object{{"prefab", Value("GameManager")}}));
    objects.Push(Value(Value::Object{{"prefab", Value("Canvas")}}));
    // Centred midway between its ends and scaled to the distance between them. One unit high and
    // centred at y = -0.5, its top lies at 0, where the walkers stand.
    objects.Push(Placed("Track", Transform(Vec3((trackStart + trackEnd) / 2, -0.5f, 0),
                                           Vec3(trackEnd - trackStart, 1, 2 * track::kHalfWidth))));
    objects.Push(std::move(routes));
    objects.Push(std::move(enemies));
    objects.Push(std::move(powerHole));
    objects.Push(std::move(hole));
    objects.Push(Value(Value::Object{{"prefab", Value("Ball")}}));
    objects.Push(Placed("Finish", Transform(Vec3(level.length, 0.5f, 0))));
    objects.Push(Placed("WinParticles", Transform(Vec3(level.length, 0, 0))));
    // The arch over the finish; the level flow moves it 8 units along the track at the start.
    objects.Push(Placed("WinBar", Transform(Vec3(level.length - 8.0f, 3.0f, 0))));
    objects.Push(Value(Value::Object{{"prefab", Value("CameraRig")}}));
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
