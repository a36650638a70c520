#pragma once
// What the command line asked for; filled by main.cpp, run by Session.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"

struct Options {
    bool headless = false;
    std::string scene;           // a build-list name or a scene file; empty: the remembered level
    int level = 0;               // --level N: remember level N and start it (0: not asked)
    std::optional<int> frames;   // stop after this many frames (a window then uses the fixed step)
    std::string screenshotFile;  // window: PNG of the last of `frames`
    std::string logFile;
    std::string contentDir;  // --content; main fills in the installed folder when it is not given
    bool quiet = false;      // console: nothing unless something fails
    bool verbose = false;    // console: every line of the log

    // --sdk KEY=VALUE settings, in the order given
    std::vector<std::string> sdkOverrides;
    // --journal: where the SDK call journal goes
    std::string journalFile;
    bool journalAppend = false;  // --journal-append: keep what the journal file holds
    std::string inputFile;       // an input script to play (see README, "Input scripts")
    int screenWidth = 0;         // 0: the default simulated screen
    int screenHeight = 0;
    // --safe-area: a notch's insets to keep clear, in screen pixels (window points in a window)
    engine::ScreenInsets safeInsets;
    std::string dataDir;  // empty: the default data folder
    engine::Platform platform = engine::Platform::Android;

    // --autoplay: the bot plays levels levelFrom..levelTo (--levels A-B) and prints the results
    bool autoplay = false;
    int levelFrom = 1;
    int levelTo = 60;
    std::string reportFile;  // --report: the balancing page of the autoplay run
    // --players N: after the bot, N simulated human players and the blind players play the
    // same levels (--seed S draws them)
    int players = 0;
    unsigned seed = 1;
    std::string analyticsDir;  // --analytics-dir: one analytics file per simulated player
};
