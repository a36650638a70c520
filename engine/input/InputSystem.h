#pragma once
// InputSystem: the world system that sets this frame's input state (see Input.h) first thing in
// every frame. Its sources, applied in this order: events held over from the last frame (the
// release of a click, a finger lifted in the frame it went down), the script's events for this
// frame, then whatever was queued on Queue() since the last frame.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"

namespace engine {

class InputSystem : public WorldSystem {
  public:
    // Finds the screen point at the centre of the widget at an object path, or explains why not.
    using ClickResolver =
        std::function<std::optional<glm::vec2>(std::string_view path, std::string& error)>;

    // `script`: events with frame numbers, as ParseInputScript gives them.
    explicit InputSystem(std::vector<InputEvent> script = {});

    void OnInput(World& world) override;

    // The frame the next OnInput applies (0 before the first).
    long long frame() const { return frame_; }

    static InputQueue& Queue();
    // The UI sets this; without one every click is an error line.
    static void SetClickResolver(ClickResolver resolver);

  private:
    void Apply(const InputEvent& event);

    std::vector<InputEvent> script_;
    std::size_t nextScripted_ = 0;
    std::vector<InputEvent> heldOver_;
    long long frame_ = 0;
};

// Adds the input system to a world (once; later calls return the one already there, keeping
// its script).
InputSystem& InstallInput(World& world, std::vector<InputEvent> script = {});

}  // namespace engine
