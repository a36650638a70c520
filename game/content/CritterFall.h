#pragma once
// CritterFall: the fall of a swallowed critter, as the player sees it. The moment a critter is
// swallowed, one of the stand-ins under this object (each a MeshFilter with a MeshRenderer,
// inactive) takes its mesh, colours and pose; over `seconds` of game time it tips over the
// rim towards the middle of the `hole` (the hole's surface: its centre on the ground),
// turning, and drops into the well, darkening as it goes, until it is gone below the ground.
// It only shows: the critter itself left the game at the swallow, as always. With every
// stand-in falling, the one that fell longest is taken.
//
// Keep this object out of the hole's own tree: the hole's power animation scales it unevenly,
// which would shear a turning stand-in.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CritterFall : public engine::Component {
  public:
    engine::Ref<engine::Transform> hole;
    float seconds = 0.8f;

    void Awake() override;
    void Update() override;

    // Shows `critter` falling in from where it stands now.
    void Drop(const engine::GameObject& critter);
    // Stand-ins falling now.
    int falling() const;

  private:
    struct Fall {
        engine::Ref<engine::GameObject> standIn;
        glm::vec3 from{0.0f};  // where it started, from the hole's centre
        glm::quat pose{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Color colour = engine::Color::White();
        float age = 0.0f;
    };
    void Move(Fall& fall) const;

    std::vector<Fall> falls_;
};
