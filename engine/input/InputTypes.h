#pragma once
// Registers the input-side components for scene files: Camera.
namespace engine {
class TypeRegistry;
void RegisterInputTypes(TypeRegistry& registry);
}  // namespace engine
