/*
 * Records each call twice: as an entry in a bounded queue and as a JSON line handed to the file.
 * Record stamps the entry with the time, session and frame, then serializes that same entry, so
 * both copies agree. SetSession affects later entries only.
 */
#include "sdk/SdkJournal.h"

#include "engine/core/Time.h"
#include "sdk/JsonText.h"
#include "sdk/WallClock.h"

namespace PublisherSdk {

void SdkJournal::Record(std::string facet, std::string call, engine::Value::Array args,
                        engine::Value result) {
    // Makes room before adding, so the queue never exceeds its limit; after 1500 calls it holds
    // 1024 while recorded_ says 1500.
    if (entries_.size() == kRecentEntries) {
        entries_.pop_front();
    }
    entries_.push_back({UtcTimestamp(), session_, engine::Time::frameCount(), std::move(facet),
                        std::move(call), engine::Value(std::move(args)), std::move(result)});
    ++recorded_;
    file_.Append(ToJsonLine(entries_.back()));
}

// Returns copies, which stay valid when later calls push the originals out.
std::vector<JournalEntry> SdkJournal::Find(std::string_view facet, std::string_view call) const {
    std::vector<JournalEntry> found;
    for (const JournalEntry& entry : entries_) {
        if (entry.facet == facet && entry.call == call) {
            found.push_back(entry);
        }
    }
    return found;
}

bool SdkJournal::AttachFile(const std::string& path, LineFile::Start start, std::string& error) {
    return file_.Open(path, start, error);
}

std::string SdkJournal::ToJsonLine(const JournalEntry& entry) {
    engine::Value line = engine::Value::MakeObject();
    line.Set("time", entry.time);
    line.Set("session", entry.session);
    line.Set("frame", engine::Value(static_cast<double>(entry.frame)));
    line.Set("facet", entry.facet);
    line.Set("call", entry.call);
    line.Set("args", entry.args);
    line.Set("result", entry.result);
    return ToJsonText(line);
}

}  // namespace PublisherSdk
