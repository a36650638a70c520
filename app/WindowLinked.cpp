// WindowMode of a build that links the window into the executable (the browser's, which has no
// libraries to load): the same entry points as the window's library, called directly.
#include "app/WindowMode.h"

std::string WindowMode::Unavailable() {
    return HoleGameWindowLibrary()->unavailable();
}

bool WindowMode::FramesOutliveRun() {
    return HoleGameWindowLibrary()->framesOutliveRun();
}

std::unique_ptr<WindowMode> WindowMode::Open(const Options& options, std::string& error) {
    return HoleGameWindowLibrary()->open(options, error);
}
