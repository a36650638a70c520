#pragma once
// Autoplay: the bot plays a range of levels in order through the game's own flow. The first
// level is reached by remembering it (as leaving the level before it would have), each level is
// played from its main menu, and the next one is reached through the win panel's next-level
// button, or after a loss through the level-skip video when it is offered, else a restart.
#include <functional>
#include <string>
#include <vector>

#include "app/play/Bot.h"
#include "game/GameWorld.h"

namespace play {

struct LevelResult {
    int level = 0;
    bool won = false;
    float seconds = 0.0f;   // of play, from Play to the outcome
    int swallowed = 0;      // enemies seen to vanish into the hole
    float closest = -1.0f;  // the least distance seen between the ball and an enemy (-1: none)
    float difficulty = 0.0f;
};

// Plays the loaded level from its main menu until it is won or lost (or has run far past the
// ball's travel time, which counts as lost). Leaves the level on its end panel.
LevelResult PlayLevel(game_content::GameWorld& game, Bot& bot);

// Steps, the bot leaving through the end panel (the next level after a win), until a fresh
// scene shows its main menu; false when none does within a minute.
bool LeaveLevel(engine::World& world, Bot& bot);

// Remembers level `from` as "last", starts the game at build index 0 (the level flow resumes
// "last") and plays on until level `to` has been left, calling onResult after each level.
// Three attempts at one level without getting past it end the run.
std::vector<LevelResult> Autoplay(game_content::GameWorld& game, int from, int to,
                                  const std::function<void(const LevelResult&)>& onResult = {});

// "level=N result=won|lost seconds=S swallowed=K closest=D difficulty=X"
std::string ResultLine(const LevelResult& result);
// "won=W lost=L"
std::string SummaryLine(const std::vector<LevelResult>& results);

}  // namespace play
