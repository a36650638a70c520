#pragma once
// Registers AudioSource and its fields for scene files ("clip" names a registered audio clip).
namespace engine {
class TypeRegistry;
void RegisterAudioTypes(TypeRegistry& registry);
}  // namespace engine
