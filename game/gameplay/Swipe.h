#pragma once
// Swipe: turns a press-drag into one of four swipe flags, or a tap.
//
// Every update clears the flags, then: a press (pointer down, or the first touch beginning)
// sets `tap` and starts tracking from its screen position; a release (pointer up, the first
// touch ending or cancelled) stops tracking. While tracking, a drag longer than 50 pixels from
// the press sets one flag and stops tracking, so the finger must be lifted and pressed again for
// the next swipe. The longer axis decides; |x| = |y| counts as vertical. A flag stays set from
// the update that set it until the next update begins.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class Swipe : public engine::Component {
  public:
    static constexpr float kSwipeDistance = 50.0f;  // pixels; a drag of exactly this is no swipe

    bool tap = false;
    bool swipeLeft = false;
    bool swipeRight = false;
    bool swipeUp = false;
    bool swipeDown = false;
    bool isDraging = false;
    glm::vec2 startTouch{0.0f};
    glm::vec2 swipeDelta{0.0f};

    bool Tap() const { return tap; }
    bool SwipeLeft() const { return swipeLeft; }
    bool SwipeRight() const { return swipeRight; }
    bool SwipeUp() const { return swipeUp; }
    bool SwipeDown() const { return swipeDown; }

    void Update() override;

  private:
    void Press(glm::vec2 at);
    void Reset();
    void Recognise();
};

void RegisterSwipe(engine::TypeRegistry& registry);
