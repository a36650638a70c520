/*
 * Sends each statistics call to two places: the journal, with its arguments in call order, and the
 * analytics log, with the same values under field names. Starting a level also advances the
 * backend's count of level starts.
 */
#include "sdk/PublisherSdk.h"
#include "sdk/SdkBackend.h"

namespace PublisherSdk {
namespace {

// Journals the call and appends the analytics line with the same fields.
void Record(const std::string& call, engine::Value::Array args, engine::Value::Object fields) {
    SdkBackend& backend = SdkBackend::Instance();
    backend.journal().Record("SdkStats", call, std::move(args));
    backend.analytics().Append(call, fields);
}

}  // namespace

void SdkStats::startLevel(const std::string& level) {
    // Only a start counts, not a finish or a failure; the pacing setting firstLevel is expressed
    // in levels started this session.
    SdkBackend::Instance().CountLevelStart();
    Record("startLevel", {level}, {{"level", level}});
}

void SdkStats::finishLevel(const std::string& level, const std::string& score) {
    Record("finishLevel", {level, score}, {{"level", level}, {"score", score}});
}

void SdkStats::failLevel(const std::string& level, const std::string& score) {
    Record("failLevel", {level, score}, {{"level", level}, {"score", score}});
}

void SdkStats::customEvent(const std::string& id) {
    Record("customEvent", {id}, {{"id", id}});
}

void SdkStats::customEvent(const std::string& id, const std::string& label) {
    Record("customEvent", {id, label}, {{"id", id}, {"label", label}});
}

// Folds the pairs into one object, so the journal shows two arguments whatever their number: a
// pair ("from", "shop") gives [id, {"from":"shop"}], and no pairs give an empty object.
void SdkStats::customEvent(const std::string& id,
                           const std::vector<std::pair<std::string, std::string>>& attributes) {
    engine::Value map = engine::Value::MakeObject();
    for (const auto& [key, value] : attributes) {
        map.Set(key, value);
    }
    Record("customEvent", {id, map}, {{"id", id}, {"attributes", map}});
}

}  // namespace PublisherSdk
