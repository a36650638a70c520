#include "game/gameplay/HitFlash.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
// The colour a flash multiplies the material's by: enough to wash any colour out to white.
constexpr float kWhiteHot = 3.0f;
}  // namespace

void HitFlash::Flash(std::initializer_list<engine::GameObject*> objects) {
    End();
    for (engine::GameObject* object : objects) {
        if (object) {
            Add(*object);
        }
    }
    age_ = 0.0f;
}

void HitFlash::Add(engine::GameObject& object) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
        lit_.push_back({engine::Ref<engine::MeshRenderer>(renderer), renderer->material().color()});
    }
    for (engine::Transform* child : object.transform().children()) {
        Add(child->gameObject());
    }
}

void HitFlash::Update() {
    if (lit_.empty()) {
        return;
    }
    age_ += engine::Time::unscaledDeltaTime();
    if (age_ >= seconds) {
        End();
        return;
    }
    // Each flash rises and falls once: white at its peak, the object's own colour between.
    const float phase = age_ / seconds * static_cast<float>(flashes);
    const float glow = std::sin(std::numbers::pi_v<float> * (phase - std::floor(phase)));
    const float gain = 1.0f + (kWhiteHot - 1.0f) * glow;
    for (const Lit& lit : lit_) {
        if (lit.renderer) {
            const engine::Color& c = lit.own;
            lit.renderer->material().SetColor({c.r * gain, c.g * gain, c.b * gain, c.a});
        }
    }
}

void HitFlash::End() {
    for (const Lit& lit : lit_) {
        if (lit.renderer) {
            lit.renderer->material().SetColor(lit.own);
        }
    }
    lit_.clear();
}
