/*
 * Forwards a component's requests to its owner, its world and the world's scheduler. These calls
 * go through owner_, which is null until the component is attached, so they cannot be used in a
 * constructor. Invoke and typeName look up the object's dynamic type in the global registry.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Set before the world is told, so code that runs during the change sees the new value.
    enabled_ = enabled;
    if (enabled) {
        world().EnableComponent(*this);
    } else {
        world().DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    // enabled_ alone can be true on an inactive object, and live_ can still be true while a
    // disable is under way.
    return enabled_ && live_;
}

void Component::StartCoroutine(Coroutine routine) {
    world().scheduler().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    world().scheduler().StopCoroutines(*this);
}

void Component::Invoke(std::string_view method, float delay) {
    // The negative rate marks a call that does not repeat.
    InvokeRepeating(method, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    const ComponentType* type = TypeRegistry::Global().Find(typeid(*this));
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    // The deferred call below passes an empty value, so methods that take an argument are refused
    // here.
    if (!info || info->argument != ArgKind::None) {
        Log::Error("Trying to Invoke method: " + typeName() + "." + std::string(method) +
                   " couldn't be called.");
        return;
    }
    // The Ref lets a call that comes due after the component is gone do nothing. info is a plain
    // pointer, so the registered method must outlive the pending call.
    Ref<Component> self(this);
    auto call = [self, info] {
        if (Component* c = self.get()) {
            info->call(*c, Value(), nullptr);
        }
    };
    world().scheduler().Invoke(*this, std::string(method), call, delay, rate);
}

void Component::CancelInvoke() {
    world().scheduler().CancelInvoke(*this);
}

void Component::CancelInvoke(std::string_view method) {
    // An empty name cancels nothing; cancelling everything takes the overload without arguments.
    if (!method.empty()) {
        world().scheduler().CancelInvoke(*this, method);
    }
}

bool Component::IsInvoking(std::string_view method) const {
    return world().scheduler().IsInvoking(*this, method);
}

std::string Component::typeName() const {
    if (const ComponentType* type = TypeRegistry::Global().Find(typeid(*this))) {
        return type->name;
    }
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free. It turns "N6engine5ThingE" into
    // "engine::Thing"; on failure the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(demangled.get()) : typeid(*this).name();
}

std::string Component::Describe() const {
    return owner_->Path() + "/" + typeName();
}

}  // namespace engine
