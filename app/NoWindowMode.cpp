// WindowMode of a build without a window (-DHOLE_WINDOW=OFF).
#include "app/WindowMode.h"

std::string WindowMode::Unavailable() {
    return "this build has no window (configured with -DHOLE_WINDOW=OFF); run with --headless";
}

bool WindowMode::FramesOutliveRun() {
    return false;
}

std::unique_ptr<WindowMode> WindowMode::Open(const Options&, std::string& error) {
    error = Unavailable();
    return nullptr;
}
