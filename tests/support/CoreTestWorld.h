#pragma once
// A fresh process state, the engine's types registered, and a log capture: the common start of
// a headless engine test.
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace testing_support {

struct FreshProcess {
    FreshProcess() {
        engine::ProcessState::ResetAll();
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    }
};

// The captured information lines, in order (warnings and errors left out).
inline std::vector<std::string> InfoLines(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log.lines()) {
        if (line.level == engine::LogLevel::Info) {
            out.push_back(line.text);
        }
    }
    return out;
}

inline engine::Value Scene(const std::string& json) {
    return engine::ParseJson(json, "test.json");
}

}  // namespace testing_support
