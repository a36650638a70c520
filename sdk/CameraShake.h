#pragma once
// CameraShake: the shared camera-shake utility. Each shakeOnce adds a shake instance: smooth
// noise on the camera's position and rotation offsets that fades in, then out. Shakes add up;
// when all have faded the offsets are exactly zero. Time is unscaled, so a shake finishes even
// while the game is paused.
//
// The offsets reach a camera through a CameraShaker component on the camera object.
#include <vector>

#include <glm/glm.hpp>

class CameraShake {
  public:
    static CameraShake& Instance();

    void shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);

    // How strongly a shake of magnitude 1 moves the camera (units) and turns it (degrees) per
    // axis; read when a shake starts.
    glm::vec3 positionInfluence{0.15f, 0.15f, 0.15f};
    glm::vec3 rotationInfluence{1.0f, 1.0f, 1.0f};

    struct Offset {
        glm::vec3 position{0.0f};
        glm::vec3 rotation{0.0f};  // Euler degrees
    };
    // The sum of all live shakes now; drops those that have faded out.
    Offset Sample();
    int activeShakes() const { return static_cast<int>(shakes_.size()); }

  private:
    struct Shake {
        float magnitude, roughness, fadeIn, fadeOut;
        glm::vec3 positionInfluence, rotationInfluence;
        double startedAt;
        float seed;
    };
    std::vector<Shake> shakes_;
    int started_ = 0;
};
