#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer of '" + Path() + "' must be 0..31, not " + ToText(layer));
        return;
    }
    if (layer_ != layer) {
        layer_ = layer;
        transform_.NoteChange(ObjectWatch::kEdited);
    }
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool parentActive =
        !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    // The flag changes before the world is called, so activeInHierarchy() already gives the new
    // answer inside Activate or Deactivate.
    activeSelf_ = active;
    if (!parentActive) {
        return;  // the hierarchy state does not change
    }
    if (active) {
        world_->Activate(*this);
    } else {
        world_->Deactivate(*this);
    }
}

std::string GameObject::Path() const {
    std::string path = name_;
    // Each ancestor goes in front: This becomes Child/This, then Root/Child/This.
    for (const Transform* t = transform_.parent(); t; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, unsigned hookMask) {
    // Taken before the move below empties the pointer; it stays valid because components_ then
    // owns the same heap object.
    Component* c = component.get();
    c->owner_ = this;
    c->hooks_ = hookMask;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    world_->OnComponentAttached(*c);
    return c;
}

GameObject* GameObject::Find(std::string_view name) {
    World* world = World::CurrentOrNull();
    return world ? world->Find(name) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* world = World::CurrentOrNull();
    return world ? world->FindWithTag(tag) : nullptr;
}

}  // namespace engine
