// The save record's CBOR reader against the JSON library the game read records with before:
// any bytes are read by both to Values that write the same bytes, or refused by both (but for a
// length left open, which only the library takes, and the two forms LibraryMisreads names); a
// Value read writes bytes that read back to it. Small limits let the fuzzer reach the depth and
// count checks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/CborReader.h"
#include "engine/storage/CborWriter.h"
#include "tests/support/LibraryValue.h"

namespace {

std::string Written(const engine::Value& value) {
    std::string bytes;
    engine::WriteCbor(value, bytes);
    return bytes;
}

void Check(std::string_view bytes, const engine::DocumentLimits& limits) {
    std::optional<engine::Value> read;
    bool leftOpen = false;
    try {
        read = engine::ReadCbor(bytes, limits);
    } catch (const engine::DocumentFailure& failure) {
        if (failure.message.empty() || failure.offset > bytes.size()) {
            std::abort();  // a refusal names what and where
        }
        leftOpen = failure.message.find("length left open") != std::string::npos;
    }
    const std::optional<engine::Value> expected =
        testing_support::LibraryRead(bytes, nlohmann::json::input_format_t::cbor, limits);
    const bool compared = !testing_support::LibraryMisreads(bytes);
    if (compared && read.has_value() != expected.has_value() && !(leftOpen && expected)) {
        std::abort();
    }
    if (!read) {
        return;
    }
    const std::string again = Written(*read);
    if (Written(engine::ReadCbor(again, limits)) != again) {
        std::abort();
    }
    if (compared && again != Written(*expected)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes, {32, std::numeric_limits<std::size_t>::max(), 1u << 16});  // a record's
    Check(bytes, {4, 16, 32});
    return 0;
}
