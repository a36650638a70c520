/*
 * Predicts which enemies will enter the visible area and puts edge markers where they will appear.
 * LateUpdate measures the camera's velocity, runs Foresee on each active enemy, sorts the results
 * by time and hands them to Show. The threat list is rebuilt every frame and holds plain pointers
 * to enemies, so its entries should not be kept beyond the frame.
 */
#include "game/content/ThreatMarkers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/EnemyMovement.h"

namespace {
// Foreseen in steps of a frame at 30 a second: as near to the patrol as a marker needs.
constexpr float kStep = 1.0f / 30.0f;
// Radians per second fed to the sine, so about 1.4 pulses a second.
constexpr float kPulsePerSecond = 9.0f;
constexpr float kPulse = 0.15f;  // of the marker's size
// Enemies farther than this from the camera's ground point (world units) cannot reach the
// screen within the lead; they are not foreseen.
constexpr float kReach = 30.0f;
}  // namespace

void ThreatMarkers::Awake() {
    for (engine::Transform* child : transform().children()) {
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) {
            markers_.emplace_back(rect);
            child->gameObject().SetActive(false);
        }
    }
}

int ThreatMarkers::shown() const {
    return static_cast<int>(std::ranges::count_if(
        markers_, [](const auto& m) { return m && m->gameObject().activeSelf(); }));
}

void ThreatMarkers::LateUpdate() {
    threats_.clear();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    const float dt = engine::Time::deltaTime();
    if (!camera || !canvas || !enemies) {
        // The list was just cleared, so this hides markers left from the previous frame.
        Show();
        return;
    }
    const glm::vec3 at = camera->transform().position();
    // Velocity needs an earlier position, so it stays zero on the first frame. When dt is zero the
    // last velocity is kept, which avoids a division by zero.
    if (seenCamera_ && dt > 0.0f) {
        cameraVelocity_ = (at - lastCamera_) / dt;
    }
    lastCamera_ = at;
    seenCamera_ = true;
    clock_ += dt;
    const float scale = canvas->scaleFactor();
    screen_ = glm::vec2(static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height())) /
              scale;
    for (engine::Transform* child : enemies->transform().children()) {
        if (child->gameObject().activeInHierarchy()) {
            Foresee(child->gameObject(), *camera, scale);
        }
    }
    std::ranges::sort(threats_, {}, &Threat::seconds);
    Show();
}

void ThreatMarkers::Foresee(const engine::GameObject& enemy, const engine::Camera& camera,
                            float scale) {
    const auto* patrol = enemy.GetComponent<EnemyMovement>();
    if (!patrol || patrol->moveSpots.empty()) {
        return;
    }
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 now = enemy.transform().position();
    // The reach grows by the distance the enemy can walk within the lead: at speed 3 and a lead of
    // 1 second it is 33 units. Height is left out.
    if (glm::length(glm::vec2(now.x - eye.x, now.z - eye.z)) > kReach + patrol->speed * lead) {
        return;
    }
    // Where a world point shows, in canvas units, with the camera moved on by `shift`.
    const auto onScreen = [&](const glm::vec3& p, const glm::vec3& shift) {
        // Moving the point back by the shift stands in for moving the camera forward, which holds
        // as long as the camera does not turn. The second value tells whether the point is in
        // front of the camera, since a point behind it gives no usable screen position.
        const glm::vec3 s = camera.WorldToScreenPoint(p - shift);
        return std::pair{glm::vec2(s.x, s.y) / scale, s.z > 0.0f};
    };
    const auto seen = [&](glm::vec2 s) {
        return s.x >= 0.0f && s.x <= screen_.x && s.y >= bottomInset && s.y <= screen_.y;
    };
    const auto [from, inFront] = onScreen(now, glm::vec3(0.0f));
    if (!inFront || seen(from) || from.y > screen_.y) {
        return;  // in sight already, or coming from ahead
    }
    // Walk advances this local state, one step per pass, to find future positions.
    EnemyMovement::Patrol foreseen = patrol->Now();
    // Adding 1/30 repeatedly can drift slightly past the lead; the tolerance keeps the last step,
    // so a lead of 1 second gets all thirty.
    for (float t = kStep; t <= lead + 1e-4f; t += kStep) {
        if (!patrol->Walk(foreseen, kStep)) {
            return;
        }
        const auto [s, ahead] = onScreen(foreseen.position, cameraVelocity_ * t);
        // The first step that lands in view ends the search, so the crossing point and time are
        // accurate to one step.
        if (!ahead || !seen(s)) {
            continue;
        }
        // Bottom is the default and also takes the lower corners. With an inset of 170, an enemy
        // now at (-20, 100) is marked at the bottom, while one at (-20, 400) is marked on the left
        // at the height where it comes in.
        Threat threat{&enemy, Edge::Bottom, {s.x, bottomInset}, t};
        if (from.x < 0.0f && from.y >= bottomInset) {
            threat.edge = Edge::Left;
            threat.at = {0.0f, s.y};
        } else if (from.x > screen_.x && from.y >= bottomInset) {
            threat.edge = Edge::Right;
            threat.at = {screen_.x, s.y};
        }
        threats_.push_back(threat);
        return;
    }
}

void ThreatMarkers::Show() {
    const float pulse = 1.0f + kPulse * std::sin(clock_ * kPulsePerSecond);
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        engine::RectTransform* marker = markers_[i].get();
        if (!marker) {
            continue;
        }
        // Threat i takes marker i, so when threats outnumber markers the latest arrivals go
        // unmarked.
        const bool shown = i < threats_.size();
        if (marker->gameObject().activeSelf() != shown) {
            marker->gameObject().SetActive(shown);
        }
        if (!shown) {
            continue;
        }
        const Threat& threat = threats_[i];
        glm::vec2 place = threat.at;
        switch (threat.edge) {
            case Edge::Bottom:
                place.y += margin;
                break;
            case Edge::Left:
                place.x += margin;
                break;
            case Edge::Right:
                place.x -= margin;
                break;
        }
        // Keeps markers out of the corners: a bottom threat at x = 10 moves to 70 with the default
        // margin. The inner max keeps the upper bound from falling below the lower one on a very
        // small screen, where clamp would be undefined.
        place = glm::clamp(place, glm::vec2(margin, bottomInset + margin),
                           glm::max(screen_ - margin, glm::vec2(margin, bottomInset + margin)));
        marker->anchoredPosition = place;
        marker->transform().SetLocalScale({pulse, pulse, 1.0f});
    }
}
