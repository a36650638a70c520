/*
 * Holds a pose as local position, rotation and scale, and derives world values through the parent
 * chain. Setters end in Changed(), which marks the cached matrices stale here and below; the
 * matrix getters rebuild them on the next read, parents first. Re-parenting edits both the child's
 * parent_ and the parent's children_, which have to agree.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // A tiny negative such as -0.000001 rounds to exactly 360 when 360 is added; this check keeps
    // the result below 360.
    return d == 360.0f ? 0.0f : d;
}

}  // namespace

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(degrees.x * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(degrees.y * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(degrees.z * kDegToRad, glm::vec3(0, 0, 1));
    // The rightmost factor turns first. QuatToEuler() solves for exactly this order, so the two
    // have to change together.
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    // Inverse of R = Ry * Rx * Rz. m[c][r] in glm's column-major layout.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: put everything into y
        // Near x = 90 only the difference of y and z is left in the matrix, near -90 only their
        // sum: (90, 30, 10) reads back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(rotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    rotation_ = EulerToQuat(degrees);
    Changed();
}

Transform::~Transform() {
    // Stop() has to unlink the watch from this list, since the loop rereads the head until it is
    // null.
    while (watches_) {
        watches_->Stop();
    }
}

void Transform::MatrixChanged() {
    matrixStale_ = true;
    inverseStale_ = true;
    // Goes through Changed() so that each child also moves its version on and tells its watches;
    // the descent ends at children whose matrix is already stale.
    for (Transform* child : children_) {
        child->Changed();
    }
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (matrixStale_) {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), position_) *
                                glm::mat4_cast(rotation_) * glm::scale(glm::mat4(1.0f), scale_);
        // Reading the parent's matrix refreshes the whole chain above, so a fresh matrix here
        // means fresh ones up to the root; the early stop in Changed() relies on that.
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        matrixStale_ = false;
    }
    return localToWorld_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    // A read of localToWorldMatrix() clears matrixStale_ alone, so inverseStale_ is what tells
    // that the inverse still belongs to an older pose.
    if (inverseStale_ || matrixStale_) {
        worldToLocal_ = glm::inverse(localToWorldMatrix());
        inverseStale_ = false;
    }
    return worldToLocal_;
}

void Transform::SetPositionUnderParent(const glm::vec3& p) {
    position_ = parent_->InverseTransformPoint(p);
    Changed();
}

void Transform::SetRotation(const glm::quat& q) {
    rotation_ = parent_ ? glm::inverse(parent_->rotation()) * q : q;
    Changed();
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    if (space == Space::World) {
        SetPosition(position() + delta);
    } else {
        SetPosition(position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const glm::vec3& degrees, Space space) {
    const glm::quat delta = EulerToQuat(degrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        rotation_ = rotation_ * delta;
        Changed();
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
        Changed();
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // Starting at the new parent itself also catches an object put under itself. A loop would make
    // the recursive world getters never end.
    for (const Transform* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Transform.SetParent: '" + gameObject().Path() + "' cannot go under '" +
                       parent->gameObject().Path() +
                       "', which is itself or inside it; the parent is left unchanged");
            return;
        }
    }
    // Read before detaching, because these getters go through the old parent_.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    Changed();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        scale_ = worldScale / parentScale;
        Changed();
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name is taken for good: with two children "a", the path "a/b"
        // searches only the first.
        for (const Transform* child : current->children_) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and gives nullptr, not the object itself.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this, so a transform counts as a child of itself.
    for (const Transform* p = this; p; p = p->parent_) {
        if (p == &other) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
