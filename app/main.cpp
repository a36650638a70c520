// holegame: the game in a window, or headless with --headless.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/Options.h"

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"holegame: steer the hole, swallow the enemies, bring the ball home."};
    app.add_flag("--headless", options.headless, "Run the frames without a window");
    app.add_option("--scene", options.scene, "Scene to start: a build-list name or a scene file");
    app.add_option("--frames", options.frames, "Stop after this many frames (headless)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--log", options.logFile, "Also write the log to FILE, one line an entry");
    app.add_option("--content", options.contentDir, "Folder of the game's content")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--quiet", options.quiet, "Console shows warnings and errors only");
    app.add_option("--sdk", options.sdkOverrides,
                   "Override an SDK setting, KEY=VALUE (repeatable), e.g. "
                   "placements.dj_mfzs.ending=closedEarly");
    app.add_option("--journal", options.journalFile,
                   "Write every SDK call to FILE, one JSON object a line");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "holegame: %s (see --help)\n", e.what());
        return 2;
    }
    return RunSession(options);
}
