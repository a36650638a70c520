#pragma once
// Registers the level flow's component types (fields and button-callable methods) for scene
// files.
namespace engine {
class TypeRegistry;
}

void RegisterLevelTypes(engine::TypeRegistry& registry);
