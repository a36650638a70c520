#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

// It follows the canvases alive in every world, which a reset of the process's settings leaves
// alive; never destroyed, so a canvas that outlives the statics at exit still finds it.
struct LiveCanvasList {
    std::vector<Canvas*> canvases;
};

std::vector<Canvas*>& LiveCanvases() {
    return ProcessState::Lasting<LiveCanvasList>().canvases;
}

}  // namespace

Canvas::~Canvas() {
    std::erase(LiveCanvases(), this);
}

const std::vector<Canvas*>& Canvas::Live() {
    return LiveCanvases();
}

void Canvas::OnEnable() {
    LiveCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(LiveCanvases(), this);
}

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
    if (!(resolution.x > 0.0f && resolution.y > 0.0f) || !std::isfinite(resolution.x) ||
        !std::isfinite(resolution.y)) {
        throw std::invalid_argument("a canvas reference resolution must be positive, not " +
                                    ToText(resolution.x) + " x " + ToText(resolution.y));
    }
    referenceResolution_ = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    if (!std::isfinite(match)) {
        throw std::invalid_argument("matchWidthOrHeight must be a finite number");
    }
    match_ = std::clamp(match, 0.0f, 1.0f);
}

float Canvas::scaleFactor() const {
    const float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    const float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    const float scale = screenMatchMode == ScreenMatchMode::Expand
                            ? std::exp2(std::min(w, h))
                            : std::exp2(w + (h - w) * match_);
    // An empty screen (a window minimised to nothing) would make every size infinite.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

glm::vec2 Canvas::size() const {
    return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) /
           scaleFactor();
}

Rect Canvas::screenRect() const {
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace engine
