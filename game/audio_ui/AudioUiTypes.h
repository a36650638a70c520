#pragma once
// Registers the audio and UI component types (settings toggles, background music, button pulse,
// pointer-event relay, test panel) for scene files.
namespace engine {
class TypeRegistry;
}

void RegisterAudioUiTypes(engine::TypeRegistry& registry);
