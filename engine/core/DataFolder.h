#pragma once
// DataFolder: where the game keeps what survives a run (preferences, the save file, analytics).
//
// By default $XDG_DATA_HOME/holegame, or ~/.local/share/holegame when XDG_DATA_HOME is unset or
// not absolute (in the browser: the page's persistent storage, /data); `--data-dir DIR`
// (SetPath) overrides it. The folder is created on first use.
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
    // Makes what was just written survive the process. On the desktop a written file already
    // does, and this does nothing; in the browser the folder lives in memory and is copied to
    // the browser's persistent storage (see web/DataFolder.cpp).
    static void Persist();

  private:
    // This platform's folder (desktop/ and web/ beside this file).
    static std::string DefaultPath();
};

}  // namespace engine
