// SDK settings: any bytes, with or without an override, either read or are refused with
// SdkConfigError, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/SceneFile.h"
#include "sdk/SdkConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // A line feed splits off an override ("KEY=VALUE") tried on the document.
    const std::size_t split = text.find('\n');
    const std::string_view overrideText =
        split == text.npos ? std::string_view() : text.substr(split + 1);
    text = text.substr(0, split);
    try {
        engine::Value document = engine::ParseJson(text, "fuzz.json");
        if (!overrideText.empty() && document.isObject()) {
            PublisherSdk::ApplySdkOverride(document, overrideText);
        }
        const PublisherSdk::SdkConfig config = PublisherSdk::ParseSdkConfig(document, "fuzz.json");
        // What the backend asks of a placement it read: found by its name, the levels it opens in.
        for (const PublisherSdk::PlacementConfig& p : config.placements) {
            if (config.Find(p.name) == nullptr) {
                std::abort();
            }
            static_cast<void>(p.OpensInLevel(3));
        }
    } catch (const engine::SceneError&) {
    } catch (const PublisherSdk::SdkConfigError&) {
    }
    return 0;
}
