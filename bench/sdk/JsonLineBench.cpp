// One SDK journal line written as JSON text, by the SDK's own writer (sdk/JsonText) and by the
// JSON library's (the Value turned into the library's document, then dumped with invalid UTF-8
// replaced, as the journal needs). The line is what a rewarded video's answer journals.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"
#include "sdk/JsonText.h"

namespace {

using json = nlohmann::ordered_json;

engine::Value JournalLine() {
    engine::Value line = engine::Value::MakeObject();
    line.Set("frame", engine::Value(1234.0));
    line.Set("facet", "callback");
    line.Set("call", "openAd");
    engine::Value args = engine::Value::MakeArray();
    args.Push(engine::Value("level_fail_mfzs"));
    args.Push(engine::Value(17.0));
    line.Set("args", args);
    line.Set("result", "Success");
    return line;
}

json ToLibrary(const engine::Value& value) {
    switch (value.kind()) {
        case engine::Value::Kind::Null:
            return nullptr;
        case engine::Value::Kind::Bool:
            return value.asBool();
        case engine::Value::Kind::Number: {
            const double n = value.asNumber();
            const bool whole = std::isfinite(n) && n == std::trunc(n) && std::abs(n) < 0x1p62;
            return whole ? json(static_cast<std::int64_t>(n)) : json(n);
        }
        case engine::Value::Kind::String:
            return value.asString();
        case engine::Value::Kind::Array: {
            json array = json::array();
            for (const engine::Value& item : value.asArray()) {
                array.push_back(ToLibrary(item));
            }
            return array;
        }
        case engine::Value::Kind::Object: {
            json object = json::object();
            for (const engine::Value::Member& member : value.asObject()) {
                object[member.first] = ToLibrary(member.second);
            }
            return object;
        }
    }
    return nullptr;
}

void BM_JournalLineOwnWriter(benchmark::State& state) {
    const engine::Value line = JournalLine();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PublisherSdk::ToJsonText(line));
    }
}
BENCHMARK(BM_JournalLineOwnWriter);

void BM_JournalLineLibraryWriter(benchmark::State& state) {
    const engine::Value line = JournalLine();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ToLibrary(line).dump(-1, ' ', false, json::error_handler_t::replace));
    }
}
BENCHMARK(BM_JournalLineLibraryWriter);

}  // namespace
