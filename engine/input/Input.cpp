/*
 * Answers questions about the frame's input by reading InputState::Current(), without changing it.
 * Button, key and touch queries tolerate bad arguments: an unknown button or key reads as false,
 * and a bad touch index gives a default Touch.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// The range test must come first, since indexing a std::array out of bounds is undefined; with
// three buttons, 0 to 2 reach the array.
bool ButtonFlag(const std::array<bool, InputState::kButtons>& flags, int button) {
    return button >= 0 && button < InputState::kButtons && flags[static_cast<std::size_t>(button)];
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return ButtonFlag(InputState::Current().down, button);
}

bool Input::GetMouseButton(int button) {
    return ButtonFlag(InputState::Current().held, button);
}

bool Input::GetMouseButtonUp(int button) {
    return ButtonFlag(InputState::Current().up, button);
}

glm::vec3 Input::mousePosition() {
    const glm::vec2 p = InputState::Current().pointer;
    return {p.x, p.y, 0.0f};
}

int Input::touchCount() {
    return static_cast<int>(InputState::Current().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = InputState::Current().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Input.GetTouch: index " + ToText(index) + " is out of range (" +
                   ToText(static_cast<int>(touches.size())) + " touches)");
        // The default fingerId of -1 lets a caller tell this from a real touch.
        return Touch{};
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetKeyDown(int keyCode) {
    return InputState::Current().keysDown.contains(keyCode);
}

bool Input::GetKey(int keyCode) {
    return InputState::Current().keysHeld.contains(keyCode);
}

}  // namespace engine
