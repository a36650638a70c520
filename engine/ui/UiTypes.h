#pragma once
// Registers the UI component types for scene files.
namespace engine {
class TypeRegistry;
void RegisterUiTypes(TypeRegistry& registry);
}  // namespace engine
