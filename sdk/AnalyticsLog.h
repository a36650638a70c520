#pragma once
// AnalyticsLog: the analytics events the game sends (SdkStats), appended as JSON lines to
// analytics.jsonl in the data folder:
//   {"time":"2024-05-01T12:00:00.250Z","session":"3f9a...","event":"finishLevel",
//    "level":"Level3","score":"0"}
// The session id is fresh for each run of the game. Without a data folder nothing is written.
// The file is kept under kMaxFileBytes: a line that would take it past moves it to
// "analytics.jsonl.1" (replacing the earlier one) and a fresh file goes on, so the two hold
// the latest lines and at most twice that.
#include <cstddef>
#include <string>

#include "engine/core/Value.h"
#include "sdk/LineFile.h"

namespace PublisherSdk {

class AnalyticsLog {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::size_t kMaxFileBytes = 4u << 20;

    AnalyticsLog();

    // The folder that holds analytics.jsonl (created on the first event if missing).
    void SetDataFolder(const std::string& folder);
    // Sets the event's "time" and "session" ahead of its own fields and appends it.
    void Append(const std::string& event, const engine::Value::Object& fields);

    const std::string& sessionId() const { return sessionId_; }
    const std::string& path() const { return file_.path(); }

  private:
    std::string sessionId_;
    std::string folder_;
    LineFile file_;
};

}  // namespace PublisherSdk
