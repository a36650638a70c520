#pragma once
// AnalyticsLog: the analytics events the game sends (SdkStats), appended as JSON lines to
// analytics.jsonl in the data folder, one event a line, in schema version kSchemaVersion
// (docs/ANALYTICS.md describes every field):
//   {"time":"2024-05-01T12:00:00.250Z","session":"3f9a...","install":"9c1e...","schema":1,
//    "app":"1.0.0","content":"5d41402a","platform":"android","frame":812,
//    "event":"finishLevel","level":"Level3","score":"0"}
// The install id is made once per data folder (kept in analytics.install beside the file); the
// session id is fresh for each run of the game. Without a data folder nothing is written.
// The file is kept under kMaxFileBytes: a line that would take it past moves it to
// "analytics.jsonl.1" (replacing the earlier one) and a fresh file goes on, so the two hold
// the latest lines and at most twice that.
#include <cstddef>
#include <string>

#include "engine/core/Value.h"
#include "sdk/LineFile.h"

namespace PublisherSdk {

// What every line says about the build that wrote it.
struct AnalyticsContext {
    std::string app;       // the game's version
    std::string content;   // the version of its level table (a hash of it)
    std::string platform;  // "android", "desktop", ...
};

class AnalyticsLog {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kInstallFileName = "analytics.install";
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    static constexpr int kSchemaVersion = 1;

    AnalyticsLog();

    void SetContext(AnalyticsContext context) { context_ = std::move(context); }
    // The folder that holds analytics.jsonl and the install id (created on the first event if
    // missing); later events are the run's own session again after UseFile.
    void SetDataFolder(const std::string& folder);
    // Every later event goes to `path` (appended to, created with its folder if missing) as
    // install `installId`, in a session of its own: a simulated player's file.
    void UseFile(const std::string& path, const std::string& installId);
    // Sets the line's common fields ahead of the event's own and appends it.
    void Append(const std::string& event, const engine::Value::Object& fields);

    const std::string& sessionId() const { return sessionId_; }
    const std::string& path() const { return file_.path(); }

  private:
    const std::string& InstallId();

    AnalyticsContext context_;
    std::string runSessionId_;  // this run's own session
    std::string sessionId_;
    std::string installId_;  // read or made at the first event
    std::string folder_;     // where the file and the install id are
    bool ownInstallFile_ = false;
    LineFile file_;
};

}  // namespace PublisherSdk
