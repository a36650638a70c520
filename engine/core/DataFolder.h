#pragma once
// DataFolder: where the game keeps what survives a run (preferences, the save file, analytics).
//
// By default $XDG_DATA_HOME/holegame, or ~/.local/share/holegame when XDG_DATA_HOME is unset or
// not absolute; `--data-dir DIR` (SetPath) overrides it. The folder is created on first use.
#include <string>

namespace engine {

class DataFolder {
  public:
    // The folder's path, override first. Does not create it.
    static std::string Path();
    // Overrides the folder for this run (command line, tests); an empty path restores the default.
    static void SetPath(std::string path);
    // Creates the folder (and its parents) if needed; returns an error naming it, or "".
    static std::string Create();
};

}  // namespace engine
