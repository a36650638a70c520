#pragma once
// VideoHabit: what a simulated player does with the rewarded videos of the lose panel. Some
// take the revive video ("看视频复活") on a loss, and of those some close it before its end and
// so earn nothing; some skip a level ("跳过本关") once they have lost a few levels in a row; the
// rest put the game away on the lose panel. Every choice is a draw from the trial's own seeded
// stream and every action is a tap through the bot, so a seed makes the same choices, and the
// SDK and the analytics see what a player's taps would make them see.
#include <cstdint>
#include <random>

#include "app/play/Autoplay.h"
#include "app/play/Bot.h"
#include "game/GameWorld.h"

namespace play {

struct VideoHabit {
    float revive = 0.0f;      // the chance that a loss is revived, when the video is offered
    float closeEarly = 0.0f;  // the chance that a revive video is closed before its end
    int skipAfter = 0;        // levels lost in a row from which a lost level is skipped; 0: never
};

// A player's habit, drawn from `random`: about a third of the losses revived, a quarter of
// those videos closed early, and half the players skipping from their second or third loss in
// a row.
VideoHabit DrawVideoHabit(std::mt19937& random);

// What came of a lost level's lose panel.
struct AfterLoss {
    int revives = 0;      // revive videos that paid out (each puts the ball back on)
    int closedEarly = 0;  // revive videos closed before their end
    bool wonAfterRevive = false;
    bool skipped = false;  // the skip video paid out and the next level was loaded
};

// On the lose panel of the level just lost, the `lossesInARow`-th level running that the player
// lost: revives (and plays the level on, to the next loss or the win, leaving a win through the
// win panel), skips or stays, as `habit` and `random` decide.
AfterLoss MeetLosePanel(game_content::GameWorld& game, Bot& bot, const VideoHabit& habit,
                        int lossesInARow, std::mt19937& random);

}  // namespace play
