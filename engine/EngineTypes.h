#pragma once
// Registers every component type the engine itself provides, so scene files can name them.
namespace engine {
class TypeRegistry;
void RegisterEngineTypes(TypeRegistry& registry);
}  // namespace engine
