/*
 * Turns one pointer sample per frame into calls on the handlers of the object under the pointer.
 * Process drops inactive objects, raycasts once, and uses that result for hover, press and release
 * in this order before the selected object gets its update. Hover and Select store the new object
 * before they send events, so a handler that asks the system sees the new state.
 */
#include "engine/ui/UiSystem.h"

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Calls `event` on every enabled handler of the object, taken before the first call so a
// handler that adds or removes handlers does not disturb this event. A handler that throws is
// logged and the others still run.
template <class F>
void Send(GameObject* target, const char* event, F&& call) {
    // Tested again for each event, because a handler called earlier in the same frame may have
    // hidden or destroyed the target.
    if (!target || target->isPendingDestroy() || !target->activeInHierarchy()) {
        return;
    }
    std::vector<Ref<PointerHandler>> handlers;
    for (PointerHandler* h : target->GetComponents<PointerHandler>()) {
        handlers.emplace_back(h);
    }
    // The list holds Refs and each one is checked just before its call, since a handler may
    // disable or destroy one that comes after it.
    for (const Ref<PointerHandler>& ref : handlers) {
        PointerHandler* h = ref.get();
        if (h && h->isActiveAndEnabled() && !h->isPendingDestroy()) {
            World::Guard(h->Describe() + "." + event, [&] { call(*h); });
        }
    }
}

}  // namespace

void UiSystem::OnInput(World& world) {
    const glm::vec3 mouse = Input::mousePosition();
    Process(world, {glm::vec2(mouse.x, mouse.y), Input::GetMouseButtonDown(0),
                    Input::GetMouseButtonUp(0)});
}

UiSystem& InstallUi(World& world) {
    if (UiSystem* existing = world.GetSystem<UiSystem>()) {
        return *existing;
    }
    InstallInput(world);
    // Looks up World::Current() when a click is resolved instead of capturing `world`, so the
    // resolver keeps no reference to the world it was installed from.
    InputSystem::SetClickResolver([](std::string_view path, std::string& error) {
        return ClickPointOf(World::Current(), path, error);
    });
    return world.AddSystem(std::make_unique<UiSystem>());
}

void UiSystem::Process(World& world, const PointerSample& pointer) {
    // An object hidden or destroyed since the last frame is no longer hovered, pressed or
    // selected; shown again, it starts afresh.
    for (Ref<GameObject>* held : {&hovered_, &pressed_, &selected_}) {
        // The reference is dropped without an exit or deselect event; Send would skip an inactive
        // object anyway.
        if (*held && !(*held)->activeInHierarchy()) {
            held->reset();
        }
    }
    const PointerEvent e{pointer.position};
    Graphic* hit = RaycastGraphic(world, pointer.position);
    Ref<GameObject> target = hit ? PointerTargetOf(*hit) : nullptr;

    Hover(target.get(), pointer);
    if (pointer.pressed) {
        pressed_ = target;
        // A press over nothing has a null target, which clears the selection.
        Select(target.get());
        Send(pressed_.get(), "OnPointerDown", [&](PointerHandler& h) { h.OnPointerDown(e); });
    }
    if (pointer.released) {
        // pressed_ is emptied before the handlers run, so pressed() is already null inside
        // OnPointerUp. The copy still names the receiver: after a press on A and a release over B,
        // A gets OnPointerUp and neither gets a click.
        const Ref<GameObject> released = pressed_;
        pressed_.reset();
        Send(released.get(), "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(e); });
        // The object under the pointer now: a handler of this frame may have hidden it.
        if (released && released == target) {
            Send(released.get(), "OnPointerClick", [&](PointerHandler& h) { h.OnPointerClick(e); });
        }
    }
    // Sent every frame while something is selected, including the frame of the press that selected
    // it.
    Send(selected_.get(), "OnUpdateSelected", [](PointerHandler& h) { h.OnUpdateSelected(); });
}

void UiSystem::Hover(GameObject* target, const PointerSample& pointer) {
    if (hovered_ == Ref<GameObject>(target)) {
        return;
    }
    const PointerEvent e{pointer.position};
    const Ref<GameObject> left = hovered_;
    // Stored before the events go out; the old object hears its exit before the new one hears its
    // enter.
    hovered_ = target;
    Send(left.get(), "OnPointerExit", [&](PointerHandler& h) { h.OnPointerExit(e); });
    Send(target, "OnPointerEnter", [&](PointerHandler& h) { h.OnPointerEnter(e); });
}

void UiSystem::Select(GameObject* target) {
    if (selected_ == Ref<GameObject>(target)) {
        return;
    }
    const Ref<GameObject> previous = selected_;
    selected_ = target;
    Send(previous.get(), "OnDeselect", [](PointerHandler& h) { h.OnDeselect(); });
    Send(target, "OnSelect", [](PointerHandler& h) { h.OnSelect(); });
}

// Each check writes its own reason and returns, so the first failing one decides the message. On
// success `error` is left untouched.
std::optional<glm::vec2> ClickPointOf(const World& world, std::string_view path,
                                      std::string& error) {
    const GameObject* object = world.FindByPath(path);
    const std::string quoted = "'" + std::string(path) + "'";
    if (!object) {
        error = "no object at path " + quoted;
        return std::nullopt;
    }
    if (!object->activeInHierarchy()) {
        error = "the object at " + quoted + " is not active";
        return std::nullopt;
    }
    if (FoldedInUi(*object)) {
        error = "the object at " + quoted + " is scaled to 0 and not shown";
        return std::nullopt;
    }
    const std::optional<Rect> rect = ScreenRectOf(*object);
    if (!rect) {
        error = "the object at " + quoted + " has no UI rectangle";
        return std::nullopt;
    }
    return rect->center();
}

}  // namespace engine
