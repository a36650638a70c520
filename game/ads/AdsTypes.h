#pragma once
// Registers the ad glue's scene components, so scene files can name them.
namespace engine {
class TypeRegistry;
}

void RegisterAdsTypes(engine::TypeRegistry& registry);
