#pragma once
// BalanceReport: a balancing run as one self-contained HTML page: a chart per measure over the
// levels played (difficulty, the bot's margin, seconds of play, and with simulated players the
// share of them who won each level), the blind players' wins, and the table of results. Inline
// SVG and CSS only: it opens in a browser without a network.
#include <string>
#include <vector>

#include "app/play/Autoplay.h"
#include "app/play/Population.h"

namespace play {

struct BalanceRun {
    std::vector<LevelResult> bot;
    std::vector<LevelWinRate> population;  // empty: no simulated players in this run
    std::vector<BlindRun> blind;
};

std::string BalanceReportHtml(const BalanceRun& run);
// Writes the page (to a temporary name, then renamed into place); false with `error` set when
// the file cannot be written.
bool WriteBalanceReport(const std::string& path, const BalanceRun& run, std::string& error);

}  // namespace play
