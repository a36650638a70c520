/*
 * Carries components through Awake, OnEnable, Start, updates, OnDisable and OnDestroy, and runs
 * the frame that triggers them. Objects and components sit in vectors and are known by slot; the
 * per-hook lists store slot numbers, so a removal only nulls an entry, and Compact later renumbers
 * everything at once. Destroy merely marks and queues, and Flush does the removal after rendering,
 * then carries out a requested load. Because hooks can create, hide or destroy things while a loop
 * runs, the hook loops go by index and test the state again before calling. Component hooks go
 * through CallHook, which turns exceptions into log lines.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct CurrentWorld {
    World* world = nullptr;
};

// Returned by reference so that the constructor and destructor write the very pointer that Current
// reads.
World*& Newest() {
    return ProcessState::Lasting<CurrentWorld>().world;
}
// At most this many physics steps per frame, so a long frame cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// The newest world is the current one; destroying it leaves none current (never an older,
// possibly freed, world).
World::World() {
    Newest() = this;
}

World::~World() {
    // Systems hear of the shutdown while the objects still exist, and are freed only after the
    // teardown, so OnDisable and OnDestroy hooks can still find them through GetSystem.
    for (auto& entry : systems_) {
        entry.system->OnShutdown(*this);
    }
    // Scenes are torn down with their hooks before anything static goes away.
    TearDownScene(true);
    // Comes after the teardown because the hooks run there may have scheduled new work.
    scheduler_.Clear();
    systems_.clear();
    // A newer world may have taken the place already. With A built and then B, destroying A leaves
    // B current, while destroying B leaves none although A still lives.
    if (Newest() == this) {
        Newest() = nullptr;
    }
}

// Ends the process when there is no world, so callers need no null check; code that may run
// without one uses CurrentOrNull.
World& World::Current() {
    if (!Newest()) {
        Log::Error("No world exists; create an engine::World first");
        std::terminate();
    }
    return *Newest();
}

World* World::CurrentOrNull() {
    return Newest();
}

void World::Guard(std::string_view where, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + std::string(where) + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + std::string(where) + ": unknown exception");
    }
}

template <void (Component::*Hook)()>
void World::CallHook(Component& c, const char* name) {
    try {
        (c.*Hook)();
    } catch (...) {
        // Must be called from inside this handler, since ReportHookError rethrows the exception in
        // flight to learn its type.
        ReportHookError(c, name);
    }
}

void World::ReportHookError(const Component& c, const char* name) {
    try {
        // Rethrows what CallHook is handling. With no exception being handled, this statement
        // would terminate the program.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Exception in " + c.Describe() + "." + name + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + c.Describe() + "." + name + ": unknown exception");
    }
}

// --- objects ---

GameObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    // The slot is the object's index in objects_, which DiscardNow uses to free it without a
    // search. The object itself is on the heap, so the returned reference survives growth of the
    // vector.
    object.slot_ = objects_.size() - 1;
    if (parent) {
        object.transform().SetParent(parent, false);
    }
    return object;
}

void World::ListByHooks(const Component& c) {
    if (c.hooks_ & hooks::kUpdate) {
        updaters_.push_back(c.slot_);
    }
    if (c.hooks_ & hooks::kLateUpdate) {
        lateUpdaters_.push_back(c.slot_);
    }
    if (c.hooks_ & hooks::kGui) {
        guiComponents_.push_back(c.slot_);
    }
    // Compact also lists components through here, and those may have started long ago; they must
    // not return to the waiting list.
    if (!c.started_) {
        unstarted_.push_back(c.slot_);
    }
}

// --- the lifecycle transitions: each is written here once ---

// Awake once in a component's life, then OnEnable if it may run. The state is checked again
// after Awake because Awake may hide the object or destroy the component. A component destroyed
// before it wakes (its object destroyed by an earlier Awake) gets no hook at all.
void World::Wake(Component& c) {
    if (c.pendingDestroy_) {
        return;
    }
    if (!c.awoken_) {
        // Set before the call, so a Wake that re-enters from Awake does not run Awake again, and
        // an Awake that throws is not retried.
        c.awoken_ = true;
        CallHook<&Component::Awake>(c, "Awake");
    }
    // The live_ test keeps OnEnable from running twice when Awake itself already caused the
    // component to be enabled.
    if (c.enabled_ && !c.live_ && !c.pendingDestroy_ && c.gameObject().activeInHierarchy()) {
        c.live_ = true;
        CallHook<&Component::OnEnable>(c, "OnEnable");
    }
}

// OnDisable of a running component. Disabling the component alone keeps its coroutines;
// hiding its object stops them (SleepTree).
void World::DisableComponent(Component& c) {
    if (c.live_) {
        // Cleared before the hook runs, so a component put to sleep by SleepTree and then retired
        // gets OnDisable once.
        c.live_ = false;
        CallHook<&Component::OnDisable>(c, "OnDisable");
    }
}

// The end of a component's life: nothing of it stays scheduled, OnDisable if it ran, and
// OnDestroy if it ever woke.
void World::Retire(Component& c) {
    scheduler_.StopCoroutines(c);
    scheduler_.CancelInvoke(c);
    DisableComponent(c);
    if (c.awoken_) {
        // Clearing the flag first means a second Retire finds nothing left to do and does not
        // repeat OnDestroy.
        c.awoken_ = false;
        CallHook<&Component::OnDestroy>(c, "OnDestroy");
    }
}

void World::OnComponentAttached(Component& component) {
    components_.push_back(&component);
    component.slot_ = components_.size() - 1;
    // Listed even during a build. RunStarts and the update passes skip the component until Wake
    // has made it live.
    ListByHooks(component);
    if (building_ == 0 && component.gameObject().activeInHierarchy()) {
        Wake(component);
    }
}

// The loop goes by index because an Awake or OnEnable may add a component and reallocate
// components_. One added this way is visited too, and Wake does nothing for it if it is already
// live.
void World::WakeTree(GameObject& object) {
    // Pre-order: the object's components, then its children, re-checking the state before every
    // hook because a hook may deactivate or destroy what comes next.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy()) {
            return;
        }
        Wake(*object.components_[i]);
    }
    // A copy, since hooks may add or reparent children while the loop runs.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        if (child->gameObject().activeSelf_ && object.activeInHierarchy()) {
            WakeTree(child->gameObject());
        }
    }
}

void World::SleepTree(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        scheduler_.StopCoroutines(c);
        DisableComponent(c);
    }
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        // A child that is itself inactive was already asleep with its subtree, so it is passed
        // over.
        if (child->gameObject().activeSelf_) {
            SleepTree(child->gameObject());
        }
    }
}

void World::Activate(GameObject& object) {
    if (building_ == 0) {
        WakeTree(object);
    }
}

// Needs no building_ test: components not yet woken are not live, so DisableComponent calls
// nothing on them.
void World::Deactivate(GameObject& object) {
    SleepTree(object);
}

// Returning early loses nothing for a hidden object or during a build: the later WakeTree wakes
// every enabled component it reaches.
void World::EnableComponent(Component& c) {
    if (building_ > 0 || !c.gameObject().activeInHierarchy() || c.pendingDestroy_) {
        return;
    }
    Wake(c);
}

// Goes to WakeTree directly rather than through Activate, so it works even while building_ is
// above zero.
void World::RunCreationHooks(GameObject& root) {
    if (root.activeInHierarchy()) {
        WakeTree(root);
    }
}

// The marks take effect at once: Find, Wake and the update passes skip the subtree for the rest of
// the frame, though its memory stays until Flush. Children are queued before their parent.
// Destroying A with child B queues B, then A; Flush passes over B because its parent is doomed,
// and A takes both.
void World::Destroy(GameObject& object) {
    if (object.pendingDestroy_) {
        return;
    }
    object.pendingDestroy_ = true;
    for (auto& c : object.components_) {
        c->pendingDestroy_ = true;
    }
    for (Transform* child : object.transform().children()) {
        Destroy(child->gameObject());
    }
    destroyObjects_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.pendingDestroy_) {
        return;
    }
    component.pendingDestroy_ = true;
    destroyComponents_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    // The flag goes on the root because TearDownScene looks only at roots; calling this on a child
    // therefore keeps its whole tree.
    while (root->transform().parent()) {
        root = &root->transform().parent()->gameObject();
    }
    root->survivesLoads_ = true;
}

GameObject* World::Find(std::string_view name) const {
    // Destroyed objects leave null entries until the next Compact, hence the test of o itself.
    for (const auto& o : objects_) {
        if (o && o->name_ == name && !o->pendingDestroy_ && o->activeInHierarchy()) {
            return o.get();
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o && o->tag_ == tag && !o->pendingDestroy_ && o->activeInHierarchy()) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o && !o->transform().parent()) {
            out.push_back(o.get());
        }
    }
    return out;
}

GameObject* World::FindByPath(std::string_view path) const {
    // The engine:: prefix is needed because this member hides the free function of the same name.
    return engine::FindByPath(roots(), path);
}

// --- frames ---

void World::Step() {
    Step(frameTime_);
}

void World::RunFrames(int count) {
    // A quit requested before the call runs no frame at all; one requested during a frame lets
    // that frame finish.
    for (int i = 0; i < count && !quitRequested_; ++i) {
        Step();
    }
}

void World::Step(float frameTime) {
    inFrame_ = true;
    Time::AdvanceFrame(frameTime);
    for (auto& entry : systems_) {
        Guard("input", [&] { entry.system->OnInput(*this); });
    }
    if (Time::timeScale() > 0.0f) {
        // Time left over from earlier frames counts too. With a step of 0.02 s and a delta of 0.05
        // s, two steps run and about 0.01 s is carried into the next frame.
        physicsClock_ += Time::deltaTime();
        const float step = Time::fixedDeltaTime();
        int steps = 0;
        while (physicsClock_ >= step && steps < kMaxFixedStepsPerFrame) {
            for (auto& entry : systems_) {
                Guard("physics", [&] { entry.system->OnFixedStep(*this, step); });
            }
            physicsClock_ -= step;
            ++steps;
        }
        // What a capped frame could not step is dropped: carried over, it would cap the next
        // frames too, and the game would fall further behind with each.
        if (physicsClock_ >= step) {
            // For example, a delta of 0.5 s with a step of 0.02 s runs eight steps, 0.16 s, and
            // drops the other 0.34 s.
            physicsClock_ = 0.0f;
        }
    }
    RunStarts();
    RunUpdates(false);
    scheduler_.Run();
    for (auto& entry : systems_) {
        Guard("animation", [&] { entry.system->OnAnimate(*this); });
    }
    RunUpdates(true);
    RunGui();
    for (auto& entry : systems_) {
        Guard("render", [&] { entry.system->OnRender(*this); });
    }
    // Runs with inFrame_ still set, so a destruction hook that calls LoadNow is refused, while its
    // RequestLoad is honoured by this same Flush.
    Flush();
    inFrame_ = false;
}

void World::RunStarts() {
    // Components added by a Start are started in the same pass, as they come.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = components_[unstarted_[i]];
        // A component that is not live stays in the list and gets its Start in a later frame, once
        // it is enabled and its object is active.
        if (!c || c->started_ || !c->live_ || c->pendingDestroy_) {
            continue;
        }
        // Set even when there is no Start hook, because the update passes require it, and set
        // before the call so that a Start that throws is not repeated.
        c->started_ = true;
        if (c->hooks_ & hooks::kStart) {
            CallHook<&Component::Start>(*c, "Start");
        }
    }
    std::erase_if(unstarted_, [&](std::size_t slot) {
        const Component* c = components_[slot];
        return !c || c->started_;
    });
}

void World::RunUpdates(bool late) {
    if (late) {
        RunUpdatePass<&Component::LateUpdate>(lateUpdaters_, "LateUpdate");
    } else {
        RunUpdatePass<&Component::Update>(updaters_, "Update");
    }
}

template <void (Component::*Hook)()>
void World::RunUpdatePass(const std::vector<std::size_t>& slots, const char* name) {
    // Components added during the pass wait for the next frame.
    const std::size_t count = slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The slot is looked up afresh for each call, as an earlier hook in the pass may have
        // grown components_.
        Component* c = components_[slots[i]];
        if (c && c->started_ && c->live_ && !c->pendingDestroy_) {
            CallHook<Hook>(*c, name);
        }
    }
}

void World::RunGui() {
    const std::size_t count = guiComponents_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[guiComponents_[i]];
        // Unlike the update passes, this does not ask for started_: a component created in Update
        // can receive OnGUI in this frame, before its Start in the next.
        if (c && c->live_ && !c->pendingDestroy_) {
            CallHook<&Component::OnGUI>(*c, "OnGUI");
        }
    }
}

// --- destruction and scene loads ---

void World::DestroyNow(Component& c) {
    Retire(c);
    // The entry is nulled while c is still alive; the erase below frees it, after which c must not
    // be touched.
    components_[c.slot_] = nullptr;
    ++deadComponents_;
    GameObject& owner = c.gameObject();
    ++owner.componentsVersion_;
    std::erase_if(owner.components_,
                  [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::DestroyNow(GameObject& object) {
    // Deactivation hooks for the whole subtree first, then destruction hooks, then removal.
    if (object.activeInHierarchy()) {
        SleepTree(object);
    }
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        const auto& children = o->transform().children();
        // Pushed in reverse so that they pop in order. For A with children B and C, where B has
        // child D, the hooks run on A, B, D, C.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Retire(*o->components_[i]);
        }
    }
    DiscardNow(object);
}

void World::DiscardNow(GameObject& root) {
    // Done first, so that a surviving parent keeps no pointer to a freed child.
    root.transform().DetachFromParent();
    std::vector<GameObject*> stack{&root};
    std::vector<GameObject*> doomed;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        doomed.push_back(o);
        for (Transform* child : o->transform().children()) {
            stack.push_back(&child->gameObject());
        }
    }
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) {
            components_[c->slot_] = nullptr;
            ++deadComponents_;
        }
        // Links are cut across the whole subtree before the loop below frees anything, so no
        // transform is left pointing at a freed relative.
        o->transform().children_.clear();
        o->transform().parent_ = nullptr;
    }
    for (GameObject* o : doomed) {
        objects_[o->slot_].reset();
        ++deadObjects_;
    }
}

void World::CompactIfIdle() {
    if (!inFrame_) {
        CompactIfWorthIt();
    }
}

void World::CompactIfWorthIt() {
    // Strictly more than half: with 10 entries, 5 dead ones are left alone and 6 trigger the
    // packing. Empty lists never do.
    if (deadComponents_ * 2 > components_.size() || deadObjects_ * 2 > objects_.size()) {
        Compact();
    }
}

// Changes every slot, so it must not run while a pass is walking the lists; within a frame only
// the end of Flush reaches it. The nulls go first, as the loop dereferences each entry, and
// erasing keeps the survivors in creation order.
void World::Compact() {
    std::erase(components_, nullptr);
    updaters_.clear();
    lateUpdaters_.clear();
    guiComponents_.clear();
    unstarted_.clear();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->slot_ = i;
        ListByHooks(*components_[i]);
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p; });
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        objects_[i]->slot_ = i;
    }
    deadObjects_ = 0;
    deadComponents_ = 0;
}

void World::Flush() {
    // Destruction hooks may schedule more destruction: drain until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queue is moved out so that hooks can append to a fresh one while this batch is
        // walked; the outer loop then picks up what they added.
        std::vector<Ref<Component>> components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const Ref<Component>& ref : components) {
            // A component whose object is doomed as well is left to that object's own destruction,
            // which retires it with the rest of the subtree.
            if (Component* c = ref.get(); c && !c->gameObject().pendingDestroy_) {
                DestroyNow(*c);
            }
        }
        std::vector<Ref<GameObject>> objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const Ref<GameObject>& ref : objects) {
            GameObject* o = ref.get();
            // Children go with their parent; only roots of doomed subtrees are taken here.
            if (o && !(o->transform().parent() &&
                       o->transform().parent()->gameObject().pendingDestroy_)) {
                DestroyNow(*o);
            }
        }
    }
    if (pendingLoad_) {
        const int index = *pendingLoad_;
        // Cleared before loading, so a request made by a hook during the load is kept for the next
        // Flush instead of being wiped.
        pendingLoad_.reset();
        try {
            LoadIndexNow(index);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
    CompactIfWorthIt();
}

void World::TearDownScene(bool everything) {
    // Deactivation hooks of the whole scene, then destruction hooks, then removal, so no scene
    // code runs against a half-destroyed scene.
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots()) {
        if (everything || !root->survivesLoads_) {
            doomed.push_back(root);
        }
    }
    // Held as Ref and fetched anew in both loops, since a hook of one root may affect another.
    std::vector<Ref<GameObject>> refs(doomed.begin(), doomed.end());
    for (const Ref<GameObject>& ref : refs) {
        if (GameObject* o = ref.get(); o && o->activeInHierarchy()) {
            SleepTree(*o);
        }
    }
    for (const Ref<GameObject>& ref : refs) {
        if (GameObject* o = ref.get()) {
            // A hook that calls Destroy on this root now returns at once instead of queueing it
            // again.
            o->pendingDestroy_ = true;
            DestroyNow(*o);
        }
    }
    destroyObjects_.clear();
    destroyComponents_.clear();
    // Does nothing inside a frame, where Flush packs the lists after the load.
    CompactIfIdle();
}

void World::SetBuildList(std::vector<SceneSource> scenes) {
    buildList_ = std::move(scenes);
}

int World::BuildIndexOf(std::string_view name) const {
    // When two scenes share a name, the first in the list wins.
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void World::RequestLoad(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not in the build list");
        return;
    }
    // Made outside a frame, the request waits for the Flush of the next Step.
    pendingLoad_ = index;
}

void World::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("Cannot load scene with build index " + ToText(buildIndex) +
                   ": the build list has " + ToText(static_cast<int>(buildList_.size())) +
                   " scenes");
        return;
    }
    pendingLoad_ = buildIndex;
}

void World::RefuseInsideAFrame(std::string_view call) const {
    if (inFrame_) {
        // Tearing the scene down under the hook that asked would leave the frame running over
        // freed objects.
        throw std::logic_error("World::" + std::string(call) +
                               " was called inside a frame; use RequestLoad, which loads the "
                               "scene when the frame ends");
    }
}

void World::LoadNow(int buildIndex) {
    RefuseInsideAFrame("LoadNow");
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        throw SceneError("no scene at build index " + ToText(buildIndex));
    }
    LoadIndexNow(buildIndex);
}

void World::LoadIndexNow(int buildIndex) {
    const SceneSource& source = buildList_[static_cast<std::size_t>(buildIndex)];
    // Produced before the teardown, so a source that throws leaves the running scene untouched.
    Value document = source.load();
    TearDownScene(false);
    // Set before Build, so code that runs during the build already sees the new scene in
    // activeScene.
    active_ = {source.name, buildIndex};
    SceneBuilder(*this).Build(document, source.name);
}

void World::LoadDocumentNow(const Value& document, std::string sourceName) {
    RefuseInsideAFrame("LoadDocumentNow");
    // The old scene goes before the build starts, so a document that fails to build does not bring
    // it back.
    TearDownScene(false);
    active_ = {sourceName, -1};
    SceneBuilder(*this).Build(document, sourceName);
}

}  // namespace engine
