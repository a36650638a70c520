/*
 * Turns one BalanceRun into three texts, an HTML page with inline SVG charts, JSON and CSV, and
 * writes them side by side. The bot's results set the rows in all three, and the simulated
 * players' figures are joined to them by level number. The builders only make strings;
 * WriteBalanceReport calls them all and then does the writing. The charts share one path: results
 * become bars with a CSS class, and Chart scales and draws them, so class names have to match the
 * style sheet in BalanceReportHtml.
 */
#include "app/play/BalanceReport.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/core/Text.h"
#include "engine/core/Value.h"
#include "engine/storage/AtomicFile.h"
#include "sdk/JsonText.h"

namespace play {
namespace {

constexpr float kWidth = 900.0f;
constexpr float kHeight = 220.0f;
// Margin on all four sides of a chart, which holds the axis labels and the scale: the bars get 900
// - 80 = 820 by 220 - 80 = 140.
constexpr float kPad = 40.0f;

// Two decimals with a point whatever the locale, as SVG coordinates need. A number too long for
// the buffer becomes "0", which keeps the markup valid.
std::string Num(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return ec == std::errc{} ? std::string(buf, end) : "0";
}

// One bar of a chart: a level's value, drawn in the class `kind` (a CSS class of the page).
struct Bar {
    int level = 0;
    // A value below 0, such as a `closest` of -1 for no enemy seen, is drawn without height, but
    // its tooltip shows the number.
    float value = 0.0f;
    std::string kind;
};

// One measure over the levels as a bar chart; `top` fixes the scale (0: the largest value).
std::string Chart(const std::string& title, const std::string& unit, const std::vector<Bar>& bars,
                  float top = 0.0f) {
    // The free scale leaves a tenth of headroom: a largest value of 20 gives a top of 22. When no
    // value is above 0 the top becomes 1, so the division by `top` below never divides by zero.
    if (top <= 0.0f) {
        for (const Bar& b : bars) {
            top = std::max(top, b.value);
        }
        top = top > 0.0f ? top * 1.1f : 1.0f;
    }
    const float plotW = kWidth - 2 * kPad;
    const float plotH = kHeight - 2 * kPad;
    // Each bar gets an equal share of the width: 60 bars get about 13.67 each. The minimum of 1
    // avoids dividing by zero for an empty chart, which then shows only its axis and scale.
    const float slot = plotW / static_cast<float>(std::max<std::size_t>(bars.size(), 1));
    std::string svg = "<h2>" + title + "</h2>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      Num(kWidth) + "\" height=\"" + Num(kHeight) + "\" role=\"img\">\n";
    svg += "<line x1=\"" + Num(kPad) + "\" y1=\"" + Num(kHeight - kPad) + "\" x2=\"" +
           Num(kWidth - kPad) + "\" y2=\"" + Num(kHeight - kPad) + "\" class=\"axis\"/>\n";
    svg += "<text x=\"4\" y=\"" + Num(kPad - 8) + "\">" + Num(top) + " " + unit + "</text>\n";
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& b = bars[i];
        // A value above a given `top` is cut to the full height so that it stays inside the plot.
        // With a top of 22, a value of 20 is 20 / 22 * 140, about 127.3 high.
        const float h = std::clamp(b.value, 0.0f, top) / top * plotH;
        const float x = kPad + slot * static_cast<float>(i);
        // The bar fills the middle 80 % of its slot, leaving a gap of 10 % on each side. SVG's y
        // grows downwards, so a bar standing on the axis starts at the axis less its height.
        // Browsers show the title element as a tooltip.
        svg += "<rect x=\"" + Num(x + slot * 0.1f) + "\" y=\"" + Num(kHeight - kPad - h) +
               "\" width=\"" + Num(slot * 0.8f) + "\" height=\"" + Num(h) + "\" class=\"" + b.kind +
               "\"><title>level " + std::to_string(b.level) + ": " + Num(b.value) + " " + unit +
               "</title></rect>\n";
        // With more than 20 bars the labels would run into each other, so only the first bar and
        // the levels that divide by 5 get one: levels 1 to 60 show 1, 5, 10 and on to 60.
        if (bars.size() <= 20 || b.level % 5 == 0 || i == 0) {
            svg += "<text x=\"" + Num(x + slot * 0.5f) + "\" y=\"" + Num(kHeight - kPad + 16) +
                   "\" text-anchor=\"middle\">" + std::to_string(b.level) + "</text>\n";
        }
    }
    return svg + "</svg>\n";
}

// Makes one bar for each result in the order played, coloured by whether the bot won. `measure` is
// a plain function pointer, so the lambdas passed in cannot capture anything.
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
        // The limits belong to the upper class: exactly 90 % is easy and exactly 45 % is inside
        // the band. The classes are shared with the bot's charts, so here "lost" means too hard
        // and "won" means in the band.
        const float percent = 100.0f * r.rate();
        bars.push_back({r.level, percent,
                        percent >= 90.0f  ? "easy"
                        : percent < 45.0f ? "lost"
                                          : "won"});
    }
    // The heading takes the number of players from the first level, so it holds for the chart only
    // if each level was played by the same number.
    const int players = rates.empty() ? 0 : rates.front().players;
    // The scale is set at 100, not at the best rate, so that bars of the same height mean the same
    // rate in reports of different runs.
    return Chart("Players' win rate (" + std::to_string(players) + " simulated players a level)",
                 "%", bars, 100.0f) +
           "<p class=\"legend\"><span class=\"easy\"></span> 90 % or more: easy &nbsp; "
           "<span class=\"won\"></span> 45 to 90 %: the band levels are tuned to &nbsp; "
           "<span class=\"lost\"></span> under 45 %: too hard</p>\n";
}

std::string BlindTable(const std::vector<BlindRun>& blind, int levels) {
    std::string html =
        "<h2>Blind players</h2>\n<p>Players who never look at the enemies; a level one of them "
        "wins does not ask for play.</p>\n<table><tr><th>player</th><th>levels won</th>"
        "<th>which</th></tr>\n";
    for (const BlindRun& b : blind) {
        std::string which;
        for (int l : b.levelsWon) {
            // The comma goes before each number but the first: levels 2, 5 and 9 give "2, 5, 9",
            // and a player without a win gets an empty cell.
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
        "border-bottom:1px solid #ddd}\n.legend span{display:inline-block;width:12px;"
        "height:12px;vertical-align:middle}\n.legend .easy{background:#90caf9}\n"
        ".legend .won{background:#43a047}\n.legend .lost{background:#e53935}\n"
        "</style></head><body>\n<h1>Level balance</h1>\n";
    const BalanceSource& source = run.source;
    html += "<p>Seed " + std::to_string(source.seed) + ", " + source.date + "; holegame " +
            source.app + ", commit " + source.commit + ", level table " + source.content +
            ". The same results as JSON and CSV beside this page.</p>\n";
    const auto won = std::ranges::count_if(results, [](const LevelResult& r) { return r.won; });
    html += "<p>" + std::to_string(won) + " of " + std::to_string(results.size()) +
            " levels won by the bot. Difficulty is threat per second of ball travel; the margin "
            "is the least distance the bot let an enemy come to the ball.</p>\n";
    // The population and the blind players are optional parts of a run; without them their
    // sections are left out and the page shows the bot alone.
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
        // Level 1 is not in the total the blind players are measured against: one result for each
        // of levels 1 to 60 gives "of 59".
        const int levels = static_cast<int>(
            std::ranges::count_if(results, [](const LevelResult& r) { return r.level >= 2; }));
        html += BlindTable(run.blind, levels);
    }
    html +=
        "<h2>Results</h2>\n<table><tr><th>level</th><th>result</th><th>seconds</th>"
        "<th>swallowed</th><th>closest</th><th>difficulty</th>";
    // The extra heading and the cells added below both depend on the population, so a run without
    // one gets a table without that column.
    html += run.population.empty() ? "</tr>\n" : "<th>players won</th></tr>\n";
    for (const LevelResult& r : results) {
        html += "<tr><td>" + std::to_string(r.level) + "</td><td>" + (r.won ? "won" : "lost") +
                "</td><td>" + Num(r.seconds) + "</td><td>" + std::to_string(r.swallowed) +
                "</td><td>" + Num(r.closest) + "</td><td>" + Num(r.difficulty) + "</td>";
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

std::string BalanceReportJson(const BalanceRun& run) {
    using engine::Value;
    // Converts by way of double, so the int, unsigned and float fields all reach Value as the same
    // type.
    const auto number = [](double v) { return Value(v); };
    Value source = Value::MakeObject();
    source.Set("seed", number(run.source.seed));
    source.Set("app", run.source.app);
    source.Set("commit", run.source.commit);
    source.Set("content", run.source.content);
    source.Set("date", run.source.date);
    Value levels = Value::MakeArray();
    for (const LevelResult& r : run.bot) {
        Value level = Value::MakeObject();
        level.Set("level", number(r.level));
        level.Set("difficulty", number(r.difficulty));
        Value bot = Value::MakeObject();
        bot.Set("won", Value(r.won));
        bot.Set("seconds", number(r.seconds));
        bot.Set("swallowed", number(r.swallowed));
        bot.Set("closest", number(r.closest));
        level.Set("bot", std::move(bot));
        // "players" and "players_won" are set only for a level the population played, so a reader
        // has to expect them to be absent; they are not written as 0.
        for (const LevelWinRate& p : run.population) {
            if (p.level == r.level) {
                level.Set("players", number(p.players));
                level.Set("players_won", number(p.won));
            }
        }
        levels.Push(std::move(level));
    }
    Value blind = Value::MakeArray();
    for (const BlindRun& b : run.blind) {
        Value player = Value::MakeObject();
        player.Set("name", b.name);
        Value won = Value::MakeArray();
        for (int l : b.levelsWon) {
            won.Push(number(l));
        }
        player.Set("levels_won", std::move(won));
        blind.Push(std::move(player));
    }
    Value root = Value::MakeObject();
    root.Set("schema", number(1));
    // The parts are moved into the root, so `source`, `levels` and `blind` must not be used after
    // this.
    root.Set("source", std::move(source));
    root.Set("levels", std::move(levels));
    root.Set("blind", std::move(blind));
    return PublisherSdk::ToJsonText(root) + "\n";
}

std::string BalanceReportCsv(const BalanceRun& run) {
    const BalanceSource& s = run.source;
    // Repeated at the end of each row, so that a row still tells which seed, commit and level
    // table it came from when several files are joined.
    const std::string from = std::to_string(s.seed) + "," + s.commit + "," + s.content;
    std::string csv =
        "level,difficulty,bot_won,bot_seconds,bot_swallowed,bot_closest,players,players_won,"
        "seed,commit,content\n";
    for (const LevelResult& r : run.bot) {
        // The lone comma stands for two empty fields, players and players_won, which keeps the
        // later columns in place when the population has no such level.
        std::string players = ",";
        for (const LevelWinRate& p : run.population) {
            if (p.level == r.level) {
                players = std::to_string(p.players) + "," + std::to_string(p.won);
            }
        }
        csv += std::to_string(r.level) + "," + engine::ToText(r.difficulty) + "," +
               (r.won ? "1" : "0") + "," + engine::ToText(r.seconds) + "," +
               std::to_string(r.swallowed) + "," + engine::ToText(r.closest) + "," + players + "," +
               from + "\n";
    }
    return csv;
}

std::string BesideReport(const std::string& path, const std::string& extension) {
    // "out/page.html" gives "out/page.json", and a name without an extension gets one added. For a
    // page named "x.json" the JSON goes to "x.json.json"; without this it would overwrite the
    // page.
    const std::string beside = std::filesystem::path(path).replace_extension(extension).string();
    return beside == path ? path + extension : beside;  // a page named "x.json" keeps its name
}

bool WriteBalanceReport(const std::string& path, const BalanceRun& run, std::string& error) {
    const std::string json = BesideReport(path, ".json");
    const std::string csv = BesideReport(path, ".csv");
    // All three texts are built before the first file is written. The page goes first, then the
    // JSON, then the CSV; the first failure stops the loop and reports its error, and files
    // written before it stay in place.
    for (const auto& [file, text] :
         {std::pair{path, BalanceReportHtml(run)}, std::pair{json, BalanceReportJson(run)},
          std::pair{csv, BalanceReportCsv(run)}}) {
        const engine::FileStatus status = engine::AtomicFile::Write(file, text);
        if (!status.ok()) {
            error = status.error;
            return false;
        }
    }
    return true;
}

}  // namespace play
