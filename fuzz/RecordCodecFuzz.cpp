// Save records: any bytes decode to a Value or are refused with an error, never a crash. Each
// input is tried as it is and also wrapped in a valid header, so that the fuzzer reaches the
// payload reader behind the checksum. A record that decodes must re-encode to one that decodes
// to the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/storage/Crc32.h"
#include "engine/storage/RecordCodec.h"

namespace {

std::string Framed(std::string_view payload) {
    std::string bytes = "HREC";
    const std::uint32_t words[] = {engine::RecordCodec::kVersion,
                                   static_cast<std::uint32_t>(payload.size()),
                                   engine::Crc32(payload)};
    for (const std::uint32_t w : words) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<char>(w >> (8 * i)));
        }
    }
    return bytes.append(payload);
}

void Check(std::string_view bytes) {
    const engine::DecodedRecord decoded = engine::RecordCodec::Decode(bytes, "fuzz");
    if (!decoded.ok()) {
        if (!decoded.value.isNull() || decoded.error.empty()) {
            std::abort();  // a refused record must carry a reason and no value
        }
        return;
    }
    const engine::EncodedRecord again = engine::RecordCodec::Encode(decoded.value);
    if (!again.ok()) {
        std::abort();
    }
    const engine::DecodedRecord reread = engine::RecordCodec::Decode(again.bytes, "fuzz");
    if (!reread.ok() || engine::RecordCodec::Encode(reread.value).bytes != again.bytes) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    Check(Framed(bytes));
    return 0;
}
