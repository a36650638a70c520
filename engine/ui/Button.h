#pragma once
// Button: a widget that calls its click listeners when it is clicked while interactable.
//
// onClick keeps the listeners of the scene file apart from those added at run time (see
// Event.h): RemoveAllListeners spares the scene's, a listener is removed by (method, target),
// and a click calls a snapshot taken when it starts. An exception from a listener is logged
// and ends that click; the frame goes on.
//
// The button never recolours its target graphic: the game owns that colour. The window draws
// the target graphic's colour multiplied by tint(), the colour of the button's current state.
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Button : public PointerHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Event<> onClick;
    bool interactable = true;
    // The graphic the button shows; Awake takes the graphic on its own object when none is set.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 0.5f};

    State state() const;
    Color tint() const;

    void Awake() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

  private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
