#pragma once
// AtomicFile: whole-file writes that a crash or a killed process can never leave torn.
//
// Write puts the bytes in a temporary file beside the target, flushes it to disk, renames it
// over the target and flushes the folder, so the target always holds either its old or its new
// content. Temporary files left by a process that died mid-write are removed by later writes
// to the same target. Only a regular file is ever replaced: a target that exists as anything
// else (a folder, a FIFO, a device, a socket, a link to one of these) is refused before
// anything is written. A symbolic link to a regular file is replaced by the new file itself;
// the file it pointed to is left as it was. Main thread only.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/RegularFile.h"

namespace engine {

class AtomicFile {
  public:
    // Replaces the file at `path` with `bytes`; the folder must exist.
    static FileStatus Write(const std::string& path, std::string_view bytes);
    // Whether Write may put a file at `path`: nothing is there yet, or a regular file (or a
    // link to one). Otherwise an error naming the path and what is there.
    static FileStatus CheckTarget(const std::string& path);
    // Reads a whole regular file, refusing one larger than maxBytes.
    static FileRead Read(const std::string& path, std::size_t maxBytes) {
        return RegularFile::Read(path, maxBytes);
    }
};

}  // namespace engine
