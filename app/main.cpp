// holegame: the game in a window, or headless with --headless.
#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include "app/InstallLayout.h"
#include "app/Options.h"
#include "app/Session.h"
#include "app/Version.h"
#include "engine/storage/AtomicFile.h"

namespace {

// "1080x1920" -> width and height in pixels, each 1..16384; false for anything else.
bool ParseScreenSize(const std::string& text, int& width, int& height) {
    // from_chars stops at the first character that is not part of the number, so for "1080x1920"
    // it sets width to 1080 and leaves afterWidth on the "x". It skips no spaces and takes no plus
    // sign, so "1080 x1920" is refused.
    const char* end = text.data() + text.size();
    auto [afterWidth, e1] = std::from_chars(text.data(), end, width);
    // The test against `end` comes before *afterWidth is read: a bare "1080" stops at the end of
    // the text, where there is no character to look at.
    if (e1 != std::errc{} || afterWidth == end || (*afterWidth != 'x' && *afterWidth != 'X')) {
        return false;
    }
    auto [afterHeight, e2] = std::from_chars(afterWidth + 1, end, height);
    // afterHeight has to reach the end, which refuses trailing text such as "1080x1920px". A
    // number too large for an int sets e2 and leaves height as it was, so the error is tested
    // before the range.
    return e2 == std::errc{} && afterHeight == end && width >= 1 && width <= 16384 && height >= 1 &&
           height <= 16384;
}

// "TOP,RIGHT,BOTTOM,LEFT" -> the four insets, each 0..16384; false for anything else.
bool ParseInsets(const std::string& text, engine::ScreenInsets& insets) {
    const char* at = text.data();
    const char* end = text.data() + text.size();
    // The order of these pointers is the order of the text: "141,0,102,0" gives top 141, right 0,
    // bottom 102 and left 0.
    int* sides[] = {&insets.top, &insets.right, &insets.bottom, &insets.left};
    for (std::size_t i = 0; i < 4; ++i) {
        auto [next, e] = std::from_chars(at, end, *sides[i]);
        // The first three numbers must be followed by a comma and the fourth by the end of the
        // text, so three numbers fail and so do five. Sides read before the failure keep their new
        // values; the caller must not use `insets` after false.
        if (e != std::errc{} || *sides[i] < 0 || *sides[i] > 16384 ||
            (i < 3 ? next == end || *next != ',' : next != end)) {
            return false;
        }
        at = next + 1;
    }
    return true;
}

// "A-B" or "N": level numbers 1..60, A <= B; false for anything else.
bool ParseLevelRange(const std::string& text, int& from, int& to) {
    // "7" gives 7 for both ends and "3-12" gives 3 and 12. "3-" fails, since from_chars finds no
    // number after the dash.
    const char* end = text.data() + text.size();
    auto [afterFrom, e1] = std::from_chars(text.data(), end, from);
    if (e1 != std::errc{}) {
        return false;
    }
    to = from;
    if (afterFrom != end) {
        if (*afterFrom != '-') {
            return false;
        }
        auto [afterTo, e2] = std::from_chars(afterFrom + 1, end, to);
        if (e2 != std::errc{} || afterTo != end) {
            return false;
        }
    }
    // Because from <= to is required as well, one bound for each end is enough: "0-5" fails on the
    // first test, "50-61" on the second and "9-3" on the third.
    return from >= 1 && to <= 60 && from <= to;
}

// A whole number from `min` to `max`, or a validation error that says so.
template <class T>
T ParseWhole(const char* option, const char* what, const std::string& text, T min, T max) {
    // T follows from the type of `min` and `max`: int for --frames, unsigned for --seed. For an
    // unsigned T from_chars takes no minus sign, so "-1" is refused, not wrapped to a huge seed,
    // and a number too large for T is an error, not cut short.
    T value{};
    const char* end = text.data() + text.size();
    const auto [after, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || after != end || value < min || value > max) {
        throw CLI::ValidationError(option, std::string("expected ") + what + " from " +
                                               std::to_string(min) + " to " + std::to_string(max) +
                                               ", got '" + text + "'");
    }
    return value;
}

// An output file is written in place of a regular file only: never over a device, a FIFO or a
// folder that happens to sit at the path given.
std::string WritableTarget(const std::string& path) {
    // CLI11 reads the string a check returns as its verdict: empty accepts the value, anything
    // else is the error message. --screenshot and --report use this, so a bad path is refused
    // before the session starts.
    return engine::AtomicFile::CheckTarget(path).error;
}

}  // namespace

// Reads the command line into one Options, tests what depends on several options once all are
// known, and hands the result to RunSession, whose return value is the exit code. Whatever is
// refused here returns 2; help and version return 0.
int main(int argc, char** argv) {
    // A file-size limit (RLIMIT_FSIZE) must refuse a write, not end the game: with SIGXFSZ
    // ignored the write fails with EFBIG, and every writer takes that as a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // The options added below write into this object through references while app.parse runs, so
    // it has to outlive that call. A field whose option is not given keeps the value it has here.
    Options options;
#ifdef __EMSCRIPTEN__
    // The browser's console belongs to the developer tools, never to a player's screen: it gets
    // every line.
    options.verbose = true;
#endif
    CLI::App app{"holegame: steer the hole, swallow the enemies, bring the ball home."};
    app.add_flag("--headless", options.headless, "Run the frames without a window");
    // The pointer is kept so that --level can exclude this option.
    CLI::Option* scene = app.add_option(
        "--scene", options.scene,
        "Scene to start: a level lv1 to lv60, sandbox (the test scene outside the level chain), "
        "or a scene file. A level loaded so goes on, as every level does, to the level the "
        "player has reached (lv1 on a fresh profile) unless it is that one: --level N starts "
        "level N itself");
    // Takes the text, not an int, so that ParseLevelRange applies the same limits as for --levels.
    // "7" gives 7 for both ends; "3-5" parses but is refused because its ends differ. Both this
    // and --scene choose where to start, so giving the two together is a parse error.
    app.add_option_function<std::string>(
           "--level",
           [&](const std::string& text) {
               int to = 0;
               if (!ParseLevelRange(text, options.level, to) || to != options.level) {
                   throw CLI::ValidationError("--level",
                                              "expected a level from 1 to 60, got '" + text + "'");
               }
           },
           "Developer: start level N (1 to 60) directly: it becomes the level reached (the "
           "preference \"last\" is set to lvN in the data folder) and is loaded")
        ->excludes(scene);
    // Without this option options.frames stays empty, which is not the same as 0: empty means no
    // set number of frames, while 0 is a valid count.
    app.add_option_function<std::string>(
        "--frames",
        [&](const std::string& text) {
            options.frames = ParseWhole("--frames", "a whole number of frames", text, 0,
                                        std::numeric_limits<int>::max());
        },
        "Stop after this many frames (in a window: frames of the fixed 1/60 s step, as "
        "headless, so that screenshots repeat)");
    // Only the path is checked here. That a picture also needs --frames and a window is tested
    // after the parse, because the options may come in any order.
    CLI::Option* screenshot =
        app.add_option("--screenshot", options.screenshotFile,
                       "Window: write the picture of the last of --frames N to FILE (PNG)")
            ->check(WritableTarget);
    app.add_option("--log", options.logFile, "Also write the log to FILE, one line an entry");
    app.set_version_flag("--version", version::Line(), "Print the version and commit, then exit");
    app.add_option("--content", options.contentDir,
                   "Folder of the game's content (default: share/holegame/content of the "
                   "folder the game is installed in, found from the executable)")
        ->check(CLI::ExistingDirectory);
    // Kept for --verbose, which excludes it. The exclusion looks at what was given on the command
    // line, so the verbose default of a browser build does not clash with --quiet.
    CLI::Option* quiet =
        app.add_flag("--quiet", options.quiet,
                     "Console: nothing unless something fails (by default it shows what needs your "
                     "attention: a file, the preference store or a setting that failed)");
    app.add_flag("--verbose", options.verbose,
                 "Console: every line of the log, the game's developer lines too (--log FILE "
                 "always has every line)")
        ->excludes(quiet);
    app.add_option("--sdk", options.sdkOverrides,
                   "Override an SDK setting, KEY=VALUE (repeatable), e.g. "
                   "placements.dj_mfzs.ending=closedEarly");
    app.add_option("--journal", options.journalFile,
                   "Write every SDK call to FILE, one JSON object a line; FILE starts empty each "
                   "run");
    // needs() looks the name up at once, so --journal has to be added before this flag.
    app.add_flag("--journal-append", options.journalAppend,
                 "With --journal: add this run's calls after those FILE holds")
        ->needs("--journal");
    app.add_option("--input", options.inputFile, "Play the input script FILE (one event a line)");
    app.add_option_function<std::string>(
        "--screen",
        [&](const std::string& text) {
            // A refused size may already have changed the width, but the exception ends the run
            // with status 2 before anything uses it.
            if (!ParseScreenSize(text, options.screenWidth, options.screenHeight)) {
                throw CLI::ValidationError("--screen",
                                           "expected WIDTHxHEIGHT in pixels, 1 to 16384 "
                                           "each (e.g. 1080x1920), got '" +
                                               text + "'");
            }
        },
        "Simulated screen size WIDTHxHEIGHT (default 1080x1920); in a window, its size "
        "in points (default 540x960)");
    app.add_option_function<std::string>(
        "--safe-area",
        [&](const std::string& text) {
            if (!ParseInsets(text, options.safeInsets)) {
                throw CLI::ValidationError("--safe-area",
                                           "expected TOP,RIGHT,BOTTOM,LEFT, each 0 to 16384 "
                                           "(e.g. 141,0,102,0), got '" +
                                               text + "'");
            }
        },
        "A notched phone's insets TOP,RIGHT,BOTTOM,LEFT that the buttons keep clear of, in "
        "pixels of the screen (in a window, points)");
    app.add_option("--data-dir", options.dataDir,
                   "Folder for preferences, saves and analytics (default $XDG_DATA_HOME/holegame). "
                   "A run with --headless or --frames N leaves the player's own folder alone: "
                   "without --data-dir it plays in a scratch folder, removed at its end")
        ->check([](const std::string& dir) -> std::string {
            // With an error_code these calls return false on failure where they would otherwise
            // throw. A folder that does not exist yet is accepted; an empty name, or a path that
            // exists and is not a folder, is refused.
            std::error_code ec;
            if (dir.empty() ||
                (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))) {
                return "'" + dir + "' is not a folder";
            }
            return {};
        });
    // The bot's options below name this one in needs(), so giving any of them without --autoplay
    // is a parse error, not a setting that is quietly ignored.
    CLI::Option* autoplay =
        app.add_flag("--autoplay", options.autoplay,
                     "Let the bot play the levels (with --headless); one line per level");
    app.add_option_function<std::string>(
           "--levels",
           [&](const std::string& text) {
               // A single number plays just that level: "5" sets both levelFrom and levelTo to 5.
               if (!ParseLevelRange(text, options.levelFrom, options.levelTo)) {
                   throw CLI::ValidationError("--levels",
                                              "expected A-B with 1 <= A <= B <= 60 (or one "
                                              "level N), got '" +
                                                  text + "'");
               }
           },
           "Levels the bot plays, A-B (default 1-60)")
        ->needs(autoplay);
    app.add_option("--report", options.reportFile,
                   "With --autoplay: write a balancing page (HTML with charts) to FILE, and its "
                   "results as JSON and CSV beside it (FILE's name with .json and .csv)")
        ->needs(autoplay)
        ->check(WritableTarget);
    app.add_option("--players", options.players,
                   "With --autoplay: then N simulated human players, and the blind players, play "
                   "each of the levels too (win rates per level, on the first try; after a "
                   "loss some revive or skip the level with its video)")
        ->check(CLI::Range(1, 10000))
        ->needs(autoplay);
    // --analytics-dir needs --players, and through it --autoplay, as --players has that need
    // itself.
    CLI::Option* players = app.get_option("--players");
    app.add_option_function<std::string>(
           "--seed",
           [&](const std::string& text) {
               options.seed = ParseWhole("--seed", "a whole number", text, 0u,
                                         std::numeric_limits<unsigned>::max());
           },
           "With --players: the seed the players are drawn from")
        ->needs(autoplay);
    app.add_option("--analytics-dir", options.analyticsDir,
                   "With --players: write each simulated player's analytics to their own file "
                   "in DIR, player-001.jsonl and on (for scripts/analytics)")
        ->needs(players);
    // The parse stores the name here, and it is turned into options.platform afterwards. The check
    // below sees only a name given on the command line, so ParsePlatform has to know this default.
    std::string platform = "android";
    app.add_option("--platform", platform, "Platform to behave as: android (default) or desktop")
        ->check([](const std::string& name) -> std::string {
            return engine::Application::ParsePlatform(name)
                       ? std::string()
                       : "unknown platform '" + name + "' (use android or desktop)";
        });
    app.footer(
        "Exit status: 0 when the run ends as asked; 2 for bad input: a value on the command "
        "line, or a file the game reads or writes (a scene, an input script, the content, the "
        "SDK settings, the level table, a data folder file, an output path) that is invalid or "
        "not a regular file, with a message naming it; 1 when the run cannot go on for another "
        "reason (no window can open, a file cannot be written).");
    // The order of the handlers matters: CLI11 derives its help and version calls from ParseError,
    // so with the general handler first --help would print an error and return 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", version::Line().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        // The ValidationErrors thrown by the option callbacks above are ParseErrors too and end up
        // here.
        std::fprintf(stderr, "holegame: %s (see --help)\n", e.what());
        return 2;
    }
    // *screenshot is the option itself, true when it was given on the command line. --frames 0 has
    // no last frame to take a picture of, and a headless run has no window.
    if (*screenshot && (!options.frames || *options.frames < 1 || options.headless)) {
        std::fprintf(stderr,
                     "holegame: --screenshot needs a window and --frames N of at least 1 "
                     "(see --help)\n");
        return 2;
    }
    // The value is there to dereference: a given name that ParsePlatform cannot turn into a
    // platform failed its check during the parse.
    options.platform = *engine::Application::ParsePlatform(platform);
    // A folder given with --content was checked by the parse; the default is worked out only now
    // and needs its own test. is_directory returns false for a missing folder, and also when the
    // path cannot be looked at.
    if (options.contentDir.empty()) {
        options.contentDir = install_layout::DefaultContentFolder();
        std::error_code ec;
        if (!std::filesystem::is_directory(options.contentDir, ec)) {
            std::fprintf(stderr,
                         "holegame: the game's content is not at '%s' (where it is installed "
                         "beside the executable); give its folder with --content DIR\n",
                         options.contentDir.c_str());
            return 2;
        }
    }
    return RunSession(options);
}
