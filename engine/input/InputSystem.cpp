/*
 * Once a frame, collects the events that are due and applies them to the process-wide InputState.
 * Events held over from the last frame go first, then scripted ones, then the shared queue. Each
 * passes Covered, where a shown cover swallows presses, before it reaches the state. A click is
 * resolved to a screen point and split into a press now and a release held over to the next frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

struct Sources {
    InputQueue queue;
    InputSystem::ClickResolver resolver;
};

Sources& Shared() {
    return ProcessState::Get<Sources>();
}

// Set once by the SDK's wiring, like a focus listener it belongs to its setter and outlives a
// process-state reset.
struct InputCover {
    InputSystem::Cover cover;
};

InputSystem::Cover& TheCover() {
    return ProcessState::Lasting<InputCover>().cover;
}

// Only the start of an interaction counts. Moves and releases are not presses, so a button held
// before the cover appeared can still be let go.
bool IsPress(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Click:
        case InputEvent::Kind::Key:
        case InputEvent::Kind::KeyDown:
            return true;
        case InputEvent::Kind::Touch:
            return event.phase == TouchPhase::Began;
        default:
            return false;
    }
}

}  // namespace

InputSystem::InputSystem(std::vector<InputEvent> script) : script_(std::move(script)) {}

InputQueue& InputSystem::Queue() {
    return Shared().queue;
}

void InputSystem::SetClickResolver(ClickResolver resolver) {
    Shared().resolver = std::move(resolver);
}

void InputSystem::SetCover(Cover cover) {
    TheCover() = std::move(cover);
}

std::optional<glm::vec2> InputSystem::ClickPoint(std::string_view path, std::string& error) {
    if (const ClickResolver& resolve = Shared().resolver) {
        return resolve(path, error);
    }
    // Reached when no resolver is set, or an empty one was passed to SetClickResolver.
    error = "no UI is there to find widgets";
    return std::nullopt;
}

// True when the cover takes the event. Touches already owned by the cover are tested before its
// visibility, so their later phases stay hidden from the game even if the cover closes meanwhile.
bool InputSystem::Covered(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Touch) {
        // A finger that went down on the cover stays the cover's until it lifts.
        const auto it = std::ranges::find(coveredFingers_, event.code);
        if (it != coveredFingers_.end()) {
            if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
                coveredFingers_.erase(it);
            }
            return true;
        }
    }
    const Cover& cover = TheCover();
    if (!IsPress(event) || !cover.shown || !cover.shown()) {
        return false;
    }
    if (event.kind == InputEvent::Kind::Touch) {
        coveredFingers_.push_back(event.code);
    }
    if ((event.kind == InputEvent::Kind::Key || event.kind == InputEvent::Kind::KeyDown) &&
        cover.keyPressed) {
        const int key = event.code;
        World::Guard("input cover", [&] { cover.keyPressed(key); });
    }
    return true;
}

void InputSystem::OnInput(World&) {
    InputState::Current().BeginFrame();
    // Emptied before the loop, because Apply adds to heldOver_ and those events must wait for the
    // next frame.
    std::vector<InputEvent> due = std::exchange(heldOver_, {});
    // Relies on the script being in frame order: the scan stops at the first event still in the
    // future.
    while (nextScripted_ < script_.size() && script_[nextScripted_].frame <= frame_) {
        due.push_back(script_[nextScripted_++]);
    }
    for (InputEvent& event : Queue().Take()) {
        due.push_back(std::move(event));
    }
    for (const InputEvent& event : due) {
        Apply(event);
    }
    ++frame_;
}

void InputSystem::Apply(const InputEvent& event) {
    if (Covered(event)) {
        return;
    }
    if (event.kind != InputEvent::Kind::Click) {
        if (!InputState::Current().Apply(event)) {
            // Refused events are retried first thing next frame, ahead of newer ones.
            heldOver_.push_back(event);
        }
        return;
    }
    std::string error;
    const std::optional<glm::vec2> point = ClickPoint(event.path, error);
    if (!point) {
        // An unresolved click is logged and dropped, with no release queued.
        Log::Error((event.origin.empty() ? std::string("input") : event.origin) +
                   ": cannot click '" + event.path +
                   "': " + (error.empty() ? "no such widget" : error));
        return;
    }
    InputEvent press = event;
    press.position = *point;
    press.code = 0;
    InputState::Current().Apply(press);
    InputEvent release = press;
    release.kind = InputEvent::Kind::Up;
    // For a click at frame 20, the release comes at frame 21 at the same point, even if the widget
    // has moved.
    heldOver_.push_back(std::move(release));
}

// If the world already has an input system, that one is returned unchanged and the given script is
// discarded.
InputSystem& InstallInput(World& world, std::vector<InputEvent> script) {
    if (InputSystem* existing = world.GetSystem<InputSystem>()) {
        return *existing;
    }
    return world.AddSystem(std::make_unique<InputSystem>(std::move(script)));
}

}  // namespace engine
