#pragma once
// SceneBuilder: turns a scene or prefab document into objects of the world.
//
// Scene document: {"name": "...", "objects": [ENTRY, ...]}. Prefab document: one ENTRY.
// ENTRY: {"name": text (required), "tag": text, "layer": 0..31, "active": bool,
//         "transform": {"position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale":
//         [x,y,z]}, "components": [{"type": registered name, "enabled": bool, "fields": {name:
//         value}}], "children": [ENTRY, ...], "prefab": resource name}    (the prefab's entry, with
//         this entry's keys laid over it:
//                                      name/tag/layer/active/transform replace, components and
//                                      children are added after the prefab's own)
// Object references in fields are paths from a root of the same document ("Canvas/LosePanel"),
// or, inside a prefab, from the prefab's own root: "." is that root, "./Yes" its child "Yes"
// (so a prefab's references hold wherever it is placed and whatever it is renamed to).
//
// Building is all or nothing: every object and field is made and checked before any hook runs;
// an error removes what was made and throws SceneError naming file, object and field. Then
// Awake and OnEnable run object by object in document order.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneError.h"
#include "engine/core/Value.h"

namespace engine {

class World;

class SceneBuilder {
  public:
    explicit SceneBuilder(World& world) : world_(world) {}

    // Builds the document's objects as roots of the world; returns them.
    std::vector<GameObject*> Build(const Value& document, const std::string& source);
    // Builds one entry (a prefab) under `parent` (nullptr: a root); `nameSuffix` is appended to
    // the root's name before any hook runs.
    GameObject& BuildEntry(const Value& entry, const std::string& source, Transform* parent,
                           const std::string& nameSuffix);

  private:
    struct Pending {
        const Value* fields;
        Component* component;
        GameObject* scope;  // the prefab root "./" paths start from (nullptr outside prefabs)
        std::string where;
    };

    GameObject& Create(const Value& entry, Transform* parent, const std::string& at, int depth,
                       GameObject* scope, bool startsScope);
    void ApplyObjectKeys(const Value& entry, GameObject& object, const std::string& at);
    void ReadFields(const std::vector<GameObject*>& roots);
    std::vector<GameObject*> Finish(std::vector<GameObject*> roots);
    void DiscardCreated();

    World& world_;
    std::string source_;
    std::deque<Value> expanded_;  // prefab expansions, alive while fields are read
    std::vector<GameObject*> created_;
    std::vector<Pending> pending_;
};

// The entry with its prefab expanded; throws SceneError for an unknown prefab.
Value ExpandPrefab(const Value& entry, const std::string& where, int depth = 0);

}  // namespace engine
