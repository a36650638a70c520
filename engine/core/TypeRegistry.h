#pragma once
// TypeRegistry: the component types that scene files may name, with their fields and their
// named methods (for button and animation-event bindings and Invoke by name).
//
//     registry.Register<Spinner>("Spinner")
//         .Field("speed", &Spinner::speed)
//         .Field("target", &Spinner::target)   // Ref<GameObject>: an object path in the file
//         .Method("Reverse", &Spinner::Reverse);
//
// Methods take no argument or one (bool, int, float, text or a game object).
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"

namespace engine {

enum class ArgKind { None, Bool, Int, Float, String, Object };

struct MethodInfo {
    std::string name;
    ArgKind argument = ArgKind::None;
    std::string key;  // identity, equal to CallableKey of the member pointer
    // Calls the method with its argument: read from the Value, or `object` for an object
    // argument. A Value of the wrong kind throws SceneError.
    std::function<void(Component&, const Value&, GameObject* object)> call;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Value&, FieldContext&)> read;
};

struct ComponentType {
    std::string name;
    std::type_index type;
    std::function<Component*(GameObject&)> add;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

class TypeRegistry;

template <class T>
class TypeBuilder {
  public:
    TypeBuilder(TypeRegistry& registry, ComponentType& type) : registry_(registry), type_(type) {}

    template <class M, class C>
    requires std::derived_from<T, C> TypeBuilder& Field(std::string name, M C::*member) {
        type_.fields.push_back(
            {std::move(name), [member](Component& c, const Value& v, FieldContext& ctx) {
                 FieldCodec<M>::Read(v, ctx, static_cast<T&>(c).*member);
             }});
        return *this;
    }

    // A field written through its setter, so the type's own rules (clamping, checks) hold for
    // scene values too. A setter that throws std::invalid_argument fails the scene with its text.
    template <class M, class C>
    requires std::derived_from<T, C> TypeBuilder& Setter(std::string name, void (C::*setter)(M)) {
        using Plain = std::remove_cvref_t<M>;
        type_.fields.push_back(
            {std::move(name), [setter](Component& c, const Value& v, FieldContext& ctx) {
                 Plain value{};
                 FieldCodec<Plain>::Read(v, ctx, value);
                 try {
                     (static_cast<T&>(c).*setter)(std::move(value));
                 } catch (const std::invalid_argument& e) {
                     ctx.Fail(e.what());
                 }
             }});
        return *this;
    }

    template <class C>
    requires std::derived_from<T, C> TypeBuilder& Method(std::string name, void (C::*method)()) {
        type_.methods.push_back({std::move(name), ArgKind::None, CallableKey(method),
                                 [method](Component& c, const Value&, GameObject*) {
                                     (static_cast<T&>(c).*method)();
                                 }});
        return *this;
    }

    template <class C, class A>
    requires std::derived_from<T, C> TypeBuilder& Method(std::string name, void (C::*method)(A)) {
        using Plain = std::remove_cvref_t<A>;
        type_.methods.push_back({std::move(name), ArgKindOf<Plain>(), CallableKey(method),
                                 [method](Component& c, const Value& v, GameObject* o) {
                                     (static_cast<T&>(c).*method)(ArgFrom<Plain>(v, o));
                                 }});
        return *this;
    }

    // Takes over the fields and methods already registered for a base type.
    template <class B>
    requires std::derived_from<T, B> TypeBuilder& Base();

  private:
    template <class P>
    static constexpr ArgKind ArgKindOf() {
        if constexpr (std::is_same_v<P, bool>)
            return ArgKind::Bool;
        else if constexpr (std::is_same_v<P, int>)
            return ArgKind::Int;
        else if constexpr (std::is_same_v<P, float>)
            return ArgKind::Float;
        else if constexpr (std::is_same_v<P, std::string>)
            return ArgKind::String;
        else if constexpr (std::is_same_v<P, GameObject*>)
            return ArgKind::Object;
        else
            static_assert(sizeof(P) == 0, "unsupported method argument type");
    }
    template <class P>
    static P ArgFrom(const Value& v, GameObject* object);

    TypeRegistry& registry_;
    ComponentType& type_;
};

class TypeRegistry {
  public:
    static TypeRegistry& Global();

    template <class T>
    TypeBuilder<T> Register(std::string name) {
        ComponentType& type = Emplace(std::move(name), std::type_index(typeid(T)));
        type.add = [](GameObject& o) -> Component* {
            return o.Attach(std::make_unique<T>(), Component::HookMaskOf<T>());
        };
        return TypeBuilder<T>(*this, type);
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }

  private:
    ComponentType& Emplace(std::string name, std::type_index type);
    std::vector<std::unique_ptr<ComponentType>> types_;
};

template <class T>
template <class B>
requires std::derived_from<T, B> TypeBuilder<T>
&TypeBuilder<T>::Base() {
    const ComponentType* base = registry_.Find(std::type_index(typeid(B)));
    if (!base) {
        throw std::logic_error("register the base type before '" + type_.name + "'");
    }
    type_.fields.insert(type_.fields.end(), base->fields.begin(), base->fields.end());
    type_.methods.insert(type_.methods.end(), base->methods.begin(), base->methods.end());
    return *this;
}

template <class T>
template <class P>
P TypeBuilder<T>::ArgFrom(const Value& v, GameObject* object) {
    if constexpr (std::is_same_v<P, GameObject*>) {
        (void)v;
        return object;
    } else {
        (void)object;
        P out{};
        FieldContext ctx;
        FieldCodec<P>::Read(v, ctx, out);
        return out;
    }
}

}  // namespace engine
