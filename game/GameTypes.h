#pragma once
// Registers every component type the game provides, so scene files can name them. Each
// subsystem has its own registration function, called from here.
namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(engine::TypeRegistry& registry);
