#pragma once
// Registers the level content's own component types for scene files.
namespace engine {
class TypeRegistry;
}

void RegisterContentTypes(engine::TypeRegistry& registry);
