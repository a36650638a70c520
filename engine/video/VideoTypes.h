#pragma once
// Registers VideoPlayer and its fields for scene files ("clip" names a registered video clip;
// "loopPointReached" holds listeners like a button's click).
namespace engine {
class TypeRegistry;
void RegisterVideoTypes(TypeRegistry& registry);
}  // namespace engine
