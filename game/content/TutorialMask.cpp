#include "game/content/TutorialMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/level/GameManager.h"

namespace {
constexpr const char* kDoneKey = "dragHintDone";
constexpr float kLaneHalfWidth = 1.2f;  // a critter this near the ball's z is in its way
constexpr float kLookAhead = 14.0f;     // how far ahead of the ball the hand looks for one
constexpr float kSameX = 1e-4f;         // x positions nearer than this count as one

// One stroke of the hand, in seconds: it comes in over the hole, presses, slides, lifts and
// fades before the next stroke.
constexpr float kComeIn = 0.35f;
constexpr float kPress = 0.15f;
constexpr float kSlide = 1.0f;
constexpr float kLift = 0.25f;
constexpr float kRest = 0.35f;
constexpr float kStroke = kComeIn + kPress + kSlide + kLift + kRest;

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

void TutorialMask::Start() {
    shown_ = learnt_ = engine::PlayerPrefs::GetInt(kDoneKey, 0) == 1;
}

bool TutorialMask::OnThisLevel() const {
    return world().activeScene().buildIndex + 1 == onlyOnLevel;
}

bool TutorialMask::InPlay() const {
    const GameManager* manager = GameManager::instance.get();
    const auto up = [](const engine::GameObject* panel) { return panel && panel->activeSelf(); };
    return hole && hole->allowControl && manager && manager->MainMenu &&
           !manager->MainMenu->activeSelf() && !up(manager->LosePanel.get()) &&
           !up(manager->WinPanel.get());
}

std::optional<glm::vec3> TutorialMask::Blocker() const {
    if (!ball || !enemies) {
        return std::nullopt;
    }
    const glm::vec3 at = ball->transform().position();
    std::optional<glm::vec3> nearest;
    for (const engine::Transform* child : enemies->transform().children()) {
        const glm::vec3 p = child->position();
        const float ahead = p.x - at.x;
        if (child->gameObject().activeInHierarchy() && std::abs(p.z - at.z) < kLaneHalfWidth &&
            ahead > 0.0f && ahead < kLookAhead && (!nearest || p.x < nearest->x)) {
            nearest = p;
        }
    }
    return nearest;
}

void TutorialMask::Update() {
    if (!shown_ && hole && hole->isTurning) {
        shown_ = true;
        engine::PlayerPrefs::SetInt(kDoneKey, 1);
    }
    if (shown_ && !learnt_ && hole && !hole->isTurning) {
        learnt_ = true;
    }
    const bool lesson = OnThisLevel() && InPlay();
    const std::optional<glm::vec3> blocker = lesson && !learnt_ ? Blocker() : std::nullopt;
    Hold(blocker && blocker->x - ball->transform().position().x < holdDistance);
    const bool show = lesson && !shown_;
    if (mask && mask->activeSelf() != show) {
        mask->SetActive(show);
    }
    if (show) {
        Show();
    }
}

void TutorialMask::Hold(bool hold) {
    if (hold == holding_ || !ball || !hole) {
        return;
    }
    // The ball is let go only into play: a level that ended meanwhile keeps its actors still.
    if (hold || InPlay()) {
        ball->AllowControl(!hold);
    }
    holding_ = hold;
    holeX_ = hole->transform().position().x;
}

void TutorialMask::LateUpdate() {
    if (!holding_ || !hole) {
        return;
    }
    // While the ball waits the hole does not run on ahead: it moves only where the finger
    // takes it. A move of exactly this frame's advance is the hole's own (a finger held over
    // empty space leaves the hole advancing); any other is the drag's.
    glm::vec3 at = hole->transform().position();
    const float advance = hole->speed * engine::Time::deltaTime();
    if (std::abs(at.x - holeX_ - advance) > kSameX) {
        holeX_ = at.x;
    } else if (at.x != holeX_) {
        at.x = holeX_;
        hole->transform().SetPosition(at);
    }
}

void TutorialMask::Show() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!camera || !canvas || !hole) {
        return;
    }
    clock_ += engine::Time::deltaTime();
    const float scale = canvas->scaleFactor();
    // Canvas units from the corner of this object's rectangle (inside a notched phone's safe
    // area it is not the screen's); the shades still reach the screen's edges, notch and all.
    const auto* rect = GetComponent<engine::RectTransform>();
    const glm::vec2 corner = rect ? rect->screenRect().min() : glm::vec2(0.0f);
    const auto onCanvas = [&](const glm::vec3& world) {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return (glm::vec2(p.x, p.y) - corner) / scale;
    };
    const glm::vec3 from = hole->transform().position();
    // Onto the critter in the way; with none in sight, into the ball's lane.
    const glm::vec3 to =
        Blocker().value_or(glm::vec3(from.x, from.y, ball ? ball->transform().position().z : 0));
    // The window holds the whole hole, as large as its reach (which grows with it).
    const auto* reach = hole->GetComponent<engine::SphereCollider>();
    const float radius = reach ? reach->radius() * hole->transform().lossyScale().x : 0.0f;
    const glm::vec2 centre = onCanvas({from.x, 0.0f, from.z});
    const glm::vec2 rim = glm::abs(onCanvas({from.x + radius, 0.0f, from.z + radius}) - centre);
    const glm::vec2 screenMin = -corner / scale;
    const glm::vec2 screenMax =
        screenMin + glm::vec2(static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())) /
                        scale;
    Place(centre, rim, onCanvas({to.x, 0.0f, to.z}), screenMin, screenMax);
}

void TutorialMask::Place(glm::vec2 from, glm::vec2 rim, glm::vec2 to, glm::vec2 screenMin,
                         glm::vec2 screenMax) {
    const glm::vec2 lo = glm::min(from - rim, to) - window * 0.5f;
    const glm::vec2 hi = glm::max(from + rim, to) + window * 0.5f;
    // Rectangles as (min, max) in canvas units from the bottom left of this object's rectangle.
    const glm::vec2 rects[4][2] = {{{screenMin.x, hi.y}, {screenMax.x, screenMax.y}},
                                   {{screenMin.x, screenMin.y}, {screenMax.x, lo.y}},
                                   {{screenMin.x, lo.y}, {lo.x, hi.y}},
                                   {{hi.x, lo.y}, {screenMax.x, hi.y}}};
    for (std::size_t i = 0; i < shade.size() && i < 4; ++i) {
        if (engine::RectTransform* r = shade[i].get()) {
            const glm::vec2 size = glm::max(rects[i][1] - rects[i][0], glm::vec2(0.0f));
            r->anchoredPosition = rects[i][0] + size * 0.5f;
            r->sizeDelta = size;
        }
    }
    engine::RectTransform* h = hand.get();
    if (!h) {
        return;
    }
    // Where the stroke is: the fingertip's point, how far it is pressed down (0 up, 1 down) and
    // how much of the hand shows.
    float t = std::fmod(clock_, kStroke);
    glm::vec2 tip = from;
    float pressed = 0.0f;
    float shown = 1.0f;
    if (t < kComeIn) {
        shown = Smooth(t / kComeIn);
    } else if ((t -= kComeIn) < kPress) {
        pressed = Smooth(t / kPress);
    } else if ((t -= kPress) < kSlide) {
        pressed = 1.0f;
        tip = glm::mix(from, to, Smooth(t / kSlide));
    } else if ((t -= kSlide) < kLift) {
        tip = to;
        pressed = 1.0f - Smooth(t / kLift);
    } else {
        tip = to;
        shown = 1.0f - Smooth((t - kLift) / kRest);
    }
    // The rectangle's pivot is the icon's fingertip; pressing shrinks the hand a little towards
    // it, as a hand seen from above comes closer to the glass.
    const float grow = 1.0f - 0.12f * pressed;
    h->transform().SetLocalScale({grow, grow, 1.0f});
    h->anchoredPosition = tip;
    if (auto* image = h->GetComponent<engine::Image>()) {
        image->color.a = 0.95f * shown;
    }
}
