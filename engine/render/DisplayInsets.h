#pragma once
// DisplayInsets: the strips of the display that a notched phone hides (its camera cut-out,
// rounded corners, home indicator), in drawable pixels. On the desktop they are those the
// command line asked for (--safe-area, in window points), to try a layout; in the browser the
// page's safe-area insets (CSS env(safe-area-inset-*)).
#include "engine/core/Screen.h"

namespace engine {

ScreenInsets DisplayInsets(const ScreenInsets& requestedPoints, float pixelsPerPoint);

}  // namespace engine
