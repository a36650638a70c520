#pragma once
// GameObject: a named thing in the world with a tag, a layer (0..31), an active flag, a
// Transform and components. Created and destroyed only through the World.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject : public Object {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // 0..31; anything else is refused with an error line.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs OnEnable / OnDisable on the objects whose active-in-hierarchy state changes.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }
    // "Root/Child/This", for error lines.
    std::string Path() const;

    // Adds a component. On an active object outside a scene build, Awake and OnEnable run now.
    template <class T>
    T* AddComponent();
    // The first component of that type (or derived from it), nullptr when there is none.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or removed, so lookups can be kept until then.
    unsigned componentsVersion() const { return componentsVersion_; }

    bool isPendingDestroy() const { return pendingDestroy_; }
    // Ascending in the order objects were created (not a count: gaps come and go).
    std::size_t creationOrder() const { return slot_; }
    bool survivesLoads() const { return survivesLoads_; }

    // The first object active in the hierarchy with that exact name, in creation order (objects
    // that survive loads included), or nullptr. Searches the current world.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    // Used by the type registry's factories; prefer AddComponent<T>.
    Component* Attach(std::unique_ptr<Component> component, unsigned hookMask);

  private:
    friend class World;
    friend class SceneBuilder;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    std::size_t slot_ = 0;  // index in the world's creation-order list
    unsigned componentsVersion_ = 0;
    bool survivesLoads_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T*>(Attach(std::make_unique<T>(), Component::HookMaskOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            out.push_back(typed);
        }
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const Transform* child : transform_.children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) {
        return out;
    }
    for (T* own : GetComponents<T>()) {
        out.push_back(own);
    }
    for (const Transform* child : transform_.children()) {
        for (T* found : child->gameObject().GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(found);
        }
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
