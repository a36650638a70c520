#include "game/framework/FPSTool.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void FPSTool::Start() {
    frames = 0;
    lastInterval = engine::Time::realtimeSinceStartup();
}

void FPSTool::Update() {
    ++frames;
    const double now = engine::Time::realtimeSinceStartup();
    if (now > lastInterval + updateInterval) {
        fps = static_cast<float>(static_cast<double>(frames) / (now - lastInterval));
        lastInterval = now;
        frames = 0;
    }
}

std::string FPSTool::Label() const {
    return " " + engine::ToFixed(fps, 2);
}

void RegisterFPSTool(engine::TypeRegistry& registry) {
    registry.Register<FPSTool>("FPSTool").Field("updateInterval", &FPSTool::updateInterval);
}
