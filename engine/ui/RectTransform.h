#pragma once
// RectTransform: a widget's rectangle, anchored to the rectangle of its parent.
//
// The parent rectangle is that of the nearest ancestor carrying a RectTransform or a Canvas
// (plain objects in between are skipped); with neither, it is the whole screen at one pixel
// per unit. On an object that carries a Canvas the canvas decides and these fields are unused.
//
//   size        = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot point = the point lerp(anchorMin, anchorMax, pivot) of the parent rectangle
//                 + anchoredPosition + the object's Transform local position (x, y)
// The object's local scale (x, y), times that of the rectangles above it, scales the rectangle
// about its pivot (so a pulsing button grows on screen and under the pointer). Rotation is
// not applied. Code that moves a widget through its Transform therefore moves it on screen.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // In the rectangle's own space: relative to the pivot and before any scale, so
    // x = -pivot.x * width and y = -pivot.y * height.
    Rect rect() const;
    // On the screen in pixels, origin bottom-left, after the canvas scale and the local scales.
    Rect screenRect() const;
    // The canvas that lays this rectangle out, or nullptr.
    Canvas* canvas() const;
};

// The screen rectangle of an object's widget in pixels: its RectTransform's, or the whole screen
// for a Canvas; nothing for an object with neither.
std::optional<Rect> ScreenRectOf(const GameObject& object);

}  // namespace engine
