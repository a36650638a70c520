#pragma once
// World: owns every game object, runs the frame, and carries out destruction and scene loads.
//
// One frame, World::Step, headless and windowed alike:
//   1. input      systems read this frame's edges (pointer, touches, keys)
//   2. physics    fixed steps of scaled time (none while the time scale is 0), at most eight a
//                 frame: the backlog of a longer frame is dropped; trigger entries and exits
//                 are delivered after each step
//   3. Start      every enabled component of an active object that has not started, those
//                 added by a Start included (they also update in this frame)
//   4. Update     in creation order
//   5. scheduler  coroutines and delayed calls that are due
//   6. animate    systems advance animators, particles and the like
//   7. LateUpdate
//   8. render     OnGUI of every component, then systems draw (windowed) or record
//   9. flush      destroy what was scheduled, then carry out a requested scene load
// An exception escaping a hook, a button handler, a timed call or a callback is caught here,
// logged as an error naming the object, component and hook, and the frame goes on.
//
// The most recently constructed world is the current one, until it is destroyed (then none is,
// even if an older world still lives); static helpers such as GameObject::Find and
// SceneManager::LoadScene act on it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Value.h"

namespace engine {

class World;

// A service that takes part in the frame (physics, input, UI, audio, rendering...).
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    virtual void OnInput(World& /*world*/) {}
    virtual void OnFixedStep(World& /*world*/, float /*step*/) {}
    virtual void OnAnimate(World& /*world*/) {}
    virtual void OnRender(World& /*world*/) {}
    // Before the world tears its objects down (at destruction of the world).
    virtual void OnShutdown(World& /*world*/) {}
};

// One entry of the build list: the scene's name and how to produce its document.
struct SceneSource {
    std::string name;
    std::function<Value()> load;  // may throw SceneError
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;  // -1: not from the build list (a file loaded by path)
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // --- objects ---
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Scheduled: carried out at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    // First object active in the hierarchy with that name, in creation order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    // By path from a root ("Canvas/LosePanel/giveup"), inactive objects included.
    GameObject* FindByPath(std::string_view path) const;
    std::vector<GameObject*> roots() const;
    std::size_t objectCount() const { return objects_.size() - deadObjects_; }

    // --- frames ---
    void Step();                 // one frame of the configured frame time
    void Step(float frameTime);  // one frame of that many unscaled seconds
    void RunFrames(int count);
    float frameTime() const { return frameTime_; }
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    bool inFrame() const { return inFrame_; }

    // --- scenes ---
    void SetBuildList(std::vector<SceneSource> scenes);
    const std::vector<SceneSource>& buildList() const { return buildList_; }
    int BuildIndexOf(std::string_view name) const;
    // Requests; carried out at the end of the frame. The last request of a frame wins. A name
    // not in the build list or an index out of range is logged and changes nothing.
    void RequestLoad(std::string_view name);
    void RequestLoad(int buildIndex);
    // Loads now, outside a frame (start-up, tools, tests). Throws SceneError on a broken scene,
    // leaving the world as it was after tearing the old scene down, and std::logic_error when
    // called inside a frame (from a hook: RequestLoad is the way there).
    void LoadNow(int buildIndex);
    void LoadDocumentNow(const Value& document, std::string sourceName);
    const SceneInfo& activeScene() const { return active_; }

    // --- services ---
    Scheduler& scheduler() { return scheduler_; }
    template <class S>
    S& AddSystem(std::unique_ptr<S> system) {
        S& ref = *system;
        systems_.push_back({std::type_index(typeid(S)), std::move(system)});
        return ref;
    }
    template <class S>
    S* GetSystem() const {
        for (const auto& entry : systems_) {
            if (entry.type == std::type_index(typeid(S))) {
                return static_cast<S*>(entry.system.get());
            }
        }
        return nullptr;
    }

    // Ends the run after the current frame (Application::Quit).
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Runs `call` and logs an exception escaping it, naming `where` ("Hole/Type.Update").
    static void Guard(std::string_view where, const std::function<void()>& call);

    // --- used by GameObject and Component ---
    void OnComponentAttached(Component& component);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    // Scene building: while > 0, attached components wait for RunCreationHooks.
    void BeginBuild() { ++building_; }
    void EndBuild() { --building_; }
    void RunCreationHooks(GameObject& root);
    // Removes objects at once without hooks (a scene build that failed); call CompactIfIdle
    // after a batch of them (it packs the world's lists when enough of them are dead).
    void DiscardNow(GameObject& root);
    void CompactIfIdle();

  private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };

    void RunStarts();
    void RunUpdates(bool late);
    void ListByHooks(const Component& component);
    void RunGui();
    void Flush();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void TearDownScene(bool everything);
    void LoadIndexNow(int buildIndex);
    // Packs the lists once half of one is dead, so each destruction costs the same at any size.
    void CompactIfWorthIt();
    void Compact();
    void RefuseInsideAFrame(std::string_view call) const;
    void Wake(Component& component);
    void Retire(Component& component);
    void WakeTree(GameObject& object);
    void SleepTree(GameObject& object);
    // Calls the hook, logging what it throws. The hook is a template argument so the call is a
    // plain virtual call: a frame makes one for every updating component.
    template <void (Component::*Hook)()>
    static void CallHook(Component& c, const char* name);
    static void ReportHookError(const Component& c, const char* name);
    template <void (Component::*Hook)()>
    void RunUpdatePass(const std::vector<std::size_t>& slots, const char* name);

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once destroyed
    std::vector<Component*> components_;                // creation order; null once destroyed
    // Slots in components_ (creation order) of the components with each hook, and of those not
    // started yet, so a frame visits only them. A destroyed component's slots stay (they read
    // null) until the lists are packed, all at once, when half of them are dead.
    std::vector<std::size_t> updaters_;
    std::vector<std::size_t> lateUpdaters_;
    std::vector<std::size_t> guiComponents_;
    std::vector<std::size_t> unstarted_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<SystemEntry> systems_;
    Scheduler scheduler_;
    std::vector<SceneSource> buildList_;
    SceneInfo active_;
    std::optional<int> pendingLoad_;
    float frameTime_ = 1.0f / 60.0f;
    float physicsClock_ = 0.0f;
    int building_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    std::size_t deadObjects_ = 0;     // null entries of objects_
    std::size_t deadComponents_ = 0;  // null entries of components_
};

// Shorthands for game code, on the current world.
inline void Destroy(GameObject& object) {
    object.world().Destroy(object);
}
inline void Destroy(Component& component) {
    component.world().Destroy(component);
}
inline void DontDestroyOnLoad(GameObject& object) {
    object.world().DontDestroyOnLoad(object);
}

}  // namespace engine
