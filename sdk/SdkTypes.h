#pragma once
// Registers the component types the SDK layer provides, so scene files can name them.
namespace engine {
class TypeRegistry;
}
namespace PublisherSdk {
void RegisterSdkTypes(engine::TypeRegistry& registry);
}
