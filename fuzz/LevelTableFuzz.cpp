// The level table: any bytes either read as sixty checked levels, each with a finite difficulty,
// or are refused with a SceneError (not JSON) or a LevelTableError (not a table), never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/SceneFile.h"
#include "game/content/LevelTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const LevelRow& level : ReadLevelTable(engine::ParseJson(text, "fuzz.json"), "fuzz")) {
            if (!std::isfinite(Difficulty(level))) {
                std::abort();
            }
        }
    } catch (const engine::SceneError&) {
    } catch (const LevelTableError&) {
    }
    return 0;
}
