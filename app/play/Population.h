#pragma once
// Population: simulated players for balancing. Human players steer like the bot (the same
// sight, the same input queue) within human limits: they see late, move the finger slower, aim
// off and shake, and press Play after a while; they come in three kinds from careless to
// careful, each player drawn with its own limits. Blind players never look at the enemies: a
// hold at a fixed distance ahead of the ball, or a sine sweep across the track; a level that
// one of them wins is a level that does not ask for play.
//
// Every trial starts the level afresh the way a returning player resumes it, so trials do not
// depend on one another; a seed gives the same players and the same outcomes on every run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/play/Autoplay.h"
#include "app/play/Bot.h"
#include "game/GameWorld.h"

namespace play {

struct NamedStyle {
    std::string name;
    Style style;
};

// `count` human players for the given seed, careless, casual and careful in turn.
std::vector<NamedStyle> HumanPlayers(int count, std::uint32_t seed);
// The blind players: holds 1.5, 3 and 5 units ahead of the ball, and three sine sweeps.
std::vector<NamedStyle> BlindPlayers();

// Starts `level` from its main menu, as the game resumes it, and plays it once in `style`; a
// won level is left through its win panel's next-level button.
LevelResult PlayOnce(game_content::GameWorld& game, int level, const Style& style);

struct LevelWinRate {
    int level = 0;
    int players = 0;
    int won = 0;
    float difficulty = 0.0f;
    float rate() const { return players > 0 ? static_cast<float>(won) / players : 0.0f; }
};

// Each player of `players` plays each level from..to once (its own seed per level). With an
// `analyticsFolder`, each player's analytics go to their own file there (PlayerAnalyticsFile),
// as one install, each play a session of its own, as a returning player's run is.
std::vector<LevelWinRate> RunPopulation(
    game_content::GameWorld& game, int from, int to, const std::vector<NamedStyle>& players,
    const std::function<void(const LevelWinRate&)>& onLevel = {},
    const std::string& analyticsFolder = {});

// "<folder>/player-007.jsonl" for the 7th player (counting from 1).
std::string PlayerAnalyticsFile(const std::string& folder, int player);

struct BlindRun {
    std::string name;
    std::vector<int> levelsWon;
};

// Each blind player plays each level from..to once.
std::vector<BlindRun> RunBlind(game_content::GameWorld& game, int from, int to);

// "population level=N won=W of=P rate=R difficulty=X"
std::string WinRateLine(const LevelWinRate& rate);
// "blind hold1.5 won=K levels=2,7,..."
std::string BlindLine(const BlindRun& run);

}  // namespace play
