/*
 * Pointer callbacks only record hovering and pressing in two flags; state() works out the current
 * state from those flags and interactable on each call, and tint() maps it to a colour. A change
 * to interactable therefore shows at once, without any event.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Button::State Button::state() const {
    // The order sets the priority: a button that is both hovered and pressed reports Pressed, and
    // a non-interactable one reports Disabled whatever the flags hold.
    if (!interactable) {
        return State::Disabled;
    }
    if (pressed_) {
        return State::Pressed;
    }
    return hovered_ ? State::Highlighted : State::Normal;
}

Color Button::tint() const {
    switch (state()) {
        case State::Highlighted:
            return highlightedColor;
        case State::Pressed:
            return pressedColor;
        case State::Disabled:
            return disabledColor;
        case State::Normal:
            break;
    }
    return normalColor;
}

void Button::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

// A hidden button forgets the pointer, so it does not come back highlighted or pressed.
void Button::OnDisable() {
    hovered_ = false;
    pressed_ = false;
}

void Button::OnPointerEnter(const PointerEvent&) {
    hovered_ = true;
}
void Button::OnPointerExit(const PointerEvent&) {
    hovered_ = false;
}
void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = interactable;
}
void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    // Checked again here because interactable may have changed since the press.
    if (!interactable || !isActiveAndEnabled()) {
        return;
    }
    World::Guard(Describe() + ".onClick", [this] { onClick.Invoke(); });
}

}  // namespace engine
