/*
 * Keeps what is held and what changed this frame for buttons, keys and touches. BeginFrame must
 * run before a frame's events: it clears the edges, and Apply then sets new ones. The primary
 * finger also works button 0 through Press and Release, so touch input reads like a mouse. An
 * event that Apply answers with false has changed nothing and can be applied again after the next
 * BeginFrame.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

InputState& InputState::Current() {
    return ProcessState::Get<InputState>();
}

void InputState::BeginFrame() {
    down = {};
    up = {};
    keysDown.clear();
    for (int key : keysTapped) {
        keysHeld.erase(key);
    }
    keysTapped.clear();
    // Lifted touches must go before the loop below, which would otherwise turn them back into
    // Stationary ones.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
    }
}

void InputState::Press(int button, glm::vec2 position) {
    // The pointer moves even when the button is out of range.
    pointer = position;
    if (button < 0 || button >= kButtons) {
        return;
    }
    const auto i = static_cast<std::size_t>(button);
    // Pressing a held button again makes no second edge.
    if (!held[i]) {
        down[i] = true;
        held[i] = true;
    }
}

void InputState::Release(int button, glm::vec2 position) {
    pointer = position;
    if (button < 0 || button >= kButtons) {
        return;
    }
    const auto i = static_cast<std::size_t>(button);
    if (held[i]) {
        up[i] = true;
        held[i] = false;
    }
}

bool InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Click:
            Press(event.code, event.position);
            return true;
        case InputEvent::Kind::Move:
            pointer = event.position;
            return true;
        case InputEvent::Kind::Up:
            Release(event.code, event.position);
            return true;
        case InputEvent::Kind::Key:
            // A tap acts as KeyDown and is also noted for release in BeginFrame. If the key was
            // already held there is no new edge, but it is still lifted.
            keysTapped.insert(event.code);
            [[fallthrough]];
        case InputEvent::Kind::KeyDown:
            if (keysHeld.insert(event.code).second) {
                keysDown.insert(event.code);
            }
            return true;
        case InputEvent::Kind::KeyUp:
            // keysDown is left alone, so a key pressed and released within one frame still shows
            // its press.
            keysHeld.erase(event.code);
            return true;
        case InputEvent::Kind::Touch:
            return ApplyTouch(event);
    }
    return true;
}

bool InputState::ApplyTouch(const InputEvent& event) {
    const int finger = event.code;
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.fingerId == finger; });
    const bool lifting = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    if (event.phase == TouchPhase::Began) {
        if (it != touches.end() &&
            !(it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)) {
            // A repeated Began is dropped with a warning; returning true keeps it from being
            // retried.
            Log::Warning(event.origin + (event.origin.empty() ? "" : ": ") + "finger " +
                         std::to_string(finger) + " is already down");
            return true;
        }
        if (it != touches.end()) {
            return false;  // lifted this frame: it goes down again at the next
        }
        touches.push_back({finger, event.position, TouchPhase::Began});
        // A second finger never takes over while the first is down.
        if (primaryFinger < 0) {
            primaryFinger = finger;
            Press(0, event.position);
        }
        return true;
    }
    if (it == touches.end() || it->phase == TouchPhase::Ended ||
        it->phase == TouchPhase::Canceled) {
        Log::Warning(event.origin + (event.origin.empty() ? "" : ": ") + "finger " +
                     std::to_string(finger) + " is not down");
        return true;
    }
    if (lifting && it->phase == TouchPhase::Began) {
        return false;
    }
    it->position = event.position;
    // Within a frame Began outranks Moved, which outranks Stationary.
    if (lifting || (event.phase == TouchPhase::Moved && it->phase == TouchPhase::Stationary)) {
        it->phase = event.phase;
    }
    if (finger == primaryFinger) {
        if (lifting) {
            Release(0, event.position);
            // Fingers still down are not promoted; the next one to go down becomes primary.
            primaryFinger = -1;
        } else {
            pointer = event.position;
        }
    }
    return true;
}

}  // namespace engine
