#pragma once
// Registers the gameplay component types (fields and methods callable by name from buttons and
// animation events) for scene files.
namespace engine {
class TypeRegistry;
}

void RegisterGameplayTypes(engine::TypeRegistry& registry);
