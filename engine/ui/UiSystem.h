#pragma once
// UiSystem: turns the primary pointer into the UI's pointer events, in the input phase of each
// frame (after the input system has read the frame's edges). See PointerHandler.h for the
// events and their order. The UI does not consume the pointer: game code that reads it still
// sees a press that clicked a button.
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// The primary pointer in one frame: where it is and its button's edges.
struct PointerSample {
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
    bool pressed = false;      // went down this frame
    bool released = false;     // went up this frame (after the press when both happen)
};

class UiSystem : public WorldSystem {
  public:
    void OnInput(World& world) override;
    // Applies one frame of the pointer; OnInput calls it with what the input system read.
    void Process(World& world, const PointerSample& pointer);

    GameObject* hovered() const { return hovered_.get(); }
    GameObject* pressed() const { return pressed_.get(); }
    GameObject* selected() const { return selected_.get(); }

  private:
    void Hover(GameObject* target, const PointerSample& pointer);
    void Select(GameObject* target);

    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    Ref<GameObject> selected_;
};

// Adds the UI system to a world after its input system (installed first when missing), and
// lets input scripts click widgets by path. Once per world; later calls return the one there.
UiSystem& InstallUi(World& world);

// The screen point a scripted click on the widget at `path` ("Canvas/LosePanel/giveup") goes
// to: the centre of its screen rectangle. Nothing, with the reason in `error`, when there is no
// object there, it is not active in the hierarchy, a scale of 0 hides it, or it has no UI
// rectangle.
std::optional<glm::vec2> ClickPointOf(const World& world, std::string_view path,
                                      std::string& error);

}  // namespace engine
