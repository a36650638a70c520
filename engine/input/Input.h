#pragma once
// Input: this frame's pointer, touches and keys, as the input system applied them at the start
// of the frame. Edges (went down / went up this frame) are not consumed: every reader in the
// frame sees them.
//
// Screen points are pixels with the origin at the bottom left and y up. The primary pointer is
// the mouse, or on a touch screen the first finger down.
#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    static constexpr int kBackKey = 27;  // the phone's back key; Escape on a desktop
    // F1 to F12 are 1001 to 1012: keys of the window's own overlays; no phone has them, and the
    // game reads none.
    static constexpr int FunctionKey(int number) { return 1000 + number; }

    // Button 0 is the primary pointer. A press and a release may both happen in one frame: then
    // Down and Up are both true and the button is no longer held.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec3 mousePosition();  // z is 0

    static int touchCount();
    // Touches in the order the fingers went down; an index out of range logs an error and gives a
    // touch with fingerId -1.
    static Touch GetTouch(int index);

    static bool GetKeyDown(int keyCode);
    static bool GetKey(int keyCode);
};

}  // namespace engine
