#pragma once
// Registers the stand-alone controllers (swipe, drag and finger marker), the rotation lock and
// the two spinners for scene files.
namespace engine {
class TypeRegistry;
}

void RegisterControllerTypes(engine::TypeRegistry& registry);
