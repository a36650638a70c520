#pragma once
// SdkJournal: every call the game makes to the SDK, the mediation plug-in and camera shake, in
// order, with the frame it happened in, its arguments as given and what it returned (null for
// calls that return nothing). Results the backend delivers later are journaled too, with facet
// "callback" and the call they answer. An ad that came on screen is journaled with facet
// "shown" (kShown), its kind as the call and its placement as the argument: what the player saw,
// beside what the game asked for.
//
// With a file attached each entry is also written as one JSON object a line, with the wall time
// and the analytics session it belongs to, so the two files join (docs/ANALYTICS.md):
//   {"time":"2024-05-01T12:00:00.250Z","session":"3f9a...","frame":12,"facet":"SdkAds",
//    "call":"openAd","args":["dj_mfzs","callback"],"result":null}
// In memory it keeps only the newest kRecentEntries (what the developer overlay shows and tests
// read), so a long session holds a window, not its whole history: the file has all of it.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "sdk/LineFile.h"

namespace PublisherSdk {

struct JournalEntry {
    std::string time;     // UTC, as UtcTimestamp writes it
    std::string session;  // the analytics session of the run
    long long frame = 0;
    std::string facet;
    std::string call;
    engine::Value args;  // an array
    engine::Value result;
};

class SdkJournal {
  public:
    static constexpr std::string_view kShown = "shown";

    void Record(std::string facet, std::string call, engine::Value::Array args,
                engine::Value result = {});

    static constexpr std::size_t kRecentEntries = 1024;

    // The analytics session later entries belong to.
    void SetSession(std::string session) { session_ = std::move(session); }

    // The newest entries, at most kRecentEntries, oldest first.
    const std::deque<JournalEntry>& entries() const { return entries_; }
    // Entries recorded since the start (or the last Clear), the dropped ones included.
    long long recordedCount() const { return recorded_; }
    // The entries of one facet and call among the newest, in order.
    std::vector<JournalEntry> Find(std::string_view facet, std::string_view call) const;
    void Clear() {
        entries_.clear();
        recorded_ = 0;
    }

    // Also writes every later entry to `path`, after what it holds (Append) or in its place
    // (Fresh); false with `error` when it cannot be opened.
    bool AttachFile(const std::string& path, LineFile::Start start, std::string& error);
    void DetachFile() { file_.SetPath({}); }

    static std::string ToJsonLine(const JournalEntry& entry);

  private:
    std::deque<JournalEntry> entries_;
    long long recorded_ = 0;
    std::string session_;
    LineFile file_;
};

}  // namespace PublisherSdk
