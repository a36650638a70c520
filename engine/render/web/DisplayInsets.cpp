#include "engine/render/DisplayInsets.h"

#include <emscripten.h>

#include <cmath>

namespace engine {

// The page keeps its safe-area insets in CSS pixels (web/page/safe_area.js), which are the
// window's points; what the command line would ask for is added, so a layout can be tried on
// a screen without a notch.
ScreenInsets DisplayInsets(const ScreenInsets& requestedPoints, float pixelsPerPoint) {
    const auto pixels = [&](int side, int points) {
        const double css =
            EM_ASM_DOUBLE({ return Module.safeInsets ? Module.safeInsets[$0] || 0 : 0; }, side);
        return static_cast<int>(std::lround((css + points) * pixelsPerPoint));
    };
    return {pixels(0, requestedPoints.top), pixels(1, requestedPoints.right),
            pixels(2, requestedPoints.bottom), pixels(3, requestedPoints.left)};
}

}  // namespace engine
