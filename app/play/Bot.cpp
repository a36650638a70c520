#include "app/play/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "sdk/SdkBackend.h"

namespace play {
namespace {

constexpr float kBallSpeed = 4.0f;   // the ball's pace, as a player soon learns it
constexpr float kParkAhead = 3.2f;   // where the hole waits in front of the ball
constexpr float kLookAhead = 13.0f;  // enemies farther ahead than this can wait
constexpr float kLaneWatch = 2.6f;   // enemies this close to the ball's lane are a danger
constexpr float kBeyond = 0.7f;      // how far past an enemy (seen from the ball) to put the hole
constexpr int kClickGap = 6;         // frames between two clicks

std::uint64_t KeyOf(const engine::GameObject& o) {
    return (static_cast<std::uint64_t>(o.handle().index) << 32) | o.handle().generation;
}

bool Shown(const engine::World& world, std::string_view path) {
    const engine::GameObject* o = world.FindByPath(path);
    return o && o->activeInHierarchy();
}

// Where a visible object stands on the track: its screen point turned back through the camera
// onto the height it stands at. Nothing when it is off screen or not drawn.
std::optional<glm::vec3> Seen(const engine::Camera& camera, const engine::GameObject& o,
                              glm::vec2* screenOut = nullptr) {
    if (!o.activeInHierarchy()) {
        return std::nullopt;
    }
    const engine::MeshRenderer* r = o.GetComponent<engine::MeshRenderer>();
    if (!r || !r->enabled()) {
        return std::nullopt;
    }
    const glm::vec3 world = o.transform().position();
    const glm::vec3 s = camera.WorldToScreenPoint(world);
    if (s.z <= 0.0f || s.x < 0.0f || s.y < 0.0f ||
        s.x > static_cast<float>(engine::Screen::width()) ||
        s.y > static_cast<float>(engine::Screen::height())) {
        return std::nullopt;
    }
    if (screenOut) {
        *screenOut = {s.x, s.y};
    }
    const engine::Ray ray = camera.ScreenPointToRay({s.x, s.y, 0.0f});
    if (std::abs(ray.direction.y) < 1e-6f) {
        return std::nullopt;
    }
    const float t = (world.y - ray.origin.y) / ray.direction.y;
    return ray.origin + ray.direction * t;
}

void LookAtTrack(const engine::Camera& camera, const engine::GameObject& o, Sight& sight) {
    if (!o.activeInHierarchy()) {
        return;
    }
    if (o.CompareTag("Enemy")) {
        glm::vec2 screen{};
        if (auto p = Seen(camera, o, &screen)) {
            sight.enemies[KeyOf(o)] = *p;
            sight.enemyScreen[KeyOf(o)] = screen;
        }
    } else if (o.name() == "Ball") {
        sight.ball = Seen(camera, o);
    } else if (o.name() == "Surface" && o.transform().parent() &&
               o.transform().parent()->gameObject().name() == "Hole") {
        sight.hole = Seen(camera, o);
    }
    for (engine::Transform* child : o.transform().children()) {
        LookAtTrack(camera, child->gameObject(), sight);
    }
}

std::optional<glm::vec2> ButtonPoint(const engine::World& world, std::string_view path) {
    std::string error;
    return engine::ClickPointOf(world, path, error);
}

// The screen point of a point on the track.
glm::vec2 ScreenOf(const engine::Camera& camera, glm::vec3 p) {
    const glm::vec3 s = camera.WorldToScreenPoint(p);
    return {s.x, s.y};
}

}  // namespace

Sight Look(const engine::World& world) {
    Sight sight;
    sight.menu = Shown(world, "Canvas/MainMenu");
    sight.guide = Shown(world, "Canvas/Guide");
    sight.won = Shown(world, "Canvas/WinPanel");
    sight.lost = Shown(world, "Canvas/LosePanel");
    sight.playing = Shown(world, "Canvas/GamePlayPanel") && !sight.won && !sight.lost;
    sight.adOnScreen = PublisherSdk::SdkBackend::Instance().fullscreen().has_value();
    if (const engine::Camera* camera = engine::Camera::main()) {
        for (const engine::GameObject* root : world.roots()) {
            LookAtTrack(*camera, *root, sight);
        }
    }
    return sight;
}

void Bot::NewScene() {
    lastEnemies_.clear();
    finger_.reset();
    releaseNext_ = false;
    cooldown_ = kClickGap;
}

const Sight& Bot::Act(engine::World& world) {
    lastEnemies_ = sight_.enemies;
    sight_ = Look(world);
    engine::InputQueue& input = engine::InputSystem::Queue();
    if (releaseNext_) {
        input.Release(clickPoint_.x, clickPoint_.y);
        releaseNext_ = false;
        cooldown_ = kClickGap;
        return sight_;
    }
    if (cooldown_ > 0) {
        --cooldown_;
    }
    if (sight_.adOnScreen) {
        Lift();
        const auto ad = PublisherSdk::SdkBackend::Instance().fullscreen();
        if (ad->kind != PublisherSdk::PlacementKind::RewardedVideo) {
            PublisherSdk::SdkBackend::Instance().CloseFullscreen();  // the ad's close button
        }
        return sight_;
    }
    if (sight_.playing) {
        if (steer_) {
            Steer();
        }
        return sight_;
    }
    Lift();
    if (sight_.guide) {
        ClickAt(ButtonPoint(world, "Canvas/Guide/BtnNo"));
    } else if (sight_.menu) {
        ClickAt(ButtonPoint(world, "Canvas/MainMenu/Play"));
    } else if (sight_.won) {
        ClickAt(ButtonPoint(world, "Canvas/WinPanel/BtnNext"));
    } else if (sight_.lost) {
        auto skip = ButtonPoint(world, "Canvas/LosePanel/BtnSkipLev");
        ClickAt(skip ? skip : ButtonPoint(world, "Canvas/LosePanel/giveup"));
    }
    return sight_;
}

void Bot::ClickAt(std::optional<glm::vec2> point) {
    if (!point || cooldown_ > 0 || finger_) {
        return;
    }
    engine::InputSystem::Queue().Press(point->x, point->y);
    clickPoint_ = *point;
    releaseNext_ = true;
}

void Bot::Lift() {
    if (finger_) {
        engine::InputSystem::Queue().Release(finger_->x, finger_->y);
        finger_.reset();
        cooldown_ = kClickGap;
    }
}

glm::vec3 Bot::Target() const {
    const glm::vec3 ball = *sight_.ball;
    float best = std::numeric_limits<float>::max();
    std::optional<glm::vec3> target;
    for (const auto& [key, e] : sight_.enemies) {
        const float ahead = e.x - ball.x;
        if (ahead < -1.0f || ahead > kLookAhead) {
            continue;
        }
        glm::vec3 velocity{0.0f};
        if (auto last = lastEnemies_.find(key); last != lastEnemies_.end()) {
            velocity = (e - last->second) * 60.0f;
        }
        // Where it will be across the track when the ball comes level with it (looking at most
        // a second ahead: patrols turn).
        const float t = std::clamp(ahead / kBallSpeed, 0.0f, 1.0f);
        const float zThen = e.z + velocity.z * t;
        if (std::min(std::abs(e.z), std::abs(zThen)) > kLaneWatch) {
            continue;
        }
        if (ahead < best) {
            best = ahead;
            glm::vec3 away = e - ball;
            away.y = 0.0f;
            const float len = glm::length(away);
            const glm::vec3 lead = e + velocity * 0.1f;
            target = len > 1e-3f ? lead + away / len * kBeyond : lead;
        }
    }
    glm::vec3 t = target.value_or(glm::vec3(ball.x + kParkAhead, 0.0f, 0.0f));
    t.x = std::max(t.x, ball.x + 1.0f);
    t.z = std::clamp(t.z, -5.0f, 5.0f);
    t.y = 0.0f;
    return t;
}

void Bot::Steer() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !sight_.ball || !sight_.hole) {
        Lift();
        return;
    }
    engine::InputQueue& input = engine::InputSystem::Queue();
    if (!finger_) {
        if (cooldown_ > 0) {
            return;
        }
        // Put the finger on the hole itself, so the hole then sits under the finger.
        finger_ = ScreenOf(*camera, {sight_.hole->x, 0.0f, sight_.hole->z});
        input.Press(finger_->x, finger_->y);
        return;
    }
    const glm::vec2 goal = ScreenOf(*camera, Target());
    glm::vec2 step = goal - *finger_;
    const float len = glm::length(step);
    if (len > kFingerPixelsPerFrame) {
        step *= kFingerPixelsPerFrame / len;
    }
    *finger_ += step;
    input.Move(finger_->x, finger_->y);
}

}  // namespace play
