/*
 * Drives whole levels with the bot, one world step at a time, and measures how each went. Autoplay
 * alternates PlayLevel, which runs until an outcome or a time limit, with LeaveLevel, which runs
 * until another scene is loaded. The world and the bot carry their state from one to the other, so
 * the two have to be called in turn. Every attempt yields its own LevelResult, so a level that is
 * lost and restarted appears more than once.
 */
#include "app/play/Autoplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/LevelScene.h"

namespace play {
namespace {

constexpr float kSpareSeconds = 30.0f;  // beyond the ball's travel time, before giving up
constexpr int kMaxAttempts = 3;

// to_chars writes a decimal point whatever the locale. A value too long for the buffer gives
// "nan".
std::string Fixed(float v, int decimals) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return ec == std::errc{} ? std::string(buf, end) : std::string("nan");
}

// An enemy that vanishes well inside the screen fell into the hole; one that went over the
// screen's edge did not.
bool WellInside(glm::vec2 p) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // On a 1080x1920 screen this is x between 54 and 1026 and y between 96 and 1824.
    return p.x > 0.05f * w && p.x < 0.95f * w && p.y > 0.05f * h && p.y < 0.95f * h;
}

float TravelSeconds(const LevelRow& entry) {
    return (entry.length - track::kBallStartX) / track::kBallSpeed;
}

// The scene now loaded, told apart from a reload of the same level.
engine::Handle SceneMark(const engine::World& world) {
    const engine::GameObject* canvas = world.FindByPath("Canvas");
    return canvas ? canvas->handle() : engine::Handle{};
}

}  // namespace

bool LeaveLevel(engine::World& world, Bot& bot) {
    const engine::Handle before = SceneMark(world);
    // 3600 steps, a minute at 60 steps a second; the limit keeps a bot that is stuck on a panel
    // from looping forever.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        bot.Act(world);
        world.Step();
        if (SceneMark(world) != before) {
            return true;
        }
    }
    return false;
}

LevelResult PlayLevel(game_content::GameWorld& game, Bot& bot) {
    engine::World& world = game.world;
    const int index = world.activeScene().buildIndex;
    const LevelRow& entry = (*game.levels)[static_cast<std::size_t>(index)];
    LevelResult result;
    result.level = index + 1;
    result.difficulty = Difficulty(entry);

    bot.NewScene();
    std::map<std::uint64_t, glm::vec2> lastSeen;
    float closest = std::numeric_limits<float>::infinity();
    long long playFrames = 0;
    // The limit counts menu frames too. With 50 s of travel and a 1/60 s step it is about (50 +
    // 30) * 60 = 4800 frames; running out leaves `won` false.
    const long long limit =
        static_cast<long long>((TravelSeconds(entry) + kSpareSeconds) / world.frameTime());
    for (long long frame = 0; frame < limit && world.activeScene().buildIndex == index; ++frame) {
        const Sight& sight = bot.Act(world);
        if (sight.won || sight.lost) {
            result.won = sight.won;
            break;
        }
        if (sight.playing) {
            ++playFrames;
            // Compares the enemies of the last playing frame with those seen now. lastSeen is
            // replaced right after, so one that vanished is counted once.
            for (const auto& [key, screen] : lastSeen) {
                result.swallowed += !sight.enemies.contains(key) && WellInside(screen);
            }
            lastSeen = sight.enemyScreen;
            for (const auto& [key, e] : sight.enemies) {
                if (sight.ball) {
                    // Distance on the ground plane, x and z; height is left out.
                    closest = std::min(
                        closest, glm::length(glm::vec2(e.x - sight.ball->x, e.z - sight.ball->z)));
                }
            }
        }
        world.Step();
    }
    // Only playing frames count, so time spent in the menu is not in the result.
    result.seconds = static_cast<float>(playFrames) * world.frameTime();
    result.closest = std::isfinite(closest) ? closest : -1.0f;
    return result;
}

std::vector<LevelResult> Autoplay(game_content::GameWorld& game, int from, int to,
                                  const std::function<void(const LevelResult&)>& onResult) {
    engine::World& world = game.world;
    // Has to be set before the load, since the level flow reads it to choose the level it resumes.
    engine::PlayerPrefs::SetString("last", level_scene::SceneName(from));
    world.LoadNow(0);
    world.Step();  // the level flow's resume takes effect at the end of the first frame
    Bot bot;
    std::vector<LevelResult> results;
    int attempts = 0;
    while (true) {
        const int index = world.activeScene().buildIndex;
        const LevelResult r = PlayLevel(game, bot);
        results.push_back(r);
        if (onResult) {
            onResult(r);
        }
        if (!LeaveLevel(world, bot)) {
            engine::Log::Error("autoplay: level " + std::to_string(index + 1) +
                               " could not be left; stopping");
            break;
        }
        const int next = world.activeScene().buildIndex;
        // Losing the last level ends the run only if the bot got past it anyway, by skipping it;
        // after a restart it is played again.
        if (r.level == to && (r.won || next != index)) {
            break;
        }
        // Counts restarts of the same level in a row: three losses, each followed by a restart,
        // give 1, 2, 3 and stop the run.
        attempts = next == index ? attempts + 1 : 0;
        if (attempts >= kMaxAttempts) {
            engine::Log::Error("autoplay: level " + std::to_string(index + 1) + " lost " +
                               std::to_string(kMaxAttempts) + " times; stopping");
            break;
        }
    }
    return results;
}

std::string ResultLine(const LevelResult& r) {
    return "level=" + std::to_string(r.level) + " result=" + (r.won ? "won" : "lost") +
           " seconds=" + Fixed(r.seconds, 2) + " swallowed=" + std::to_string(r.swallowed) +
           " closest=" + Fixed(r.closest, 2) + " difficulty=" + Fixed(r.difficulty, 3);
}

std::string SummaryLine(const std::vector<LevelResult>& results) {
    // Counts attempts, not levels: a level lost once and then won adds one to each number.
    const auto won = std::ranges::count_if(results, [](const LevelResult& r) { return r.won; });
    return "won=" + std::to_string(won) +
           " lost=" + std::to_string(static_cast<long>(results.size()) - won);
}

}  // namespace play
