/*
 * OnEnable makes the image clear, and Update raises its alpha by real elapsed time until `seconds`
 * is reached: with 0.6 seconds and alpha 0.8, it is 0.4 after 0.3.
 */
#include "game/audio_ui/PanelFadeIn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

void PanelFadeIn::OnEnable() {
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) {
        return;
    }
    // Taken once only, because a panel hidden in mid-fade would otherwise give its partial alpha
    // as the full one.
    if (alpha_ < 0.0f) {
        alpha_ = image->color.a;
    }
    shown_ = 0.0f;
    Show(0.0f);
}

void PanelFadeIn::Update() {
    if (shown_ >= seconds) {
        return;
    }
    shown_ += engine::Time::unscaledDeltaTime();
    Show(seconds > 0.0f ? std::min(1.0f, shown_ / seconds) : 1.0f);
}

void PanelFadeIn::Show(float fraction) {
    if (engine::Image* image = GetComponent<engine::Image>(); image && alpha_ >= 0.0f) {
        image->color.a = alpha_ * fraction;
    }
}

void RegisterPanelFadeIn(engine::TypeRegistry& registry) {
    registry.Register<PanelFadeIn>("PanelFadeIn").Field("seconds", &PanelFadeIn::seconds);
}
