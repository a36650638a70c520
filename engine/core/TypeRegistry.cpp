/*
 * Keeps the registered component types and turns a listener entry from a scene into a callable.
 * Register() gets its entry from Emplace(), and lookups by name or C++ type are linear searches
 * that return nullptr on a miss. ReadPersistentListener() builds on both: it resolves the target
 * object, looks up the type of each component in turn and binds the first method that fits.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/core/ProcessState.h"

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (const FieldInfo& f : fields) {
        if (f.name == field) {
            return &f;
        }
    }
    return nullptr;
}

const MethodInfo* ComponentType::FindMethod(std::string_view method) const {
    for (const MethodInfo& m : methods) {
        if (m.name == method) {
            return &m;
        }
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Global() {
    return ProcessState::Lasting<TypeRegistry>();
}

ComponentType& TypeRegistry::Emplace(std::string name, std::type_index type) {
    for (auto& existing : types_) {
        // Registering a name or type again resets its entry in place, so old fields and methods do
        // not pile up and references to the ComponentType stay valid.
        if (existing->name == name || existing->type == type) {
            *existing = ComponentType{std::move(name), type, {}, {}, {}};
            return *existing;
        }
    }
    types_.push_back(
        std::make_unique<ComponentType>(ComponentType{std::move(name), type, {}, {}, {}}));
    return *types_.back();
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
    for (const auto& t : types_) {
        if (t->name == name) {
            return t.get();
        }
    }
    return nullptr;
}

const ComponentType* TypeRegistry::Find(std::type_index type) const {
    for (const auto& t : types_) {
        if (t->type == type) {
            return t.get();
        }
    }
    return nullptr;
}

}  // namespace engine

namespace engine {

GameObject* FieldContext::Object(const Value& v) const {
    // Null is accepted as "no object", while a text path that finds nothing is an error.
    if (v.isNull()) {
        return nullptr;
    }
    Expect(v, Value::Kind::String);
    GameObject* o = resolve ? resolve(v.asString()) : nullptr;
    if (!o) {
        Fail("no object at path '" + v.asString() + "'");
    }
    return o;
}

Delegate<void()> ReadPersistentListener(const Value& entry, FieldContext& ctx) {
    ctx.Expect(entry, Value::Kind::Object);
    const Value* target = entry.Find("target");
    const Value* method = entry.Find("method");
    if (!target || !method || !method->isString()) {
        ctx.Fail("a listener needs 'target' (an object path) and 'method' (a text)");
    }
    GameObject* object = ctx.Object(*target);
    if (!object) {
        ctx.Fail("a listener needs a target object");
    }
    const Value* componentName = entry.Find("component");
    if (componentName && !componentName->isString()) {
        ctx.Fail("'component' must be a text");
    }
    for (const auto& c : object->components()) {
        const Component& component = *c;
        // typeid of the reference gives the component's actual class; an unregistered one is
        // skipped.
        const ComponentType* type = TypeRegistry::Global().Find(typeid(component));
        if (!type || (componentName && type->name != componentName->asString())) {
            continue;
        }
        const MethodInfo* info = type->FindMethod(method->asString());
        if (!info) {
            continue;
        }
        // A missing "arg" becomes null, which means no object for an object method but fails the
        // kind check for a bool, number or text.
        Value arg = entry.Find("arg") ? *entry.Find("arg") : Value();
        Ref<GameObject> argObject;
        if (info->argument == ArgKind::Object) {
            argObject = ctx.Object(arg);
        } else if (info->argument != ArgKind::None) {
            // Check the argument now, so a bad one is a load error rather than a click error.
            FieldContext check = ctx;
            // Set on a copy, so the longer location shows only in errors about the argument.
            check.where = ctx.where + ": arg";
            switch (info->argument) {
                case ArgKind::Bool:
                    check.Expect(arg, Value::Kind::Bool);
                    break;
                case ArgKind::String:
                    check.Expect(arg, Value::Kind::String);
                    break;
                default:
                    check.Expect(arg, Value::Kind::Number);
                    break;
            }
        }
        // The Ref is asked again at call time, so the call does nothing once it gives null. info
        // points into the registry entry, which must not be registered again while the listener is
        // in use.
        Ref<Component> self(c.get());
        return Delegate<void()>::Bound(*c, info->key, [self, info, arg, argObject] {
            if (Component* live = self.get()) {
                info->call(*live, arg, argObject.get());
            }
        });
    }
    // Fail() must not return: there is no delegate to give back here.
    ctx.Fail("object '" + object->Path() + "' has no component with a method '" +
             method->asString() + "'");
}

}  // namespace engine
