/*
 * Keeps an image's fill fraction finite and within range, and cuts the drawn rectangle down to
 * that fraction.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float fill) {
    // std::clamp would pass a NaN through, and it would end up in the drawn width.
    if (!std::isfinite(fill)) {
        Log::Error(Describe() + ": fill amount " + ToText(fill) + " refused; it stays " +
                   ToText(fill_));
        return;
    }
    fill_ = std::clamp(fill, 0.0f, 1.0f);
}

Rect Image::drawnRect() const {
    const std::optional<Rect> full = ScreenRectOf(gameObject());
    if (!full) {
        return {};
    }
    if (type != ImageType::Filled) {
        return *full;
    }
    Rect shown = *full;
    shown.width = full->width * fill_;
    // The right edge stays put: x 100, width 200 and fill 0.25 give width 50 at x 250.
    if (fillOrigin == FillOrigin::Right) {
        shown.x = full->x + full->width - shown.width;
    }
    return shown;
}

}  // namespace engine
