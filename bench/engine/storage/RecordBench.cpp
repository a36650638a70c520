// Reading a save record's payload: the engine's CBOR reader against the JSON library's reading
// the game used before, in one run, for the save file the game writes and for a record of sixty
// levels' rows. Times on a shared machine are noisy: `scripts/bench-instructions records`
// counts instructions.
#include <benchmark/benchmark.h>

#include "RecordSamples.h"

namespace {

template <engine::Value (*Read)(std::string_view)>
void BM_ReadRecord(benchmark::State& state) {
    const std::string payload = bench_records::Payload(
        state.range(0) == 0 ? bench_records::SaveRecord() : bench_records::SixtyLevels());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Read(payload));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}

BENCHMARK_TEMPLATE(BM_ReadRecord, bench_records::ReadOurs)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_ReadRecord, bench_records::ReadByLibrary)->Arg(0)->Arg(1);

}  // namespace
