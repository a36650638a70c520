/*
 * Binds scene field names to the physics components, mostly through their setters, so that a
 * loaded value takes the same path as one set by game code.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

template <class T>
TypeBuilder<T>& ColliderFields(TypeBuilder<T>&& builder) {
    // The result refers to the builder passed in, so callers chain their own fields within the
    // same statement.
    return builder.Setter("isTrigger", &T::SetTrigger).Setter("center", &T::SetCenter);
}

}  // namespace

void RegisterPhysicsTypes(TypeRegistry& registry) {
    ColliderFields(registry.Register<BoxCollider>("BoxCollider"))
        .Setter("size", &BoxCollider::SetSize);
    ColliderFields(registry.Register<SphereCollider>("SphereCollider"))
        .Setter("radius", &SphereCollider::SetRadius);
    ColliderFields(registry.Register<CapsuleCollider>("CapsuleCollider"))
        .Setter("radius", &CapsuleCollider::SetRadius)
        .Setter("height", &CapsuleCollider::SetHeight)
        .Setter("direction", &CapsuleCollider::SetDirection);
    // useGravity and mass are bound as plain members; only isKinematic goes through a setter.
    registry.Register<Rigidbody>("Rigidbody")
        .Setter("isKinematic", &Rigidbody::SetKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("mass", &Rigidbody::mass);
}

}  // namespace engine
