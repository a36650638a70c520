#pragma once
// GameWorld: the one place that says which types the game registers and which systems its world
// runs, in which order. holegame, the bot, the game's and the executable's tests and the
// benchmarks all assemble their worlds here, so every one of them runs the shipped system set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "game/content/GameContent.h"

namespace game_content {

// Registers every component type (engine, SDK, game) with the global registry.
void RegisterAllTypes();

// Adds the frame systems to a world: input (with `script`), then whatever `afterInput` adds (a
// window's renderer and sound device), physics, UI, graphics, audio (silent unless a sound
// device was installed) and video.
void InstallSystems(engine::World& world, std::vector<engine::InputEvent> script = {},
                    const std::function<void(engine::World&)>& afterInput = {});

// A world with its systems (InstallSystems) and the levels (InstallLevels).
struct GameWorld {
    engine::World& world;
    Levels levels;
};

}  // namespace game_content
