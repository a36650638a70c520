/*
 * Turns a choice of level into a scene load request and an analytics start event. Both LoadScene
 * overloads check the choice against the current world's build list first. The one taking a name
 * leaves its reporting to ReportStart, while the one taking an index reports by itself. No state
 * is kept between calls.
 */
#include "game/level/SceneLoadManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "sdk/PublisherSdk.h"

std::string SceneLoadManager::DigitsOf(const std::string& sceneName) {
    std::string digits;
    // The plain range test ignores the locale and is well defined for negative char values, such
    // as the bytes of a UTF-8 name.
    std::ranges::copy_if(sceneName, std::back_inserter(digits),
                         [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

void SceneLoadManager::LoadScene(const std::string& sceneNamee) {
    engine::World& world = engine::World::Current();
    if (world.BuildIndexOf(sceneNamee) < 0) {
        engine::Log::Error("SceneLoadManager.LoadScene: no level scene named '" + sceneNamee +
                           "' in the build list; nothing is loaded");
    } else {
        world.RequestLoad(sceneNamee);
    }
    ReportStart(sceneNamee);
}

void SceneLoadManager::ReportStart(const std::string& sceneNamee) {
    const std::string digits = DigitsOf(sceneNamee);
    engine::Log::Info("sceneName" + digits);
    PublisherSdk::SdkStats::startLevel("Level" + digits);
}

void SceneLoadManager::LoadScene(int sceneBuildIndex) {
    engine::World& world = engine::World::Current();
    const int count = static_cast<int>(world.buildList().size());
    if (sceneBuildIndex < 0 || sceneBuildIndex >= count) {
        engine::Log::Error("SceneLoadManager.LoadScene: build index " +
                           engine::ToText(sceneBuildIndex) + " is outside the build list (" +
                           engine::ToText(count) + " scenes); nothing is loaded");
        return;
    }
    // Reached only past the range check, so index 5 in a list of 5 scenes leaves no start event
    // behind.
    PublisherSdk::SdkStats::startLevel("Level" + engine::ToText(sceneBuildIndex));
    world.RequestLoad(sceneBuildIndex);
}
