/*
 * Builds an HTML page by string concatenation and hands it to the file writer. BalanceReportHtml
 * sets the order of the sections; BotBars and WinRateChart turn results into Bar lists, and Chart
 * draws such a list as SVG. The class names put into the bars have to match the `rect` rules in
 * the page's style block, or the bars lose their colours. Sections for simulated and blind players
 * appear only when the run has data for them.
 */
#include "app/play/BalanceReport.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/AtomicFile.h"

namespace play {
namespace {

// In SVG units; with the padding taken off both sides, the plot is 820 wide and 140 high.
constexpr float kWidth = 900.0f;
constexpr float kHeight = 220.0f;
constexpr float kPad = 40.0f;

// to_chars ignores the locale, so the decimal point is a dot, as SVG attributes need; a number too
// long for the buffer becomes "0".
std::string Num(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return ec == std::errc{} ? std::string(buf, end) : "0";
}

// One bar of a chart: a level's value, drawn in the class `kind` (a CSS class of the page).
struct Bar {
    int level = 0;
    float value = 0.0f;
    std::string kind;
};

// One measure over the levels as a bar chart; `top` fixes the scale (0: the largest value).
std::string Chart(const std::string& title, const std::string& unit, const std::vector<Bar>& bars,
                  float top = 0.0f) {
    // Leaves a tenth of headroom above the largest value: 50 gives a scale of 55. With no positive
    // value the scale is 1, which keeps the bar heights from being divided by zero.
    if (top <= 0.0f) {
        for (const Bar& b : bars) {
            top = std::max(top, b.value);
        }
        top = top > 0.0f ? top * 1.1f : 1.0f;
    }
    const float plotW = kWidth - 2 * kPad;
    const float plotH = kHeight - 2 * kPad;
    // An empty chart counts as one slot, again to avoid dividing by zero; ten bars get 82 each.
    const float slot = plotW / static_cast<float>(std::max<std::size_t>(bars.size(), 1));
    std::string svg = "<h2>" + title + "</h2>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      Num(kWidth) + "\" height=\"" + Num(kHeight) + "\" role=\"img\">\n";
    svg += "<line x1=\"" + Num(kPad) + "\" y1=\"" + Num(kHeight - kPad) + "\" x2=\"" +
           Num(kWidth - kPad) + "\" y2=\"" + Num(kHeight - kPad) + "\" class=\"axis\"/>\n";
    svg += "<text x=\"4\" y=\"" + Num(kPad - 8) + "\">" + Num(top) + " " + unit + "</text>\n";
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& b = bars[i];
        // SVG's y grows downwards, so a bar starts at the axis minus its height: 27.5 on a scale
        // of 55 is 70 high and starts at y 110. A negative value, such as the -1 of `closest`,
        // gets no height but keeps its number in the tooltip.
        const float h = std::clamp(b.value, 0.0f, top) / top * plotH;
        // Placed by index, not by level, so a level played twice gets two bars.
        const float x = kPad + slot * static_cast<float>(i);
        svg += "<rect x=\"" + Num(x + slot * 0.1f) + "\" y=\"" + Num(kHeight - kPad - h) +
               "\" width=\"" + Num(slot * 0.8f) + "\" height=\"" + Num(h) + "\" class=\"" + b.kind +
               "\"><title>level " + std::to_string(b.level) + ": " + Num(b.value) + " " + unit +
               "</title></rect>\n";
        // Past 20 bars, labels go to the first bar and to multiples of five: levels 3 to 30 show
        // 3, 5, 10 and so on.
        if (bars.size() <= 20 || b.level % 5 == 0 || i == 0) {
            svg += "<text x=\"" + Num(x + slot * 0.5f) + "\" y=\"" + Num(kHeight - kPad + 16) +
                   "\" text-anchor=\"middle\">" + std::to_string(b.level) + "</text>\n";
        }
    }
    return svg + "</svg>\n";
}

// `measure` is a plain function pointer, so a lambda passed here cannot capture anything.
std::vector<Bar> BotBars(const std::vector<LevelResult>& results,
                         float (*measure)(const LevelResult&)) {
    std::vector<Bar> bars;
    for (const LevelResult& r : results) {
        bars.push_back({r.level, measure(r), r.won ? "won" : "lost"});
    }
    return bars;
}

// The players' win rate per level, in percent; the band the levels are tuned to is marked by
// colour: above 90 % an easy level, below 45 % one too hard.
std::string WinRateChart(const std::vector<LevelWinRate>& rates) {
    std::vector<Bar> bars;
    for (const LevelWinRate& r : rates) {
        const float percent = 100.0f * r.rate();
        // The classes stand for colours here, not outcomes; exactly 90 is "easy" and exactly 45 is
        // still "won".
        bars.push_back({r.level, percent,
                        percent >= 90.0f  ? "easy"
                        : percent < 45.0f ? "lost"
                                          : "won"});
    }
    // The heading quotes the first level's player count, so it fits a run with the same number of
    // players on each level.
    const int players = rates.empty() ? 0 : rates.front().players;
    return Chart("Players' win rate (" + std::to_string(players) + " simulated players a level)",
                 "%", bars, 100.0f);
}

std::string BlindTable(const std::vector<BlindRun>& blind, int levels) {
    std::string html =
        "<h2>Blind players</h2>\n<p>Players who never look at the enemies; a level one of them "
        "wins does not ask for play.</p>\n<table><tr><th>player</th><th>levels won</th>"
        "<th>which</th></tr>\n";
    for (const BlindRun& b : blind) {
        std::string which;
        for (int l : b.levelsWon) {
            // Levels 2, 5 and 7 become "2, 5, 7"; a player without wins gets an empty cell.
            which += (which.empty() ? "" : ", ") + std::to_string(l);
        }
        html += "<tr><td>" + b.name + "</td><td>" + std::to_string(b.levelsWon.size()) + " of " +
                std::to_string(levels) + "</td><td>" + which + "</td></tr>\n";
    }
    return html + "</table>\n";
}

}  // namespace

std::string BalanceReportHtml(const BalanceRun& run) {
    const std::vector<LevelResult>& results = run.bot;
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
        "<title>Level balance</title>\n<style>\n"
        "body{font-family:sans-serif;margin:24px;color:#222}\n"
        "svg text{font-size:11px;fill:#555}\n.axis{stroke:#999}\n"
        "rect.won{fill:#43a047}\nrect.lost{fill:#e53935}\nrect.easy{fill:#90caf9}\n"
        "table{border-collapse:collapse}td,th{padding:2px 10px;text-align:right;"
        "border-bottom:1px solid #ddd}\n</style></head><body>\n<h1>Level balance</h1>\n";
    const auto won = std::ranges::count_if(results, [](const LevelResult& r) { return r.won; });
    html += "<p>" + std::to_string(won) + " of " + std::to_string(results.size()) +
            " levels won by the bot. Difficulty is threat per second of ball travel; the margin "
            "is the least distance the bot let an enemy come to the ball.</p>\n";
    if (!run.population.empty()) {
        html += WinRateChart(run.population);
    }
    html += Chart("Difficulty", "threat/s",
                  BotBars(results, [](const LevelResult& r) { return r.difficulty; }));
    html += Chart("Bot margin", "units",
                  BotBars(results, [](const LevelResult& r) { return r.closest; }));
    html += Chart("Time of play", "s",
                  BotBars(results, [](const LevelResult& r) { return r.seconds; }));
    if (!run.blind.empty()) {
        // Level 1 is left out of the total: one result each for levels 1 to 10 gives 9.
        const int levels = static_cast<int>(
            std::ranges::count_if(results, [](const LevelResult& r) { return r.level >= 2; }));
        html += BlindTable(run.blind, levels);
    }
    html +=
        "<h2>Results</h2>\n<table><tr><th>level</th><th>result</th><th>seconds</th>"
        "<th>swallowed</th><th>closest</th><th>difficulty</th>";
    html += run.population.empty() ? "</tr>\n" : "<th>players won</th></tr>\n";
    for (const LevelResult& r : results) {
        html += "<tr><td>" + std::to_string(r.level) + "</td><td>" + (r.won ? "won" : "lost") +
                "</td><td>" + Num(r.seconds) + "</td><td>" + std::to_string(r.swallowed) +
                "</td><td>" + Num(r.closest) + "</td><td>" + Num(r.difficulty) + "</td>";
        // Adds a cell per matching entry, so `population` has to hold a level no more than once
        // for the row to keep to the heading's columns.
        for (const LevelWinRate& p : run.population) {
            if (p.level == r.level) {
                html +=
                    "<td>" + std::to_string(p.won) + " of " + std::to_string(p.players) + "</td>";
            }
        }
        html += "</tr>\n";
    }
    return html + "</table>\n</body></html>\n";
}

// The whole page is built in memory before the write starts; `error` is overwritten on success
// too.
bool WriteBalanceReport(const std::string& path, const BalanceRun& run, std::string& error) {
    const engine::FileStatus status = engine::AtomicFile::Write(path, BalanceReportHtml(run));
    error = status.error;
    return status.ok();
}

}  // namespace play
