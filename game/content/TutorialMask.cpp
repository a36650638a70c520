#include "game/content/TutorialMask.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameManager.h"

namespace {
constexpr const char* kDoneKey = "dragHintDone";
constexpr float kSwing = 200.0f;  // canvas units the finger slides to each side
constexpr float kSwingPerSecond = 2.4f;
}  // namespace

void TutorialMask::Start() {
    done_ = engine::PlayerPrefs::GetInt(kDoneKey, 0) == 1;
}

bool TutorialMask::Showing() const {
    const GameManager* manager = GameManager::instance.get();
    return !done_ && hole && hole->allowControl && manager && manager->MainMenu &&
           !manager->MainMenu->activeSelf() && world().activeScene().buildIndex + 1 == onlyOnLevel;
}

void TutorialMask::Update() {
    if (!done_ && hole && hole->isTurning) {
        done_ = true;
        engine::PlayerPrefs::SetInt(kDoneKey, 1);
    }
    const bool show = Showing();
    if (mask && mask->activeSelf() != show) {
        mask->SetActive(show);
    }
    const engine::Camera* camera = engine::Camera::main();
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!show || !camera || !canvas) {
        return;
    }
    clock_ += engine::Time::deltaTime();
    const glm::vec3 at = camera->WorldToScreenPoint(hole->transform().position());
    const float scale = canvas->scaleFactor();
    // The shades are laid out from the corner of this object's rectangle (inside a notched
    // phone's safe area it is not the screen's) and reach the screen's edges, notch and all.
    const auto* rect = GetComponent<engine::RectTransform>();
    const engine::Rect area = rect ? rect->screenRect() : engine::Rect{};
    const glm::vec2 corner{-area.x / scale, -area.y / scale};
    const glm::vec2 screen{static_cast<float>(engine::Screen::width()) / scale,
                           static_cast<float>(engine::Screen::height()) / scale};
    Place({at.x / scale + corner.x, at.y / scale + corner.y}, corner, corner + screen);
}

void TutorialMask::Place(glm::vec2 centre, glm::vec2 screenMin, glm::vec2 screenMax) {
    const glm::vec2 lo = centre - window * 0.5f;
    const glm::vec2 hi = centre + window * 0.5f;
    // Rectangles as (min, max) in canvas units from the bottom left of this object's rectangle.
    const glm::vec2 rects[4][2] = {{{screenMin.x, hi.y}, {screenMax.x, screenMax.y}},
                                   {{screenMin.x, screenMin.y}, {screenMax.x, lo.y}},
                                   {{screenMin.x, lo.y}, {lo.x, hi.y}},
                                   {{hi.x, lo.y}, {screenMax.x, hi.y}}};
    for (std::size_t i = 0; i < shade.size() && i < 4; ++i) {
        if (engine::RectTransform* r = shade[i].get()) {
            const glm::vec2 size = glm::max(rects[i][1] - rects[i][0], glm::vec2(0.0f));
            r->anchoredPosition = rects[i][0] + size * 0.5f;
            r->sizeDelta = size;
        }
    }
    if (engine::RectTransform* f = finger.get()) {
        f->anchoredPosition = {centre.x + kSwing * std::sin(clock_ * kSwingPerSecond),
                               centre.y - window.y * 0.15f};
    }
}
