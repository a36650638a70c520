#pragma once
// The records the record benchmarks read: the save file the game writes (its level) and a
// larger one of sixty levels' rows, as payload bytes, and the two ways of reading a payload:
// the engine's CBOR reader and the JSON library's, as the game read records before.
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/storage/CborReader.h"
#include "engine/storage/CborWriter.h"
#include "engine/storage/RecordCodec.h"
#include "tests/support/LibraryValue.h"

namespace bench_records {

inline engine::Value SaveRecord() {
    engine::Value record = engine::Value::MakeObject();
    record.Set("i_level", 37);
    return record;
}

inline engine::Value SixtyLevels() {
    engine::Value levels = engine::Value::MakeArray();
    for (int i = 1; i <= 60; ++i) {
        engine::Value row = engine::Value::MakeObject();
        row.Set("name", "关卡 " + std::to_string(i));
        row.Set("stars", i % 4);
        row.Set("best", 12.5 + i * 0.25);
        row.Set("done", i < 40);
        levels.Push(std::move(row));
    }
    engine::Value record = engine::Value::MakeObject();
    record.Set("i_level", 40);
    record.Set("levels", std::move(levels));
    return record;
}

inline std::string Payload(const engine::Value& value) {
    std::string bytes;
    engine::WriteCbor(value, bytes);
    return bytes;
}

inline engine::Value ReadOurs(std::string_view payload) {
    const engine::RecordLimits limits;
    return engine::ReadCbor(payload, {limits.maxDepth, std::string::npos, limits.maxValues});
}

inline engine::Value ReadByLibrary(std::string_view payload) {
    const engine::RecordLimits limits;
    return *testing_support::LibraryRead(
        payload, nlohmann::json::input_format_t::cbor,
        engine::DocumentLimits{limits.maxDepth, std::string::npos, limits.maxValues});
}

}  // namespace bench_records
