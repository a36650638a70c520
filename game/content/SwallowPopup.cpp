/*
 * Runs a fixed pool of text labels collected from the children. Show fixes a label's starting
 * point on the canvas and sets its age to zero; Update then advances the age, and Place works out
 * height and opacity from it. A label counts as free when its object is inactive, so hiding it is
 * what returns it to the pool.
 */
#include "game/content/SwallowPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

void SwallowPopup::Awake() {
    for (engine::Transform* child : transform().children()) {
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) {
            labels_.push_back(Label{.text = engine::Ref<engine::Text>(text)});
            // Kept because Place overwrites the text's alpha; fading from the current value
            // instead would compound from frame to frame.
            labels_.back().alpha = text->color.a;
            child->gameObject().SetActive(false);
        }
    }
}

int SwallowPopup::shown() const {
    return static_cast<int>(std::ranges::count_if(
        labels_, [](const Label& l) { return l.text && l.text->gameObject().activeSelf(); }));
}

void SwallowPopup::Show(const glm::vec3& world, const std::string& text) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!camera || !canvas || labels_.empty()) {
        return;
    }
    const auto idle = std::find_if(labels_.begin(), labels_.end(), [](const Label& l) {
        return l.text && !l.text->gameObject().activeSelf();
    });
    // With all labels busy, the one with the greatest age is cut short and restarted.
    Label& label =
        idle != labels_.end()
            ? *idle
            : *std::max_element(labels_.begin(), labels_.end(),
                                [](const Label& a, const Label& b) { return a.age < b.age; });
    if (!label.text) {
        return;
    }
    const glm::vec3 at = camera->WorldToScreenPoint(world);
    // Pixels become canvas units: a y of 600 at scale 2 gives 300, plus 90 above. The point is not
    // projected again, so later camera movement leaves the label's path alone.
    label.from = glm::vec2(at.x, at.y) / canvas->scaleFactor() + glm::vec2(0.0f, above);
    label.age = 0.0f;
    label.text->text = text;
    // Placed before it is activated, so a reused label does not appear with its last position and
    // alpha.
    Place(label);
    label.text->gameObject().SetActive(true);
}

void SwallowPopup::Update() {
    const float dt = engine::Time::deltaTime();
    for (Label& label : labels_) {
        if (!label.text || !label.text->gameObject().activeSelf()) {
            continue;
        }
        label.age += dt;
        if (label.age >= seconds) {
            label.text->gameObject().SetActive(false);
            continue;
        }
        Place(label);
    }
}

void SwallowPopup::Place(Label& label) const {
    const float t = std::clamp(label.age / seconds, 0.0f, 1.0f);
    // Quick off the mark, slowing as it fades.
    const float lifted = 1.0f - (1.0f - t) * (1.0f - t);
    if (auto* rect = label.text->gameObject().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = label.from + glm::vec2(0.0f, rise * lifted);
    }
    // Full opacity for the first half, then linear: at t = 0.75 half the alpha is left.
    label.text->color.a = label.alpha * (t < 0.5f ? 1.0f : 2.0f * (1.0f - t));
}
