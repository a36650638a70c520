/*
 * Scales each requested inset from points to whole pixels, rounding halves away from zero: 15
 * points at 1.5 pixels per point become 23.
 */
#include "engine/render/DisplayInsets.h"

#include <cmath>

namespace engine {

ScreenInsets DisplayInsets(const ScreenInsets& requestedPoints, float pixelsPerPoint) {
    const auto pixels = [&](int points) {
        return static_cast<int>(std::lround(static_cast<float>(points) * pixelsPerPoint));
    };
    return {pixels(requestedPoints.top), pixels(requestedPoints.right),
            pixels(requestedPoints.bottom), pixels(requestedPoints.left)};
}

}  // namespace engine
