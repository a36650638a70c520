#pragma once
// BalanceReport: a balancing run as one self-contained HTML page: a chart per measure over the
// levels played (difficulty, the bot's margin, seconds of play, and with simulated players the
// share of them who won each level), the blind players' wins, and the table of results. Inline
// SVG and CSS only: it opens in a browser without a network. Beside the page the same results
// go as JSON and CSV (balance.html: balance.json, balance.csv) with the seed, the commit and the
// level table's version, for scripts/balance to merge and compare.
#include <string>
#include <vector>

#include "app/play/Autoplay.h"
#include "app/play/Population.h"

namespace play {

// What the results were measured with.
struct BalanceSource {
    unsigned seed = 0;
    std::string app;      // the game's version
    std::string commit;   // the commit it was built from
    std::string content;  // the level table's version
    std::string date;     // UTC, when the run ended
};

struct BalanceRun {
    std::vector<LevelResult> bot;
    std::vector<LevelWinRate> population;  // empty: no simulated players in this run
    std::vector<BlindRun> blind;
    BalanceSource source;
};

std::string BalanceReportHtml(const BalanceRun& run);
std::string BalanceReportJson(const BalanceRun& run);
std::string BalanceReportCsv(const BalanceRun& run);
// "results/balance.html" -> "results/balance.json" (`extension` with its dot); a page that
// already has that extension keeps it: "x.json" -> "x.json.json".
std::string BesideReport(const std::string& path, const std::string& extension);
// Writes the page, then its JSON and CSV beside it (each to a temporary name, then renamed into
// place); false with `error` set when a file cannot be written.
bool WriteBalanceReport(const std::string& path, const BalanceRun& run, std::string& error);

}  // namespace play
