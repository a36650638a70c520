#pragma once
// The process-wide input state behind Input's static readers; only the input system writes it.
#include <array>
#include <set>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

struct InputState {
    static constexpr int kButtons = 3;

    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> down{};
    std::array<bool, kButtons> up{};
    glm::vec2 pointer{0.0f};
    std::vector<Touch> touches;  // in the order the fingers went down
    int primaryFinger = -1;      // the finger that drives the pointer, or -1
    std::set<int> keysHeld;
    std::set<int> keysDown;
    std::set<int> keysTapped;  // released at the next frame

    static InputState& Current();

    // Clears last frame's edges, lifts tapped keys and retires ended touches.
    void BeginFrame();
    // False when the event must wait for the next frame: a finger that went down this frame is
    // lifted no earlier than the next, so every reader sees it begin.
    bool Apply(const InputEvent& event);

  private:
    void Press(int button, glm::vec2 position);
    void Release(int button, glm::vec2 position);
    bool ApplyTouch(const InputEvent& event);
};

}  // namespace engine
