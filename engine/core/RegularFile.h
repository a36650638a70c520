#pragma once
// RegularFile: every file the game reads or writes is a regular file (or a link to one). A FIFO
// would block the game before its first frame, a device could be read for ever or written
// over, and a folder or a socket only gives a confusing error later; each is refused up front,
// without blocking, with an error that names the path and what is there.
#include <cstddef>
#include <string>

namespace engine {

// The outcome of a file operation: ok, or an error text naming the file and the reason.
struct FileStatus {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

struct FileRead {
    std::string bytes;
    std::string error;  // empty when the read succeeded
    bool ok() const { return error.empty(); }
};

class RegularFile {
  public:
    // Ok when nothing is at `path` or a regular file (or a link to one) is; otherwise an error
    // naming the path and what is there. Never opens the path.
    static FileStatus Check(const std::string& path);

    enum class Mode { Read, Append, Replace };
    // Opens `path` (creating it for Append and Replace; Replace empties it) only if it is a
    // regular file: a file descriptor, or -1 with `error` naming the path and the reason.
    static int Open(const std::string& path, Mode mode, std::string& error);

    // Reads a whole regular file, refusing one larger than maxBytes (a corrupt or hostile file
    // must not exhaust memory).
    static FileRead Read(const std::string& path, std::size_t maxBytes);
};

}  // namespace engine
