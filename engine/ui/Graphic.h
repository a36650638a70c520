#pragma once
// Graphic: the base of every widget that draws something (Text, Image, RawImage).
//
// A graphic is drawn, and can catch the pointer, while it is enabled, its object is active in
// the hierarchy, the object carries a RectTransform (or a Canvas) and neither it nor an object
// above it has a local scale of 0 across x or y. With raycastTarget off the pointer passes
// through it to whatever lies below.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace engine
