/*
 * Keeps prefab documents in a process-wide map by name and builds world objects from them. Add and
 * AddFolder fill the map, Load hands out a Prefab that shares the stored document, and Instantiate
 * passes that document to a SceneBuilder for the current world.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct PrefabIndex {
    std::map<std::string, Prefab, std::less<>> prefabs;
};

std::map<std::string, Prefab, std::less<>>& Index() {
    return ProcessState::Lasting<PrefabIndex>().prefabs;
}
}  // namespace

void Resources::Add(std::string name, Value entry) {
    Prefab prefab(name, std::make_shared<const Value>(std::move(entry)));
    Index()[std::move(name)] = std::move(prefab);
}

void Resources::AddFolder(const std::string& folder) {
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty range instead of throwing, so the
    // test after the loop reports it.
    for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
        if (file.path().extension() == ".json") {
            Add(file.path().stem().string(), ReadJsonFile(file.path().string()));
        }
    }
    if (ec) {
        throw SceneError(folder + ": cannot list the prefab folder: " + ec.message());
    }
}

Prefab Resources::Load(std::string_view name) {
    auto it = Index().find(name);
    if (it == Index().end()) {
        Log::Warning("Resources: no prefab named '" + std::string(name) + "'");
        return {};
    }
    // The copy holds its own shared_ptr, so it stays usable after Clear or a later Add of the same
    // name.
    return it->second;
}

void Resources::Clear() {
    Index().clear();
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        throw SceneError("Instantiate: the prefab is empty");
    }
    return SceneBuilder(World::Current())
        .BuildEntry(prefab.entry(), "prefab '" + prefab.name() + "'", parent, "(Clone)");
}

}  // namespace engine
