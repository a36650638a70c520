#pragma once
// InputEvent: one thing the player did, as a script line or a programmatic call describes it.
#include <string>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

struct InputEvent {
    enum class Kind {
        Down,     // pointer button `code` pressed at `position`
        Move,     // pointer moved to `position`
        Up,       // pointer button `code` released at `position`
        Key,      // key `code` tapped: down this frame, released at the next
        KeyDown,  // key `code` pressed (held until KeyUp)
        KeyUp,
        Touch,  // finger `code` in `phase` at `position`
        Click,  // press on the UI widget at object path `path`, release at the next frame
    };

    Kind kind = Kind::Move;
    long long frame = 0;  // scripts: the frame it happens in, counting the first World::Step as 0
    glm::vec2 position{0.0f};
    int code = 0;
    TouchPhase phase = TouchPhase::Began;
    std::string path;
    std::string origin;  // "input.txt:12" for script lines, for error lines
};

}  // namespace engine
