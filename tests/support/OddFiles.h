#pragma once
// Things at a path that are not regular files, for tests that make sure the game refuses to
// open them: a FIFO (which would block an open for ever), a folder and a socket. Always made
// inside a test's own temporary folder.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

enum class OddFile { Fifo, Folder, Socket };
inline constexpr OddFile kOddFiles[] = {OddFile::Fifo, OddFile::Folder, OddFile::Socket};

// What the game's refusal calls it.
inline const char* Described(OddFile kind) {
    switch (kind) {
        case OddFile::Fifo:
            return "it is a FIFO";
        case OddFile::Folder:
            return "it is a folder";
        default:
            return "it is a socket";
    }
}

inline void MakeOddFile(const std::string& path, OddFile kind) {
    bool made = false;
    if (kind == OddFile::Fifo) {
        made = ::mkfifo(path.c_str(), 0600) == 0;
    } else if (kind == OddFile::Folder) {
        made = std::filesystem::create_directory(path);
    } else {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd >= 0 && path.size() < sizeof address.sun_path) {
            std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
            made = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    if (!made) {
        throw std::runtime_error("cannot make the test's odd file '" + path + "'");
    }
}

}  // namespace testing_support
