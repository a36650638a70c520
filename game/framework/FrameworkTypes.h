#pragma once
// Registers the framework's scene components, so scene files can name them.
namespace engine {
class TypeRegistry;
}

void RegisterFrameworkTypes(engine::TypeRegistry& registry);
