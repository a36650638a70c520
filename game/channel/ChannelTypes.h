#pragma once
// Registers the store-channel widgets and the exit flow's components, so scene files can name
// them.
namespace engine {
class TypeRegistry;
}

void RegisterChannelTypes(engine::TypeRegistry& registry);
