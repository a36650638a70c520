/*
 * Averages the frame rate over stretches of real time and draws it. Start opens the first window,
 * Update closes each one and opens the next, and OnGUI shows the latest result.
 */
#include "game/framework/FPSTool.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Gui.h"

void FPSTool::Start() {
    frames = 0;
    lastInterval = engine::Time::realtimeSinceStartup();
}

void FPSTool::Update() {
    ++frames;
    const double now = engine::Time::realtimeSinceStartup();
    if (now > lastInterval + updateInterval) {
        // Divides by the time really elapsed, not updateInterval: 30 frames in 0.6 s give 50.
        fps = static_cast<float>(static_cast<double>(frames) / (now - lastInterval));
        lastInterval = now;
        frames = 0;
    }
}

void FPSTool::OnGUI() {
    constexpr int kFontSize = 50;
    constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Gui::Label(Label(), kFontSize, kRed);
}

std::string FPSTool::Label() const {
    return " " + engine::ToFixed(fps, 2);
}

void RegisterFPSTool(engine::TypeRegistry& registry) {
    registry.Register<FPSTool>("FPSTool").Field("updateInterval", &FPSTool::updateInterval);
}
