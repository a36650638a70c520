#pragma once
// InputSystem: the world system that sets this frame's input state (see Input.h) first thing in
// every frame. Its sources, applied in this order: events held over from the last frame (the
// release of a click, a finger lifted in the frame it went down), the script's events for this
// frame, then whatever was queued on Queue() since the last frame.
//
// Every event of every source passes through here, so this is where a cover over the whole
// game (a full-screen ad, a store's dialog) keeps the player's presses from the game beneath.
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
    // The screen point a click on the widget at `path` goes to, or nothing with the reason.
    static std::optional<glm::vec2> ClickPoint(std::string_view path, std::string& error);

    // Something drawn over the whole game that takes the player's presses itself. While
    // `shown()` is true the game gets no pointer press, no new finger and no key press; key
    // presses go to `keyPressed` instead. Moves, releases, lifts and key releases still reach
    // the game, so nothing it holds stays held. Wiring, not state: it survives
    // ProcessState::ResetAll; set an empty cover to remove it.
    struct Cover {
        std::function<bool()> shown;
        std::function<void(int key)> keyPressed;
    };
    static void SetCover(Cover cover);

  private:
    void Apply(const InputEvent& event);
    // True when the cover takes the event (and the game must not see it).
    bool Covered(const InputEvent& event);

    std::vector<InputEvent> script_;
    std::size_t nextScripted_ = 0;
    std::vector<InputEvent> heldOver_;
    std::vector<int> coveredFingers_;  // went down on the cover: the game never sees them
    long long frame_ = 0;
};

// Adds the input system to a world (once; later calls return the one already there, keeping
// its script).
InputSystem& InstallInput(World& world, std::vector<InputEvent> script = {});

}  // namespace engine
