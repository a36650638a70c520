#pragma once
// Registers the physics components for scene files: BoxCollider, SphereCollider,
// CapsuleCollider and Rigidbody.
namespace engine {
class TypeRegistry;
void RegisterPhysicsTypes(TypeRegistry& registry);
}  // namespace engine
