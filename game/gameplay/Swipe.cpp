/*
 * Reads mouse and touch into one drag state, measures the drag from its starting point and turns a
 * long enough one into a direction flag. Update goes through these stages in order, and Press and
 * Reset are the only ways a drag starts or stops.
 */
#include "game/gameplay/Swipe.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

void Swipe::Update() {
    tap = swipeLeft = swipeRight = swipeUp = swipeDown = false;

    if (engine::Input::GetMouseButtonDown(0)) {
        Press(engine::Input::mousePosition());
    } else if (engine::Input::GetMouseButtonUp(0)) {
        Reset();
    }

    // Handled after the mouse, so when both report the same press the touch position is the one
    // kept.
    const bool touching = engine::Input::touchCount() > 0;
    if (touching) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            Press(touch.position);
        } else if (touch.phase == engine::TouchPhase::Ended ||
                   touch.phase == engine::TouchPhase::Canceled) {
            Reset();
        }
    }

    // Rebuilt from zero each update, so after a release Recognise sees no length and sets no flag.
    swipeDelta = {0.0f, 0.0f};
    if (isDraging) {
        if (touching) {
            swipeDelta = engine::Input::GetTouch(0).position - startTouch;
        } else if (engine::Input::GetMouseButton(0)) {
            swipeDelta = glm::vec2(engine::Input::mousePosition()) - startTouch;
        }
    }
    Recognise();
}

void Swipe::Press(glm::vec2 at) {
    tap = true;
    isDraging = true;
    startTouch = at;
}

void Swipe::Reset() {
    startTouch = {0.0f, 0.0f};
    swipeDelta = {0.0f, 0.0f};
    isDraging = false;
}

// A drag of (-60, 20) is about 63 pixels long and wider than high, so it sets swipeLeft.
void Swipe::Recognise() {
    if (glm::length(swipeDelta) <= kSwipeDistance) {
        return;
    }
    const float x = swipeDelta.x;
    const float y = swipeDelta.y;
    if (std::fabs(x) > std::fabs(y)) {
        (x < 0.0f ? swipeLeft : swipeRight) = true;
    } else {
        (y < 0.0f ? swipeDown : swipeUp) = true;
    }
    // Ends the drag but leaves the direction flag up for readers.
    Reset();
}

void RegisterSwipe(engine::TypeRegistry& registry) {
    registry.Register<Swipe>("Swipe");
}
