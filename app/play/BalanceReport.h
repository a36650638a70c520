#pragma once
// BalanceReport: the autoplay run as one self-contained HTML page for balancing the levels: a
// chart per measure (difficulty, the bot's margin, seconds of play) over the levels played,
// and the table of results. Inline SVG and CSS only: it opens in a browser without a network.
#include <string>
#include <vector>

#include "app/play/Autoplay.h"

namespace play {

std::string BalanceReportHtml(const std::vector<LevelResult>& results);
// Writes the page (to a temporary name, then renamed into place); false with `error` set when
// the file cannot be written.
bool WriteBalanceReport(const std::string& path, const std::vector<LevelResult>& results,
                        std::string& error);

}  // namespace play
