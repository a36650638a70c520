#pragma once
// TutorialMask: the first level's lesson. During play, until the player first drags the hole,
// it dims the screen around the hole (four `shade` rectangles framing a clear window of
// `window` canvas units on the hole) and slides the `finger` marker to and fro across the
// hole, under the caption the scene puts beside it. The first drag (the hole's isTurning)
// hides it for good: the preference "dragHintDone" = 1 keeps it away in later runs too.
//
// Shown only on level `onlyOnLevel` (the active scene's build index + 1), and only while the
// hole can be steered (menu hidden, control allowed); otherwise its object stays inactive.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/PlayerMovment.h"

class TutorialMask : public engine::Component {
  public:
    engine::Ref<PlayerMovment> hole;
    engine::Ref<engine::GameObject> mask;  // the child holding the shades, finger and caption
    std::vector<engine::Ref<engine::RectTransform>> shade;  // above, below, left, right
    engine::Ref<engine::RectTransform> finger;
    glm::vec2 window{560.0f, 440.0f};
    int onlyOnLevel = 1;

    void Update() override;

    void Start() override;

  private:
    bool Showing() const;
    void Place(glm::vec2 centre, glm::vec2 screenMin, glm::vec2 screenMax);

    bool done_ = false;
    float clock_ = 0.0f;
};
