/*
 * Draws simulated players and has the bot play a range of levels as each of them, counting who
 * gets through. Human players come from HumanPlayers and pass through RunPopulation, blind ones
 * through RunBlind; both play each try with PlayOnce, on the one game world handed in, through the
 * process-wide preferences and SDK backend, so tries run strictly one after another. Randomness
 * derives from seeds combined by Mix, with a separate stream for each purpose. The results end as
 * one text line per level or per blind player.
 */
#include "app/play/Population.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/LevelScene.h"
#include "sdk/SdkBackend.h"

namespace play {
namespace {

// `to_chars` ignores the locale, so the decimal mark is always a point: 1.5 with one decimal gives
// "1.5". A value whose text does not fit the 32 characters also comes back as "nan".
std::string Fixed(float v, int decimals) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return ec == std::errc{} ? std::string(buf, end) : std::string("nan");
}

// A well-mixed 32-bit seed from a run's seed and two numbers (splitmix64's finaliser).
std::uint32_t Mix(std::uint64_t seed, std::uint64_t a, std::uint64_t b) {
    // The `+ 1` keeps three zeros from giving zero, which the steps below would leave at zero.
    // Callers pass a stream number as `b`: 0 a player's limits, 1 its style's seed, 2 a level, 3
    // the video habit, 4 the lose panel. A new use needs a number of its own.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + a * 0xBF58476D1CE4E5B9ull + b + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

// One kind of human player: the middle of its limits; each player is drawn around them.
struct Kind {
    const char* name;
    float reactionSeconds;
    float fingerPixelsPerFrame;
    float aimError;
    float tremor;
    float horizon;
    float watch;
    float beyond;
    float memory;
};

constexpr Kind kKinds[] = {
    {"careless", 0.33f, 22.0f, 0.5f, 1.5f, 2.0f, 2.2f, 0.4f, 2.5f},
    {"casual", 0.28f, 26.0f, 0.4f, 1.2f, 2.5f, 2.4f, 0.55f, 3.5f},
    {"careful", 0.23f, 32.0f, 0.3f, 1.0f, 3.0f, 2.6f, 0.7f, 4.5f},
};

// Within +-spread of its middle, evenly.
float Around(std::mt19937& random, float middle, float spread) {
    // Raw engine draws, as a standard distribution may give different numbers on another library.
    // A middle of 0.33 with spread 0.25 gives 0.2475 to 0.4125.
    const float u = static_cast<float>(random()) / 4294967296.0f;
    return middle * (1.0f + spread * (2.0f * u - 1.0f));
}

}  // namespace

// A player depends only on `seed` and its index, so a larger `count` keeps the earlier players as
// they were. Kinds take turns: careless1, casual2, careful3, careless4.
std::vector<NamedStyle> HumanPlayers(int count, std::uint32_t seed) {
    std::vector<NamedStyle> players;
    for (int p = 0; p < count; ++p) {
        const Kind& kind = kKinds[p % 3];
        std::mt19937 random(Mix(seed, static_cast<std::uint64_t>(p), 0));
        Style s;
        s.plan = Style::Plan::Guard;
        // Each Around call takes the next draw of the stream, so reordering or inserting one
        // changes the limits after it. Seconds become frames at 60 a second, cut to whole ones:
        // 0.33 gives 19.
        s.reactionFrames = static_cast<int>(Around(random, kind.reactionSeconds, 0.25f) * 60.0f);
        s.fingerPixelsPerFrame = Around(random, kind.fingerPixelsPerFrame, 0.25f);
        s.aimError = Around(random, kind.aimError, 0.3f);
        s.tremor = Around(random, kind.tremor, 0.3f);
        s.horizon = Around(random, kind.horizon, 0.2f);
        s.watch = Around(random, kind.watch, 0.1f);
        s.beyond = Around(random, kind.beyond, 0.3f);
        s.memory = Around(random, kind.memory, 0.2f);
        s.ahead = Around(random, 1.8f, 0.3f);
        s.playDelayFrames = static_cast<int>(Around(random, 60.0f, 0.6f));
        s.seed = Mix(seed, static_cast<std::uint64_t>(p), 1);
        std::mt19937 habit(Mix(seed, static_cast<std::uint64_t>(p), 3));
        players.push_back(
            {std::string(kind.name) + std::to_string(p + 1), s, DrawVideoHabit(habit)});
    }
    return players;
}

std::vector<NamedStyle> BlindPlayers() {
    const auto hold = [](float ahead) {
        Style s;
        s.plan = Style::Plan::Hold;
        s.ahead = ahead;
        return NamedStyle{"hold" + Fixed(ahead, 1), s, {}};
    };
    const auto sweep = [](const char* name, float ahead, float amplitude, float period) {
        Style s;
        s.plan = Style::Plan::Sweep;
        s.ahead = ahead;
        s.amplitude = amplitude;
        s.period = period;
        return NamedStyle{name, s, {}};
    };
    // The widest sweep, 4.5, stays inside the 5 units to which the bot clamps its target, so no
    // sweep is flattened at its ends.
    return {hold(1.5f),
            hold(3.0f),
            hold(5.0f),
            sweep("sweep-narrow", 2.0f, 2.5f, 1.5f),
            sweep("sweep-wide", 3.0f, 4.5f, 2.5f),
            sweep("sweep-slow", 4.0f, 4.0f, 4.0f)};
}

Trial PlayOnce(game_content::GameWorld& game, int level, const Style& style,
               const VideoHabit& videos, int lossesInARow) {
    // Both preferences must be in place before the scene loads, as the resume that picks the level
    // works from the stored state.
    engine::PlayerPrefs::SetString("last", level_scene::SceneName(level));
    engine::PlayerPrefs::SetInt("Guidestate", 1);  // a returning player: the guide was answered
    game.world.LoadNow(0);
    game.world.Step();  // the level flow's resume takes effect at the end of the first frame
    Bot bot(style);
    // The bot's default would press skip or "giveup" by itself; staying put leaves the lose panel
    // up for MeetLosePanel.
    bot.DecideOnLose(Bot::OnLose::Stay);
    Trial trial{PlayLevel(game, bot), {}};
    if (trial.play.won) {
        // A winner goes on to the next level, as a player does, and so reports the finish.
        LeaveLevel(game.world, bot);
    } else {
        // The choices on the lose panel draw from a stream of their own, so the first try plays
        // the same with the videos as without them.
        std::mt19937 random(Mix(style.seed, 0, 4));
        trial.afterLoss = MeetLosePanel(game, bot, videos, lossesInARow, random);
    }
    return trial;
}

// Padded to three digits so that names sort in order: 7 gives player-007.jsonl, while 1000 simply
// grows wider.
std::string PlayerAnalyticsFile(const std::string& folder, int player) {
    char name[32];
    std::snprintf(name, sizeof name, "player-%03d.jsonl", player);
    return (std::filesystem::path(folder) / name).string();
}

// Each player tries each level once and moves on even after a loss, its losing streak carried
// along. `from` must be at least 1 and `to` at most the number of levels, since the table is
// indexed unchecked.
std::vector<LevelWinRate> RunPopulation(game_content::GameWorld& game, int from, int to,
                                        const std::vector<NamedStyle>& players,
                                        const std::function<void(const LevelWinRate&)>& onLevel,
                                        const std::string& analyticsFolder) {
    PublisherSdk::SdkBackend& sdk = PublisherSdk::SdkBackend::Instance();
    std::vector<LevelWinRate> rates;
    std::vector<int> lossesInARow(players.size(), 0);
    for (int level = from; level <= to; ++level) {
        LevelWinRate rate;
        rate.level = level;
        rate.difficulty = Difficulty((*game.levels)[static_cast<std::size_t>(level - 1)]);
        for (std::size_t p = 0; p < players.size(); ++p) {
            if (!analyticsFolder.empty()) {
                const int number = static_cast<int>(p) + 1;
                // Players alternate within a level, so the file is switched before every try. The
                // journal takes its session id afterwards, to match the file now in use.
                sdk.analytics().UseFile(PlayerAnalyticsFile(analyticsFolder, number),
                                        "player-" + std::to_string(number));
                sdk.journal().SetSession(sdk.analytics().sessionId());
            }
            Style s = players[p].style;
            // Mixing in the level gives a player fresh errors on each one, whichever level the
            // range starts at.
            s.seed = Mix(s.seed, static_cast<std::uint64_t>(level), 2);
            int& losses = lossesInARow[p];
            const Trial trial = PlayOnce(game, level, s, players[p].videos, losses + 1);
            const AfterLoss& after = trial.afterLoss;
            const bool gotPast = trial.play.won || after.wonAfterRevive || after.skipped;
            // The try was played with `losses + 1`, counting itself as lost. Two losses and then a
            // skipped level pass 1, 2, 3 and leave the streak at 1, 2, 0. `won` counts only wins
            // without a revive.
            losses = gotPast ? 0 : losses + 1;
            ++rate.players;
            rate.won += trial.play.won;
            rate.revived += after.revives;
            rate.wonAfterRevive += after.wonAfterRevive;
            rate.skipped += after.skipped;
        }
        rates.push_back(rate);
        if (onLevel) {
            onLevel(rate);
        }
    }
    // Without this, later events would still go to the last player's file.
    if (!analyticsFolder.empty()) {
        sdk.analytics().SetDataFolder(engine::Application::persistentDataPath());
        sdk.journal().SetSession(sdk.analytics().sessionId());
    }
    return rates;
}

// Only a win on the first try counts, and a player who wins nothing still gets its entry.
std::vector<BlindRun> RunBlind(game_content::GameWorld& game, int from, int to) {
    std::vector<BlindRun> runs;
    for (const NamedStyle& player : BlindPlayers()) {
        BlindRun run{player.name, {}};
        for (int level = from; level <= to; ++level) {
            if (PlayOnce(game, level, player.style).play.won) {
                run.levelsWon.push_back(level);
            }
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

std::string WinRateLine(const LevelWinRate& r) {
    return "population level=" + std::to_string(r.level) + " won=" + std::to_string(r.won) +
           " of=" + std::to_string(r.players) + " rate=" + Fixed(r.rate(), 2) +
           " difficulty=" + Fixed(r.difficulty, 3) + " revived=" + std::to_string(r.revived) +
           " won_after_revive=" + std::to_string(r.wonAfterRevive) +
           " skipped=" + std::to_string(r.skipped);
}

// Gives, for example, "blind hold1.5 won=2 levels=3,7"; "none" keeps the last field from being
// blank.
std::string BlindLine(const BlindRun& run) {
    std::string levels;
    for (int l : run.levelsWon) {
        levels += (levels.empty() ? "" : ",") + std::to_string(l);
    }
    return "blind " + run.name + " won=" + std::to_string(run.levelsWon.size()) +
           " levels=" + (levels.empty() ? "none" : levels);
}

}  // namespace play
