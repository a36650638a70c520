/*
 * Collects input events in call order until Take hands them over. The named calls build an
 * InputEvent and pass it to Push, which returns the queue so that calls can be chained. Nothing is
 * checked or applied here.
 */
#include "engine/input/InputQueue.h"

#include <utility>

namespace engine {
namespace {

// Leaves frame at 0 and origin empty; InputState drops the origin prefix from its warnings when it
// is empty.
InputEvent Make(InputEvent::Kind kind, glm::vec2 position = {}, int code = 0) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    event.code = code;
    return event;
}

}  // namespace

InputQueue& InputQueue::Press(float x, float y, int button) {
    return Push(Make(InputEvent::Kind::Down, {x, y}, button));
}

InputQueue& InputQueue::Move(float x, float y) {
    return Push(Make(InputEvent::Kind::Move, {x, y}));
}

InputQueue& InputQueue::Release(float x, float y, int button) {
    return Push(Make(InputEvent::Kind::Up, {x, y}, button));
}

InputQueue& InputQueue::Key(int code) {
    return Push(Make(InputEvent::Kind::Key, {}, code));
}

InputQueue& InputQueue::KeyDown(int code) {
    return Push(Make(InputEvent::Kind::KeyDown, {}, code));
}

InputQueue& InputQueue::KeyUp(int code) {
    return Push(Make(InputEvent::Kind::KeyUp, {}, code));
}

InputQueue& InputQueue::Touch(int fingerId, TouchPhase phase, float x, float y) {
    InputEvent event = Make(InputEvent::Kind::Touch, {x, y}, fingerId);
    event.phase = phase;
    return Push(std::move(event));
}

InputQueue& InputQueue::Click(std::string path) {
    // The code stays 0, so the click is applied as a press of the primary button.
    InputEvent event = Make(InputEvent::Kind::Click);
    event.path = std::move(path);
    return Push(std::move(event));
}

InputQueue& InputQueue::Push(InputEvent event) {
    events_.push_back(std::move(event));
    return *this;
}

std::vector<InputEvent> InputQueue::Take() {
    // Moves the events out and leaves an empty queue, so no event is handed over twice.
    return std::exchange(events_, {});
}

}  // namespace engine
