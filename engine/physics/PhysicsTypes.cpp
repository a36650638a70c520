/*
 * Binds scene-file names to the members of the collider types and Rigidbody. Each collider passes
 * through ColliderFields, which adds the fields declared on Collider, then chains its own sizes.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Finish the chain in the calling statement: a temporary builder passed in dies at its end, and
// the returned reference with it.
template <class T>
TypeBuilder<T>& ColliderFields(TypeBuilder<T>&& builder) {
    return builder.Field("isTrigger", &T::isTrigger).Field("center", &T::center);
}

}  // namespace

void RegisterPhysicsTypes(TypeRegistry& registry) {
    ColliderFields(registry.Register<BoxCollider>("BoxCollider")).Field("size", &BoxCollider::size);
    ColliderFields(registry.Register<SphereCollider>("SphereCollider"))
        .Field("radius", &SphereCollider::radius);
    ColliderFields(registry.Register<CapsuleCollider>("CapsuleCollider"))
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    registry.Register<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("mass", &Rigidbody::mass);
}

}  // namespace engine
