// Feeds arbitrary bytes to the input script parser: it must parse them or refuse them with an
// InputScriptError, and never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size),
                                 "fuzz");
    } catch (const engine::InputScriptError&) {
    }
    return 0;
}
