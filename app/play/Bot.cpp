#include "app/play/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "sdk/SdkBackend.h"

namespace play {
namespace {

constexpr float kBallSpeed = 4.0f;    // the ball's pace, as a player soon learns it
constexpr float kFrameRate = 60.0f;   // frames a second, as the track is seen
constexpr float kTurnSeconds = 1.0f;  // an enemy's motion is trusted this long: patrols turn
constexpr float kPredictStep = 1.0f / 15.0f;  // seconds between two looks into the future
constexpr float kLead = 0.1f;                 // seconds ahead an enemy is met
constexpr int kClickGap = 6;                  // frames between two clicks
constexpr float kWaitBehind = 1.2f;        // where the hole waits behind the ball (it can go 1.25)
constexpr float kSwallowReach = 2.5f;      // an enemy vanishing nearer the hole than this fell in
constexpr int kCloseEarlyFrames = 4 * 60;  // a video closed early is closed this far in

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

// Whether `o` is the drawn part `part` of the actor `actor`.
bool IsPartOf(const engine::GameObject& o, std::string_view part, std::string_view actor) {
    return o.name() == part && o.transform().parent() &&
           o.transform().parent()->gameObject().name() == actor;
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
    } else if (IsPartOf(o, "Body", "Ball")) {
        sight.ball = Seen(camera, o);
    } else if (IsPartOf(o, "Surface", "Hole")) {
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
    seen_.clear();
    finger_.reset();
    releaseNext_ = false;
    skipped_ = false;
    cooldown_ = kClickGap;
    playFrames_ = 0;
    menuFrames_ = 0;
    behindFrames_ = 0;
}

const Sight& Bot::Act(engine::World& world) {
    sight_ = Look(world);
    skipped_ = skipped_ && sight_.lost;
    seen_.push_back(sight_);
    while (seen_.size() > static_cast<std::size_t>(style_.reactionFrames) + 2) {
        seen_.pop_front();
    }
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
        OnFullscreenAd();
        return sight_;
    }
    videoFrames_ = 0;
    if (sight_.playing) {
        ++playFrames_;
        if (steer_) {
            Steer();
        }
        return sight_;
    }
    Lift();
    if (sight_.guide) {
        ClickAt(ButtonPoint(world, "Canvas/Guide/BtnNo"));
    } else if (sight_.menu) {
        if (menuFrames_++ >= style_.playDelayFrames) {
            ClickAt(ButtonPoint(world, "Canvas/MainMenu/Play"));
        }
    } else if (sight_.won) {
        ClickAt(ButtonPoint(world, "Canvas/WinPanel/BtnNext"));
    } else if (sight_.lost) {
        OnLosePanel(world);
    }
    return sight_;
}

void Bot::DecideOnLose(OnLose choice, bool closeVideoEarly) {
    onLose_ = choice;
    closeVideoEarly_ = closeVideoEarly;
}

// An interstitial is closed at once with its close button; a rewarded video is watched to its
// end, or closed early when so decided.
void Bot::OnFullscreenAd() {
    PublisherSdk::SdkBackend& sdk = PublisherSdk::SdkBackend::Instance();
    if (sdk.fullscreen()->kind != PublisherSdk::PlacementKind::RewardedVideo) {
        sdk.CloseFullscreen();
    } else if (closeVideoEarly_ && ++videoFrames_ >= kCloseEarlyFrames) {
        closeVideoEarly_ = false;
        sdk.CloseFullscreen();
    }
}

void Bot::OnLosePanel(const engine::World& world) {
    switch (onLose_) {
        case OnLose::SkipElseRestart: {
            // One skip a loss: a video that paid nothing is not asked for again, the bot gives
            // up.
            const auto skip =
                skipped_ ? std::nullopt : ButtonPoint(world, "Canvas/LosePanel/BtnSkipLev");
            if (skip) {
                skipped_ = ClickAt(skip);
            } else {
                ClickAt(ButtonPoint(world, "Canvas/LosePanel/giveup"));
            }
            break;
        }
        case OnLose::Revive:
            if (ClickAt(ButtonPoint(world, "Canvas/LosePanel/ContinueButton"))) {
                onLose_ = OnLose::Stay;
            }
            break;
        case OnLose::Skip:
            if (ClickAt(ButtonPoint(world, "Canvas/LosePanel/BtnSkipLev"))) {
                onLose_ = OnLose::Stay;
            }
            break;
        case OnLose::Stay:
            break;
    }
}

bool Bot::ClickAt(std::optional<glm::vec2> point) {
    if (!point || cooldown_ > 0 || finger_) {
        return false;
    }
    engine::InputSystem::Queue().Press(point->x, point->y);
    clickPoint_ = *point;
    releaseNext_ = true;
    return true;
}

void Bot::Lift() {
    if (finger_) {
        engine::InputSystem::Queue().Release(finger_->x, finger_->y);
        finger_.reset();
        cooldown_ = kClickGap;
    }
}

float Bot::Gaussian(float spread) {
    if (spread <= 0.0f) {
        return 0.0f;
    }
    // Box-Muller over the engine's own 32-bit draws, so a seed plays the same everywhere.
    const auto uniform = [this] { return (static_cast<double>(random_()) + 0.5) / 4294967296.0; };
    const double r = std::sqrt(-2.0 * std::log(uniform()));
    return spread * static_cast<float>(r * std::cos(6.283185307179586 * uniform()));
}

// The enemy whose path comes within `watch` of the ball soonest, seen in `seen` (and its motion
// from `before`, the sight a frame earlier): the hole goes onto it, a little beyond it seen from
// the ball. Nothing in the way: the hole waits `ahead` in front of the ball on its lane.
glm::vec3 Bot::GuardTarget(const Sight& seen, const Sight& before) const {
    // A late eye still judges where things are by now, as far as they keep going as they went.
    const float lag = static_cast<float>(style_.reactionFrames) / kFrameRate;
    const glm::vec3 ballVelocity{kBallSpeed, 0.0f, 0.0f};
    const glm::vec3 ball = *seen.ball + ballVelocity * lag;
    // The threat met soonest; of two met at the same look ahead, the one nearer the ball then
    // (and of two as near, the one further down the track, then the one on the left, as a pair
    // mirrored across the lane is), so the choice never depends on the order the enemies happen
    // to be gone over in.
    float soonest = std::numeric_limits<float>::max();
    float nearest = std::numeric_limits<float>::max();
    glm::vec2 chosenAt{-std::numeric_limits<float>::max()};  // the chosen threat, x and z
    std::optional<glm::vec3> target;
    for (const auto& [key, seenAt] : seen.enemies) {
        glm::vec3 velocity{0.0f};
        if (auto last = before.enemies.find(key); last != before.enemies.end()) {
            velocity = (seenAt - last->second) * kFrameRate;
            velocity.y = 0.0f;
        }
        const glm::vec3 e = seenAt + velocity * lag;
        for (float t = 0.0f; t <= style_.horizon && t <= soonest; t += kPredictStep) {
            const glm::vec3 then = e + velocity * std::min(t, kTurnSeconds);
            const glm::vec3 ballThen = ball + ballVelocity * t;
            const float gap = glm::length(glm::vec2(then.x - ballThen.x, then.z - ballThen.z));
            if (gap < style_.watch) {
                const glm::vec2 place{e.x, e.z};
                const bool behind =
                    place.x < chosenAt.x || (place.x == chosenAt.x && place.y >= chosenAt.y);
                if (t == soonest && (gap > nearest || (gap == nearest && behind))) {
                    break;
                }
                soonest = t;
                nearest = gap;
                chosenAt = place;
                glm::vec3 away = e - ball;
                away.y = 0.0f;
                const float len = glm::length(away);
                const glm::vec3 lead = e + velocity * kLead;
                target = len > 1e-3f ? lead + away / len * style_.beyond : lead;
                break;
            }
        }
    }
    const float wait = behindFrames_ > 0 ? -kWaitBehind : style_.ahead;
    return target.value_or(glm::vec3(ball.x + wait, 0.0f, 0.0f));
}

// An enemy seen a frame ago behind the ball and gone now, away from the hole, went off the
// screen's bottom or side edge (one the hole swallows vanishes at the hole): it is kept in mind
// for `memory` seconds.
void Bot::Remember(const Sight& seen, const Sight& before) {
    if (behindFrames_ > 0) {
        --behindFrames_;
    }
    if (style_.memory <= 0.0f || !before.ball || !before.hole) {
        return;
    }
    for (const auto& [key, at] : before.enemies) {
        const glm::vec2 fromHole{at.x - before.hole->x, at.z - before.hole->z};
        if (!seen.enemies.contains(key) && at.x < before.ball->x &&
            glm::length(fromHole) > kSwallowReach) {
            behindFrames_ = static_cast<int>(style_.memory * kFrameRate);
        }
    }
}

glm::vec3 Bot::Target() {
    // As late as the eye is: the sight `reactionFrames` ago, and the one before it for motion.
    const std::size_t late =
        seen_.size() - 1 - std::min(seen_.size() - 1, std::size_t(style_.reactionFrames));
    const Sight& seen = seen_[late];
    const Sight& before = late > 0 ? seen_[late - 1] : seen;
    const glm::vec3 ball = seen.ball ? *seen.ball : *sight_.ball;
    Remember(seen, before);
    glm::vec3 t{ball.x + style_.ahead, 0.0f, 0.0f};
    switch (style_.plan) {
        case Style::Plan::Guard:
            if (seen.ball) {
                t = GuardTarget(seen, before);
            }
            break;
        case Style::Plan::Hold:
            break;
        case Style::Plan::Sweep:
            t.z = style_.amplitude * std::sin(6.2831853f * static_cast<float>(playFrames_) /
                                              kFrameRate / style_.period);
            break;
    }
    if (style_.aimError > 0.0f && --aimFrames_ <= 0) {
        aim_ = {Gaussian(style_.aimError), Gaussian(style_.aimError)};
        aimFrames_ = static_cast<int>(style_.aimSeconds * kFrameRate);
    }
    t.x += aim_.x;
    t.z = std::clamp(t.z + aim_.y, -5.0f, 5.0f);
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
    if (len > style_.fingerPixelsPerFrame) {
        step *= style_.fingerPixelsPerFrame / len;
    }
    *finger_ += step + glm::vec2(Gaussian(style_.tremor), Gaussian(style_.tremor));
    input.Move(finger_->x, finger_->y);
}

}  // namespace play
