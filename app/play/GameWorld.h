#pragma once
// GameWorld: the headless game as holegame runs it, for the executable, the bot's tests and the
// benchmarks alike: the engine, SDK and game types registered once, a world with input,
// physics, UI, graphics and audio (silent), and the sixty levels in its build list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "game/content/GameContent.h"

namespace play {

// Registers every component type (engine, SDK, game) with the global registry.
void RegisterAllTypes();

// Adds the frame systems to a world: input (with `script`), then whatever `afterInput` adds (a
// window's renderer and sound device), physics, UI, graphics, audio (silent unless a sound
// device was installed) and video.
void InstallSystems(engine::World& world, std::vector<engine::InputEvent> script = {},
                    const std::function<void(engine::World&)>& afterInput = {});

// A world with its systems (InstallSystems) and the levels (game_content::InstallLevels).
struct GameWorld {
    engine::World& world;
    game_content::Levels levels;
};

}  // namespace play
