#pragma once
// Transform: position, rotation and scale of a game object, local to its parent, and the
// object's place in the hierarchy (parent and ordered children).
//
// Rotations are quaternions; Euler angles are degrees applied z, then x, then y, and are
// re-derived from the quaternion whenever they are read (so reads may differ from what was set
// by a whole turn or a mirrored triple).
//
// The local-to-world matrix and its inverse are computed when first asked for after a change of
// this transform or of one above it, and kept until the next change. version() changes with
// every change that may move the world pose, so a reader can tell that nothing moved.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/ObjectWatch.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform : public Object {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform() override;

    GameObject& gameObject() const { return *owner_; }

    const glm::vec3& localPosition() const { return position_; }
    void SetLocalPosition(const glm::vec3& p) {
        position_ = p;
        Changed();
    }
    const glm::quat& localRotation() const { return rotation_; }
    void SetLocalRotation(const glm::quat& q) {
        rotation_ = q;
        Changed();
    }
    const glm::vec3& localScale() const { return scale_; }
    void SetLocalScale(const glm::vec3& s) {
        scale_ = s;
        Changed();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const { return parent_ ? parent_->TransformPoint(position_) : position_; }
    void SetPosition(const glm::vec3& p) {
        if (parent_) {
            SetPositionUnderParent(p);
            return;
        }
        position_ = p;
        Changed();
    }
    glm::quat rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale ignoring shear, as the product of the chain's local scales.
    glm::vec3 lossyScale() const { return parent_ ? parent_->lossyScale() * scale_ : scale_; }

    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;
    // Changes whenever this transform or one above it changes.
    unsigned long long version() const { return version_; }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 right() const { return TransformDirection({1, 0, 0}); }
    glm::vec3 up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 forward() const { return TransformDirection({0, 0, 1}); }

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    // Adds Euler angles (degrees, z then x then y) about the local or the world axes.
    void Rotate(const glm::vec3& degrees, Space space = Space::Self);

    Transform* parent() const { return parent_; }
    // Re-parents (nullptr: to the root). With worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Direct child by exact name, inactive ones included; "a/b" walks down the path.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform& other) const;
    const std::vector<Transform*>& children() const { return children_; }

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

  private:
    friend class World;
    void DetachFromParent();
    friend class GameObject;
    friend class ObjectWatch;
    // This transform and everything below it moved: tell the watches, forget the matrices.
    void Changed() {
        ++version_;
        // Before the shortcut below: a watch may have read this pose (not its matrix) since.
        NoteChange(ObjectWatch::kMoved);
        // A transform whose matrix is stale has not been read since its last change, and
        // neither has anything below it (reading a child's pose computes this matrix): they are
        // all stale already, with their versions moved on.
        if (!matrixStale_) {
            MatrixChanged();
        }
    }
    void MatrixChanged();
    void SetPositionUnderParent(const glm::vec3& p);
    // Tells the systems watching the object what changed (ObjectWatch.h). The watches are kept
    // here, where the change they hear most (a move) is made.
    void NoteChange(unsigned change) {
        for (ObjectWatch* w = watches_; w; w = w->next_) {
            w->Note(change);
        }
    }

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale_{1.0f};
    unsigned long long version_ = 0;
    mutable bool matrixStale_ = true;
    mutable bool inverseStale_ = true;
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
    ObjectWatch* watches_ = nullptr;
};

}  // namespace engine
