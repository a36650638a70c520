#pragma once
// ThreatMarkers: warns of enemies about to come on screen from behind or beside: a marker on
// the edge of the screen they will cross, where they will cross it, `lead` seconds before they
// do. What comes from ahead needs none: the track ahead scrolls into view at the top, where the
// player looks.
//
// Each frame, after the enemies moved (while its object is active: the gameplay panel's), for every
// active enemy under `enemies` that is off the seen part of the screen (the screen above
// `bottomInset` canvas units, which the bottom banner covers): its patrol is foreseen frame by
// frame over `lead` seconds (EnemyMovement::Walk), the camera going on as it moved in the last
// frame; an enemy that then shows within the seen part and came from below it, left or right, is a
// threat. The children (RectTransforms anchored at the bottom left of this full-screen rectangle,
// inactive) are the markers: one per threat, the nearest threats first, on that edge and pulsing.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"

class ThreatMarkers : public engine::Component {
  public:
    engine::Ref<engine::GameObject> enemies;
    float lead = 1.0f;
    float bottomInset = 170.0f;
    float margin = 70.0f;  // canvas units from the edge to the marker's centre

    void Awake() override;
    void LateUpdate() override;

    enum class Edge { Bottom, Left, Right };
    struct Threat {
        const engine::GameObject* enemy;
        Edge edge;
        glm::vec2 at;   // where on the screen it comes in, canvas units
        float seconds;  // until then
    };
    // The threats of this frame, soonest first.
    const std::vector<Threat>& threats() const { return threats_; }
    // Markers shown now.
    int shown() const;

  private:
    void Foresee(const engine::GameObject& enemy, const engine::Camera& camera, float scale);
    void Show();

    std::vector<engine::Ref<engine::RectTransform>> markers_;
    std::vector<Threat> threats_;
    glm::vec3 lastCamera_{0.0f};
    bool seenCamera_ = false;
    glm::vec3 cameraVelocity_{0.0f};
    glm::vec2 screen_{0.0f};  // canvas units
    float clock_ = 0.0f;
};
