/*
 * Turns parsed documents into live objects in three passes. Create walks the entries depth first,
 * making objects and components and queuing component fields in pending_; ReadFields then fills
 * those fields, once every object a path may name exists; Finish runs the hooks last. The first
 * two passes run between BeginBuild and EndBuild, and an exception there makes DiscardCreated
 * remove what created_ lists. Pending fields point into the caller's document or into expanded_,
 * so both must stay in place until ReadFields is done.
 */
#include "engine/core/SceneBuilder.h"

#include <algorithm>
#include <array>

#include "engine/core/ObjectPath.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WholeNumber.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr int kMaxPrefabDepth = 8;
// Roots are at depth 0, so 25 levels fit. This limit also ends a prefab that lists itself among
// its children, since each child entry starts its own expansion again at depth 0.
constexpr int kMaxObjectDepth = 24;

const std::array<std::string_view, 9> kEntryKeys = {
    "name", "tag", "layer", "active", "transform", "components", "children", "prefab", "comment"};

[[noreturn]] void Fail(const std::string& at, const std::string& message) {
    throw SceneError(at + ": " + message);
}

// Returns null for an absent key and throws for one of the wrong kind, so callers need only test
// the pointer.
const Value* Member(const Value& entry, std::string_view key, Value::Kind kind,
                    const std::string& at) {
    const Value* v = entry.Find(key);
    if (v && v->kind() != kind) {
        Fail(at, "'" + std::string(key) + "' must be " + Value::KindName(kind) + ", not " +
                     Value::KindName(v->kind()));
    }
    return v;
}

}  // namespace

// Resolves the entry's own "prefab" chain, innermost prefab first, and lays each outer entry over
// the result, which has no "prefab" key left. Prefabs named by children stay as they are until
// Create reaches them.
Value ExpandPrefab(const Value& entry, const std::string& where, int depth) {
    const Value* prefabName = entry.Find("prefab");
    if (!prefabName) {
        return entry;
    }
    if (!prefabName->isString()) {
        Fail(where, "'prefab' must be a text");
    }
    // Depth counts from 0, so eight prefabs can follow one another in a chain and a ninth fails.
    if (depth >= kMaxPrefabDepth) {
        Fail(where, "prefabs nested deeper than " + std::to_string(kMaxPrefabDepth) +
                        " levels (a prefab that contains itself?)");
    }
    Prefab prefab = Resources::Load(prefabName->asString());
    if (!prefab) {
        Fail(where, "unknown prefab '" + prefabName->asString() + "'");
    }
    Value base =
        ExpandPrefab(prefab.entry(), where + " (prefab '" + prefab.name() + "')", depth + 1);
    if (!base.isObject()) {
        Fail(where, "prefab '" + prefab.name() + "' is not an object entry");
    }
    for (const auto& [key, value] : entry.asObject()) {
        if (key == "prefab") {
            continue;
        }
        if ((key == "components" || key == "children") && value.isArray()) {
            Value* own = base.Find(key);
            if (own && own->isArray()) {
                for (const Value& item : value.asArray()) {
                    // A prefab with components A and B, placed by an entry listing C, ends up with
                    // A, B, C.
                    own->Push(item);
                }
                continue;
            }
        }
        // The value is laid over whole: an entry whose "transform" holds only a position discards
        // the prefab's rotation and scale.
        base.Set(key, value);
    }
    return base;
}

void SceneBuilder::ApplyObjectKeys(const Value& entry, GameObject& object, const std::string& at) {
    for (const auto& member : entry.asObject()) {
        if (std::ranges::find(kEntryKeys, member.first) == kEntryKeys.end()) {
            Fail(at, "unknown key '" + member.first + "'");
        }
    }
    if (const Value* tag = Member(entry, "tag", Value::Kind::String, at)) {
        object.SetTag(tag->asString());
    }
    if (const Value* layer = Member(entry, "layer", Value::Kind::Number, at)) {
        const std::optional<int> n = WholeNumber<int>(layer->asNumber());
        if (!n || *n < 0 || *n > 31) {
            Fail(at, "'layer' must be a whole number from 0 to 31");
        }
        object.SetLayer(*n);
    }
    if (const Value* active = Member(entry, "active", Value::Kind::Bool, at)) {
        object.activeSelf_ = active->asBool();
    }
    if (const Value* t = Member(entry, "transform", Value::Kind::Object, at)) {
        FieldContext ctx;
        for (const auto& [key, value] : t->asObject()) {
            ctx.where = at + ": transform '" + key + "'";
            if (key == "position") {
                glm::vec3 p{};
                FieldCodec<glm::vec3>::Read(value, ctx, p);
                object.transform().SetLocalPosition(p);
            } else if (key == "rotation") {
                glm::quat q{};
                FieldCodec<glm::quat>::Read(value, ctx, q);
                object.transform().SetLocalRotation(q);
            } else if (key == "scale") {
                glm::vec3 s{};
                FieldCodec<glm::vec3>::Read(value, ctx, s);
                object.transform().SetLocalScale(s);
            } else {
                Fail(at, "unknown transform key '" + key + "'");
            }
        }
    }
}

// Makes one object and then, by recursion, its children. The text in at locates the entry in
// errors until its name is known and here takes over; scope is the nearest enclosing prefab root,
// handed down to the children.
GameObject& SceneBuilder::Create(const Value& rawEntry, Transform* parent, const std::string& at,
                                 int depth, GameObject* scope, bool startsScope) {
    if (!rawEntry.isObject()) {
        Fail(at, "an object entry must be a JSON object");
    }
    if (depth > kMaxObjectDepth) {
        Fail(at, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    }
    // Entries without a prefab are read in place; only expansions are kept alongside.
    const Value* expandedEntry = &rawEntry;
    if (rawEntry.Find("prefab")) {
        // The deque matters: nested Create calls push further expansions while entry and the
        // queued fields still point into this one, and push_back on a deque leaves existing
        // elements where they are, which a vector would not guarantee.
        expanded_.push_back(ExpandPrefab(rawEntry, at));
        expandedEntry = &expanded_.back();
    }
    const Value& entry = *expandedEntry;
    const Value* name = Member(entry, "name", Value::Kind::String, at);
    if (!name) {
        Fail(at, "an object needs a 'name'");
    }
    const std::string here = source_ + ": object '" +
                             (parent ? parent->gameObject().Path() + "/" : "") + name->asString() +
                             "'";
    GameObject& object = world_.CreateObject(name->asString(), parent);
    // Recorded at once, so that a failure in any later step can still remove the object.
    created_.push_back(&object);
    // rawEntry is asked because the expansion no longer has the "prefab" key. Components and
    // children added by the placing entry fall under this scope too.
    if (startsScope || rawEntry.Find("prefab")) {
        scope = &object;
    }
    ApplyObjectKeys(entry, object, here);

    if (const Value* components = Member(entry, "components", Value::Kind::Array, here)) {
        for (const Value& c : components->asArray()) {
            const Value* type = c.isObject() ? c.Find("type") : nullptr;
            if (!type || !type->isString()) {
                Fail(here, "a component needs a 'type' text");
            }
            const ComponentType* info = TypeRegistry::Global().Find(type->asString());
            if (!info) {
                Fail(here, "unknown component type '" + type->asString() + "'");
            }
            for (const auto& [key, value] : c.asObject()) {
                if (key != "type" && key != "fields" && key != "enabled") {
                    Fail(here + ": component '" + info->name + "'", "unknown key '" + key + "'");
                }
            }
            Component* component = info->add(object);
            const std::string where = here + ": component '" + info->name + "'";
            if (const Value* enabled = Member(c, "enabled", Value::Kind::Bool, where)) {
                component->enabled_ = enabled->asBool();
            }
            if (const Value* fields = Member(c, "fields", Value::Kind::Object, where)) {
                // Reading waits because a field may refer to an object further down the document.
                pending_.push_back({fields, component, scope, where});
            }
        }
    }
    if (const Value* children = Member(entry, "children", Value::Kind::Array, here)) {
        for (const Value& child : children->asArray()) {
            Create(child, &object.transform(), here + ": child", depth + 1, scope, false);
        }
    }
    return object;
}

void SceneBuilder::ReadFields(const std::vector<GameObject*>& roots) {
    FieldContext ctx;
    GameObject* scope = nullptr;  // of the component being read
    // Holds scope by reference, so the assignment in the loop below switches the prefab root for
    // each component. With "./Yes", substr(2) leaves "Yes" to look up under that root.
    ctx.resolve = [&roots, &scope](std::string_view path) -> GameObject* {
        if (path == "." || path.starts_with("./")) {
            if (!scope) {
                return nullptr;
            }
            if (path == ".") {
                return scope;
            }
            Transform* t = scope->transform().Find(path.substr(2));
            return t ? &t->gameObject() : nullptr;
        }
        return FindByPath(roots, path);
    };
    for (const Pending& p : pending_) {
        scope = p.scope;
        const ComponentType* type = TypeRegistry::Global().Find(typeid(*p.component));
        for (const auto& [key, value] : p.fields->asObject()) {
            const FieldInfo* field = type->FindField(key);
            if (!field) {
                Fail(p.where, "unknown field '" + key + "'");
            }
            ctx.where = p.where + ": field '" + key + "'";
            field->read(*p.component, value, ctx);
        }
    }
}

void SceneBuilder::DiscardCreated() {
    // Children go with their roots; every object made here has a made root.
    std::vector<GameObject*> roots;
    // Roots are gathered before any is discarded, because discarding one takes its children along
    // and leaves their pointers in created_ unusable.
    for (GameObject* o : created_) {
        if (!o->transform().parent()) {
            roots.push_back(o);
        }
    }
    for (GameObject* root : roots) {
        world_.DiscardNow(*root);
    }
    world_.CompactIfIdle();
    created_.clear();
}

std::vector<GameObject*> SceneBuilder::Finish(std::vector<GameObject*> roots) {
    // A hook may destroy a root whose turn has not come; its Ref then reads empty and it is
    // skipped.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (const Ref<GameObject>& root : refs) {
        if (GameObject* o = root.get()) {
            world_.RunCreationHooks(*o);
        }
    }
    return roots;
}

std::vector<GameObject*> SceneBuilder::Build(const Value& document, const std::string& source) {
    source_ = source;
    if (!document.isObject()) {
        Fail(source, "a scene must be a JSON object");
    }
    for (const auto& member : document.asObject()) {
        if (member.first != "name" && member.first != "objects" && member.first != "comment") {
            Fail(source, "unknown key '" + member.first + "'");
        }
    }
    const Value* objects = Member(document, "objects", Value::Kind::Array, source);
    std::vector<GameObject*> roots;
    world_.BeginBuild();
    try {
        if (objects) {
            for (std::size_t i = 0; i < objects->asArray().size(); ++i) {
                // Until its name is known, an error in the third entry of "level.json" starts with
                // "level.json: objects[2]".
                roots.push_back(&Create(objects->asArray()[i], nullptr,
                                        source + ": objects[" + std::to_string(i) + "]", 0, nullptr,
                                        false));
            }
        }
        ReadFields(roots);
    } catch (...) {
        world_.EndBuild();
        DiscardCreated();
        throw;
    }
    world_.EndBuild();
    return Finish(std::move(roots));
}

GameObject& SceneBuilder::BuildEntry(const Value& entry, const std::string& source,
                                     Transform* parent, const std::string& nameSuffix) {
    source_ = source;
    GameObject* root = nullptr;
    world_.BeginBuild();
    try {
        // Created without a parent even if one was given: DiscardCreated recognises roots by their
        // missing parent, so the object must stay unattached while the build can still fail.
        root = &Create(entry, nullptr, source, 0, nullptr, true);
        ReadFields({root});
    } catch (...) {
        world_.EndBuild();
        DiscardCreated();
        throw;
    }
    world_.EndBuild();
    // Renamed only after ReadFields, so that a path starting with the root's own name, such as
    // "Dialog/Yes", still matches. The parent too is set before Finish, so hooks find the object
    // in its place.
    root->SetName(root->name() + nameSuffix);
    if (parent) {
        root->transform().SetParent(parent, false);
    }
    Finish({root});
    return *root;
}

}  // namespace engine
