#pragma once
// Registers the graphics components (MeshFilter, MeshRenderer, ParticleSystem, Animator) and
// their fields for scene files.
namespace engine {
class TypeRegistry;
void RegisterGraphicsTypes(TypeRegistry& registry);
}  // namespace engine
