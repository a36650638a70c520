#include "engine/input/InputSystem.h"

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

Sources& Shared() { return ProcessState::Get<Sources>(); }

}  // namespace

InputSystem::InputSystem(std::vector<InputEvent> script) : script_(std::move(script)) {}

InputQueue& InputSystem::Queue() {
    return Shared().queue;
}

void InputSystem::SetClickResolver(ClickResolver resolver) {
    Shared().resolver = std::move(resolver);
}

void InputSystem::OnInput(World&) {
    InputState::Current().BeginFrame();
    std::vector<InputEvent> due = std::exchange(heldOver_, {});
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
    if (event.kind != InputEvent::Kind::Click) {
        if (!InputState::Current().Apply(event)) {
            heldOver_.push_back(event);
        }
        return;
    }
    std::string error;
    std::optional<glm::vec2> point;
    if (const ClickResolver& resolve = Shared().resolver) {
        point = resolve(event.path, error);
    } else {
        error = "no UI is there to find widgets";
    }
    if (!point) {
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
    heldOver_.push_back(std::move(release));
}

InputSystem& InstallInput(World& world, std::vector<InputEvent> script) {
    if (InputSystem* existing = world.GetSystem<InputSystem>()) {
        return *existing;
    }
    return world.AddSystem(std::make_unique<InputSystem>(std::move(script)));
}

}  // namespace engine
