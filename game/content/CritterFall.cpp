#include "game/content/CritterFall.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"

namespace {
constexpr float kGravity = 7.0f;      // units/s^2: a little slow, so the fall is seen
constexpr float kTipRadians = 2.0f;   // over the rim, head first
constexpr float kTurnRadians = 3.5f;  // about the upright while it falls
constexpr float kDarkest = 0.08f;     // of its own colours, at the bottom
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
}  // namespace

void CritterFall::Awake() {
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& standIn = child->gameObject();
        // Drop and Move use both components without a null check, so a child lacking either stays
        // out of the pool.
        if (standIn.GetComponent<engine::MeshFilter>() &&
            standIn.GetComponent<engine::MeshRenderer>()) {
            falls_.push_back(Fall{.standIn = engine::Ref<engine::GameObject>(&standIn)});
            standIn.SetActive(false);
        }
    }
}

int CritterFall::falling() const {
    return static_cast<int>(std::ranges::count_if(
        falls_, [](const Fall& f) { return f.standIn && f.standIn->activeSelf(); }));
}

void CritterFall::Drop(const engine::GameObject& critter) {
    const auto* filter = critter.GetComponent<engine::MeshFilter>();
    const auto* look = critter.GetComponent<engine::MeshRenderer>();
    if (!hole || !filter || falls_.empty()) {
        return;
    }
    const auto idle = std::find_if(falls_.begin(), falls_.end(), [](const Fall& f) {
        return f.standIn && !f.standIn->activeSelf();
    });
    // With none idle the greatest age wins: of falls aged 0.2, 0.7 and 0.5 the second is
    // restarted, being the nearest to its end.
    Fall& fall =
        idle != falls_.end()
            ? *idle
            : *std::max_element(falls_.begin(), falls_.end(),
                                [](const Fall& a, const Fall& b) { return a.age < b.age; });
    if (!fall.standIn) {
        return;
    }
    engine::GameObject& standIn = *fall.standIn;
    standIn.GetComponent<engine::MeshFilter>()->mesh = filter->mesh;
    standIn.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(look ? look->sharedMaterial()
                                                                         : nullptr);
    // Kept relative to the hole, so the fall travels along with a hole that moves.
    fall.from = critter.transform().position() - hole->position();
    fall.pose = critter.transform().rotation();
    // The undarkened colour is kept because Move scales it afresh each frame; shading the current
    // colour would compound.
    fall.colour =
        look && look->sharedMaterial() ? look->sharedMaterial()->color() : engine::Color::White();
    fall.age = 0.0f;
    standIn.transform().SetLocalScale(critter.transform().localScale());
    Move(fall);
    standIn.SetActive(true);
}

void CritterFall::Update() {
    const float dt = engine::Time::deltaTime();
    for (Fall& fall : falls_) {
        if (!fall.standIn || !fall.standIn->activeSelf()) {
            continue;
        }
        fall.age += dt;
        if (fall.age >= seconds || !hole) {
            fall.standIn->SetActive(false);
            continue;
        }
        Move(fall);
    }
}

void CritterFall::Move(Fall& fall) const {
    const float t = std::clamp(fall.age / seconds, 0.0f, 1.0f);
    // Smoothstep, slow at the rim and again at the middle: a quarter of the way through it is
    // 0.0625 * 2.5, about 0.16, and halfway it is 0.5.
    const float inwards = t * t * (3.0f - 2.0f * t);
    // The level part of the offset also sets the tipping axis below; when it is almost zero it has
    // no usable direction, so the z axis stands in.
    const glm::vec3 aside{fall.from.x, 0.0f, fall.from.z};
    // Driven by the age and not by t, so a longer fall also goes deeper: 0.8 s gives 0.5 * 7 *
    // 0.64 = 2.24 units.
    const float drop = 0.5f * kGravity * fall.age * fall.age;
    engine::Transform& where = fall.standIn->transform();
    where.SetPosition(hole->position() + aside * (1.0f - inwards) +
                      glm::vec3(0.0f, fall.from.y - drop, 0.0f));
    // It tips about the line along the rim: its top goes over towards the middle.
    const glm::vec3 rimLine = glm::length(aside) > 1e-4f ? glm::normalize(glm::cross(aside, kUp))
                                                         : glm::vec3(0.0f, 0.0f, 1.0f);
    where.SetRotation(glm::angleAxis(kTipRadians * inwards, rimLine) *
                      glm::angleAxis(kTurnRadians * t, kUp) * fall.pose);
    // Runs in a straight line from 1 down to kDarkest; halfway it is 1 - 0.92 * 0.5 = 0.54.
    const float shade = 1.0f + (kDarkest - 1.0f) * t;
    const engine::Color& c = fall.colour;
    where.gameObject().GetComponent<engine::MeshRenderer>()->material().SetColor(
        {c.r * shade, c.g * shade, c.b * shade, c.a});
}
