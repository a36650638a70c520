#pragma once
// PointerHandler: a component that receives the pointer events of its object.
//
// The UI system sends each event to the nearest object, at or above the graphic under the
// pointer, that carries an enabled handler, and there to every enabled handler of that object.
// A graphic with no handler above it still blocks what lies below. Per frame, in this order:
// exit (the old object) and enter (the new one) when the object under the pointer changes; on
// a press: deselect and select when the pressed object differs from the selected one, then
// down; on a release: up to the pressed object, then click when the pointer is still over it;
// finally update-selected to the selected object.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

struct PointerEvent {
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
};

class PointerHandler : public Component {
  public:
    virtual void OnPointerEnter(const PointerEvent& /*e*/) {}
    virtual void OnPointerExit(const PointerEvent& /*e*/) {}
    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnUpdateSelected() {}
};

}  // namespace engine
