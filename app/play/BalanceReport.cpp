#include "app/play/BalanceReport.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/AtomicFile.h"

namespace play {
namespace {

constexpr float kWidth = 900.0f;
constexpr float kHeight = 220.0f;
constexpr float kPad = 40.0f;

std::string Num(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return ec == std::errc{} ? std::string(buf, end) : "0";
}

// One measure over the levels as a bar chart; lost levels are drawn red.
std::string Chart(const std::string& title, const std::string& unit,
                  const std::vector<LevelResult>& results, float (*measure)(const LevelResult&)) {
    float top = 0.0f;
    for (const LevelResult& r : results) {
        top = std::max(top, measure(r));
    }
    top = top > 0.0f ? top * 1.1f : 1.0f;
    const float plotW = kWidth - 2 * kPad;
    const float plotH = kHeight - 2 * kPad;
    const float slot = plotW / static_cast<float>(std::max<std::size_t>(results.size(), 1));
    std::string svg = "<h2>" + title + "</h2>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      Num(kWidth) + "\" height=\"" + Num(kHeight) + "\" role=\"img\">\n";
    svg += "<line x1=\"" + Num(kPad) + "\" y1=\"" + Num(kHeight - kPad) + "\" x2=\"" +
           Num(kWidth - kPad) + "\" y2=\"" + Num(kHeight - kPad) + "\" class=\"axis\"/>\n";
    svg += "<text x=\"4\" y=\"" + Num(kPad - 8) + "\">" + Num(top) + " " + unit + "</text>\n";
    for (std::size_t i = 0; i < results.size(); ++i) {
        const LevelResult& r = results[i];
        const float v = std::max(measure(r), 0.0f);
        const float h = v / top * plotH;
        const float x = kPad + slot * static_cast<float>(i);
        svg += "<rect x=\"" + Num(x + slot * 0.1f) + "\" y=\"" + Num(kHeight - kPad - h) +
               "\" width=\"" + Num(slot * 0.8f) + "\" height=\"" + Num(h) + "\" class=\"" +
               (r.won ? "won" : "lost") + "\"><title>level " + std::to_string(r.level) + ": " +
               Num(measure(r)) + " " + unit + "</title></rect>\n";
        if (results.size() <= 20 || r.level % 5 == 0 || i == 0) {
            svg += "<text x=\"" + Num(x + slot * 0.5f) + "\" y=\"" + Num(kHeight - kPad + 16) +
                   "\" text-anchor=\"middle\">" + std::to_string(r.level) + "</text>\n";
        }
    }
    return svg + "</svg>\n";
}

}  // namespace

std::string BalanceReportHtml(const std::vector<LevelResult>& results) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
        "<title>Level balance</title>\n<style>\n"
        "body{font-family:sans-serif;margin:24px;color:#222}\n"
        "svg text{font-size:11px;fill:#555}\n.axis{stroke:#999}\n"
        "rect.won{fill:#43a047}\nrect.lost{fill:#e53935}\n"
        "table{border-collapse:collapse}td,th{padding:2px 10px;text-align:right;"
        "border-bottom:1px solid #ddd}\n</style></head><body>\n<h1>Level balance</h1>\n";
    const auto won = std::ranges::count_if(results, [](const LevelResult& r) { return r.won; });
    html += "<p>" + std::to_string(won) + " of " + std::to_string(results.size()) +
            " levels won by the bot. Difficulty is threat per second of ball travel; the margin "
            "is the least distance the bot let an enemy come to the ball.</p>\n";
    html +=
        Chart("Difficulty", "threat/s", results, [](const LevelResult& r) { return r.difficulty; });
    html += Chart("Bot margin", "units", results, [](const LevelResult& r) { return r.closest; });
    html += Chart("Time of play", "s", results, [](const LevelResult& r) { return r.seconds; });
    html +=
        "<h2>Results</h2>\n<table><tr><th>level</th><th>result</th><th>seconds</th>"
        "<th>swallowed</th><th>closest</th><th>difficulty</th></tr>\n";
    for (const LevelResult& r : results) {
        html += "<tr><td>" + std::to_string(r.level) + "</td><td>" + (r.won ? "won" : "lost") +
                "</td><td>" + Num(r.seconds) + "</td><td>" + std::to_string(r.swallowed) +
                "</td><td>" + Num(r.closest) + "</td><td>" + Num(r.difficulty) + "</td></tr>\n";
    }
    return html + "</table>\n</body></html>\n";
}

bool WriteBalanceReport(const std::string& path, const std::vector<LevelResult>& results,
                        std::string& error) {
    const engine::FileStatus status = engine::AtomicFile::Write(path, BalanceReportHtml(results));
    error = status.error;
    return status.ok();
}

}  // namespace play
