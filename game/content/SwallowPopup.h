#pragma once
// SwallowPopup: the "+1" that rises from the hole at each swallow. Its children are the labels
// (Text on a RectTransform anchored at the bottom left of this full-screen rectangle, inactive);
// Show takes a free one (else the oldest), puts it `above` canvas units over the given point of
// the world as the main camera sees it, and over `seconds` of game time lifts it by `rise`
// while it fades out, then hides it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class SwallowPopup : public engine::Component {
  public:
    float seconds = 0.8f;
    float above = 90.0f;
    float rise = 170.0f;

    void Awake() override;
    void Update() override;

    void Show(const glm::vec3& world, const std::string& text);
    // Labels rising now.
    int shown() const;

  private:
    struct Label {
        engine::Ref<engine::Text> text;
        glm::vec2 from{0.0f};  // canvas units from the bottom left
        float age = 0.0f;
        float alpha = 1.0f;  // its colour's own
    };
    void Place(Label& label) const;

    std::vector<Label> labels_;
};
