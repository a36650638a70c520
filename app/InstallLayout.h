#pragma once
// InstallLayout: where the game's own files are, found from where the executable is, so that the
// game runs the same from its build folder, from an install prefix (bin/holegame,
// lib/holegame/holegame-window.so, share/holegame/content) or after either was moved.
#include <string>
#include <vector>

namespace install_layout {

// The folder of the running executable; empty where the platform cannot say (the browser).
std::string ExecutableFolder();
// The content folder of a run without --content.
std::string DefaultContentFolder();
// Where the window's library may be, the first that exists to be loaded: beside the executable
// (the build folder), then in the prefix's lib/holegame.
std::vector<std::string> WindowLibraryCandidates(const std::string& fileName);

}  // namespace install_layout
