#include "app/play/VideoHabit.h"

#include "engine/core/GameObject.h"
#include "sdk/SdkBackend.h"

namespace play {
namespace {

constexpr int kMaxRevives = 3;     // a player revives one level at most this often
constexpr int kSettleFrames = 20;  // frames without an ad before the lose panel is read
constexpr int kPatienceFrames = 60 * 60;

float Uniform(std::mt19937& random) {
    return static_cast<float>(random()) / 4294967296.0f;
}

bool Chance(std::mt19937& random, float p) {
    return Uniform(random) < p;
}

bool Shown(const engine::World& world, std::string_view path) {
    const engine::GameObject* o = world.FindByPath(path);
    return o && o->activeInHierarchy();
}

// Steps with the bot's hands until play goes on, or the lose panel has stood kSettleFrames
// frames with no ad over it (an interstitial closed, a video and its answer gone); false when
// neither comes within a minute.
bool Settle(engine::World& world, Bot& bot) {
    int calm = 0;
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        const Sight& sight = bot.Act(world);
        if (sight.playing) {
            return true;
        }
        calm = sight.lost && !sight.adOnScreen ? calm + 1 : 0;
        if (calm >= kSettleFrames) {
            return true;
        }
        world.Step();
    }
    return false;
}

}  // namespace

VideoHabit DrawVideoHabit(std::mt19937& random) {
    VideoHabit habit;
    habit.revive = 0.1f + 0.5f * Uniform(random);
    habit.closeEarly = 0.1f + 0.3f * Uniform(random);
    habit.skipAfter = Chance(random, 0.5f) ? 0 : Chance(random, 0.5f) ? 2 : 3;
    return habit;
}

AfterLoss MeetLosePanel(game_content::GameWorld& game, Bot& bot, const VideoHabit& habit,
                        int lossesInARow, std::mt19937& random) {
    engine::World& world = game.world;
    AfterLoss after;
    bool revives = true;  // until a video is closed early: then this loss stands
    while (Settle(world, bot) && Look(world).lost) {
        if (revives && after.revives < kMaxRevives &&
            Shown(world, "Canvas/LosePanel/ContinueButton") && Chance(random, habit.revive)) {
            const bool closeEarly = Chance(random, habit.closeEarly);
            bot.DecideOnLose(Bot::OnLose::Revive, closeEarly);
            world.Step();
            if (!Settle(world, bot)) {
                break;
            }
            if (!Look(world).playing) {
                after.closedEarly += closeEarly;
                revives = false;
                continue;
            }
            ++after.revives;
            if (PlayLevel(game, bot).won) {
                after.wonAfterRevive = true;
                LeaveLevel(world, bot);
                break;
            }
            continue;
        }
        if (habit.skipAfter > 0 && lossesInARow >= habit.skipAfter &&
            Shown(world, "Canvas/LosePanel/BtnSkipLev")) {
            bot.DecideOnLose(Bot::OnLose::Skip);
            after.skipped = LeaveLevel(world, bot);
        }
        break;
    }
    bot.DecideOnLose(Bot::OnLose::Stay);
    return after;
}

}  // namespace play
