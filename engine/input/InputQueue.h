#pragma once
// InputQueue: the programmatic input source for tests, the bot and the window's event pump.
// Everything queued is applied, in queue order, at the start of the next frame.
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputQueue {
  public:
    InputQueue& Press(float x, float y, int button = 0);
    InputQueue& Move(float x, float y);
    InputQueue& Release(float x, float y, int button = 0);
    InputQueue& Key(int code);  // down this frame, released at the next
    InputQueue& KeyDown(int code);
    InputQueue& KeyUp(int code);
    InputQueue& Touch(int fingerId, TouchPhase phase, float x, float y);
    InputQueue& Click(std::string path);  // see InputSystem::SetClickResolver
    InputQueue& Push(InputEvent event);

    // Hands over everything queued so far.
    std::vector<InputEvent> Take();
    bool empty() const { return events_.empty(); }

  private:
    std::vector<InputEvent> events_;
};

}  // namespace engine
