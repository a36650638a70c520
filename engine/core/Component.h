#pragma once
// Component: behaviour attached to a game object, driven by the world's lifecycle calls.
//
// Order (see World.h for the frame): Awake then OnEnable when the object first becomes active in
// the hierarchy (object by object in scene order for a loaded scene); Start before the first
// Update; Update, LateUpdate and OnGUI every frame while the object is active and the component
// enabled; OnTriggerEnter/OnTriggerExit between frames; OnDisable when the object is hidden or
// the component disabled; OnDisable (when active) then OnDestroy at destruction, which happens at
// the end of the frame that asked for it.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;

namespace hooks {
enum : unsigned {
    kUpdate = 1u << 0,
    kLateUpdate = 1u << 1,
    kStart = 1u << 2,
    kGui = 1u << 3,
    kTriggers = 1u << 4,
    kAll = 0xffffu,
};
}  // namespace hooks

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    // Runs OnEnable / OnDisable when the change matters (object active in the hierarchy).
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Timed sequences and delayed calls; see Scheduler.h.
    void StartCoroutine(Coroutine routine);
    void StopAllCoroutines();
    // Calls the registered method of that name later (scaled time). An unknown name is logged.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // The registered type name ("PlayerMovment"), or the C++ name for unregistered types.
    std::string typeName() const;
    // "object/Type", for log lines.
    std::string Describe() const;

    // Lifecycle hooks. Public so the world can tell overrides apart at compile time.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}

    template <class T>
    static constexpr unsigned HookMaskOf();

    unsigned hookMask() const { return hooks_; }
    bool isPendingDestroy() const { return pendingDestroy_; }

  private:
    friend class World;
    friend class SceneBuilder;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    unsigned hooks_ = hooks::kAll;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool pendingDestroy_ = false;
    std::size_t slot_ = 0;  // index in the world's creation-order list
};

template <class T>
constexpr unsigned Component::HookMaskOf() {
    using Plain = void (Component::*)();
    using Trigger = void (Component::*)(GameObject&);
    unsigned mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), Plain>)
        mask |= hooks::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>)
        mask |= hooks::kLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Start), Plain>)
        mask |= hooks::kStart;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), Plain>)
        mask |= hooks::kGui;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), Trigger> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), Trigger>)
        mask |= hooks::kTriggers;
    return mask;
}

}  // namespace engine
