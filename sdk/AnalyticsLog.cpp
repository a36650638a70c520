/*
 * Builds one JSON line per analytics event and hands it to a size-limited line file. SetDataFolder
 * or UseFile must come first, because Append drops events while no folder is set. The two also
 * choose the identity on each line: the folder's stored install id with the run's session, or a
 * given install id with a new session. The stored id is looked up only when the first event needs
 * it.
 */
#include "sdk/AnalyticsLog.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/core/Time.h"
#include "engine/storage/AtomicFile.h"
#include "sdk/JsonText.h"
#include "sdk/WallClock.h"

namespace PublisherSdk {
namespace {

// 32 hex digits, drawn afresh: session and install ids.
std::string NewId() {
    std::random_device device;
    // The clock is mixed into the seed because std::random_device may be deterministic on some
    // platforms.
    std::mt19937_64 random(
        device() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Two 64-bit draws of 16 digits each, plus the terminating zero.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random()));
    return text;
}

bool IsId(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

// sessionId_ copies runSessionId_, which relies on runSessionId_ being declared first in the
// class.
AnalyticsLog::AnalyticsLog() : runSessionId_(NewId()), sessionId_(runSessionId_) {
    file_.SetSizeLimit(kMaxFileBytes);
}

void AnalyticsLog::SetDataFolder(const std::string& folder) {
    folder_ = folder;
    ownInstallFile_ = true;
    // Forgetting the cached id makes the next event read the new folder's own install file.
    installId_.clear();
    sessionId_ = runSessionId_;
    file_.SetPath(folder.empty() ? std::string()
                                 : (std::filesystem::path(folder) / kFileName).string());
}

void AnalyticsLog::UseFile(const std::string& path, const std::string& installId) {
    folder_ = std::filesystem::path(path).parent_path().string();
    ownInstallFile_ = false;
    installId_ = installId;
    sessionId_ = NewId();
    file_.SetPath(path);
}

// The data folder's install id: read from its file, or made and kept there when the file is
// missing or holds no id. An id that cannot be kept still serves this run.
const std::string& AnalyticsLog::InstallId() {
    // After UseFile the given id is returned as it is, even when empty, and the install file is
    // neither read nor written.
    if (!installId_.empty() || !ownInstallFile_) {
        return installId_;
    }
    const std::string path = (std::filesystem::path(folder_) / kInstallFileName).string();
    const engine::FileRead read = engine::AtomicFile::Read(path, 64);
    // The content must be exactly 32 lowercase hex digits, so even a trailing newline makes the id
    // count as missing and be replaced.
    if (read.ok() && IsId(read.bytes)) {
        installId_ = read.bytes;
    } else {
        installId_ = NewId();
        static_cast<void>(engine::AtomicFile::Write(path, installId_));
    }
    return installId_;
}

void AnalyticsLog::Append(const std::string& event, const engine::Value::Object& fields) {
    if (folder_.empty() || file_.failed()) {
        return;
    }
    std::error_code ignored;  // an unusable folder shows up as a failed write, reported once
    // This has to run before InstallId below, which may write the install file into the same
    // folder.
    std::filesystem::create_directories(folder_, ignored);
    engine::Value line = engine::Value::MakeObject();
    line.Set("time", UtcTimestamp());
    line.Set("session", sessionId_);
    line.Set("install", InstallId());
    line.Set("schema", engine::Value(static_cast<double>(kSchemaVersion)));
    line.Set("app", context_.app);
    line.Set("content", context_.content);
    line.Set("platform", context_.platform);
    line.Set("frame", engine::Value(static_cast<double>(engine::Time::frameCount())));
    line.Set("event", event);
    for (const auto& [key, value] : fields) {
        line.Set(key, value);
    }
    file_.Append(ToJsonText(line));
}

}  // namespace PublisherSdk
