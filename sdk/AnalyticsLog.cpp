#include "sdk/AnalyticsLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

#include "sdk/JsonText.h"

namespace PublisherSdk {
namespace {

std::string NewSessionId() {
    std::random_device device;
    std::mt19937_64 random(
        device() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random()));
    return text;
}

// UTC, ISO 8601 with milliseconds.
std::string Timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];  // room for any int the compiler cannot rule out
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

}  // namespace

AnalyticsLog::AnalyticsLog() : sessionId_(NewSessionId()) {
    file_.SetSizeLimit(kMaxFileBytes);
}

void AnalyticsLog::SetDataFolder(const std::string& folder) {
    folder_ = folder;
    file_.SetPath(folder.empty() ? std::string()
                                 : (std::filesystem::path(folder) / kFileName).string());
}

void AnalyticsLog::Append(const std::string& event, const engine::Value::Object& fields) {
    if (folder_.empty() || file_.failed()) {
        return;
    }
    std::error_code ignored;  // an unusable folder shows up as a failed write, reported once
    std::filesystem::create_directories(folder_, ignored);
    engine::Value line = engine::Value::MakeObject();
    line.Set("time", Timestamp());
    line.Set("session", sessionId_);
    line.Set("event", event);
    for (const auto& [key, value] : fields) {
        line.Set(key, value);
    }
    file_.Append(ToJsonText(line));
}

}  // namespace PublisherSdk
