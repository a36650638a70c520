/*
 * Turns swipe flags into unit shifts of a target position and walks the object towards that target
 * every frame. The target is kept apart from the object's position, so swipes made on the way add
 * up: two quick right swipes move it 2 units.
 */
#include "game/gameplay/SwipeTest.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace {

// A gap of (3, 0, 4) is 5 long, so a step of 1 moves by (0.6, 0, 0.8). The zero test avoids
// dividing by zero when maxStep is negative.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    if (distance <= maxStep || distance == 0.0f) {
        return to;
    }
    return from + gap / distance * maxStep;
}

}  // namespace

void SwipeTest::Update() {
    if (!missing_.RequireSet(*this, swipeControls)) {
        return;
    }
    const Swipe& swipe = *swipeControls;
    if (swipe.SwipeLeft()) {
        desiredPosition += glm::vec3(-1.0f, 0.0f, 0.0f);
    }
    if (swipe.SwipeRight()) {
        desiredPosition += glm::vec3(1.0f, 0.0f, 0.0f);
    }
    if (swipe.SwipeUp()) {
        desiredPosition += glm::vec3(0.0f, 0.0f, 1.0f);
    }
    if (swipe.SwipeDown()) {
        desiredPosition += glm::vec3(0.0f, 0.0f, -1.0f);
    }
    // Runs without a swipe too, to finish earlier moves.
    transform().SetPosition(
        MoveTowards(transform().position(), desiredPosition, speed * engine::Time::deltaTime()));
    if (swipe.Tap()) {
        engine::Log::Info("tap");
    }
}

void RegisterSwipeTest(engine::TypeRegistry& registry) {
    registry.Register<SwipeTest>("SwipeTest")
        .Field("swipeControls", &SwipeTest::swipeControls)
        .Field("desiredPosition", &SwipeTest::desiredPosition)
        .Field("speed", &SwipeTest::speed);
}
