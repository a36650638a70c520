#pragma once
// Population: simulated players for balancing. Human players steer like the bot (the same
// sight, the same input queue) within human limits: they see late, move the finger slower, aim
// off and shake, and press Play after a while; they come in three kinds from careless to
// careful, each player drawn with its own limits. Blind players never look at the enemies: a
// hold at a fixed distance ahead of the ball, or a sine sweep across the track; a level that
// one of them wins is a level that does not ask for play.
//
// A human player also has a habit with the lose panel's rewarded videos (VideoHabit): the
// revive, closed early now and then, and the level skip after losses in a row. A level counts
// as won only when it is won on the first try, before any revive: that is what the level asks
// of a player; what the videos then make of a loss is counted beside it.
//
// Every trial starts the level afresh the way a returning player resumes it; a seed gives the
// same players and the same outcomes on every run of the same levels. An outcome still depends
// a little on the trials before it, through what the process keeps between them (its clocks,
// the SDK's fill and pacing): a level played alone and the same level in a range of levels are
// two samples of the same players, not one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/play/Autoplay.h"
#include "app/play/Bot.h"
#include "app/play/VideoHabit.h"
#include "game/GameWorld.h"

namespace play {

struct NamedStyle {
    std::string name;
    Style style;
    VideoHabit videos;  // the blind players take none
};

// `count` human players for the given seed, careless, casual and careful in turn.
std::vector<NamedStyle> HumanPlayers(int count, std::uint32_t seed);
// The blind players: holds 1.5, 3 and 5 units ahead of the ball, and three sine sweeps.
std::vector<NamedStyle> BlindPlayers();

// One level played once: its first try, and what the lose panel then made of a loss.
struct Trial {
    LevelResult play;
    AfterLoss afterLoss;
};

// Starts `level` from its main menu, as the game resumes it, and plays it once in `style`; a
// won level is left through its win panel's next-level button, a lost one's lose panel is met
// as `videos` says, the `lossesInARow`-th level lost running (none: it is left as it stands).
Trial PlayOnce(game_content::GameWorld& game, int level, const Style& style,
               const VideoHabit& videos = {}, int lossesInARow = 1);

struct LevelWinRate {
    int level = 0;
    int players = 0;
    int won = 0;  // on the first try
    float difficulty = 0.0f;
    int revived = 0;  // revive videos that paid out, putting the ball back into play
    int wonAfterRevive = 0;
    int skipped = 0;  // players who skipped the level with its video
    float rate() const { return players > 0 ? static_cast<float>(won) / players : 0.0f; }
};

// Each player of `players` plays each level from..to once (its own seed per level). With an
// `analyticsFolder`, each player's analytics go to their own file there (PlayerAnalyticsFile),
// as one install, each play a session of its own, as a returning player's run is. A player's
// losses in a row run on from level to level (a win or a skip ends them).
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

// "population level=N won=W of=P rate=R difficulty=X revived=V won_after_revive=A skipped=S"
std::string WinRateLine(const LevelWinRate& rate);
// "blind hold1.5 won=K levels=2,7,..."
std::string BlindLine(const BlindRun& run);

}  // namespace play
