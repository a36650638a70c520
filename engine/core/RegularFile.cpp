/*
 * Opens files only once they prove to be regular, and turns each refusal or system error into
 * text. Check looks at the path, Open repeats the test on the descriptor it got, and Read builds
 * on Open to gather the bytes under a limit. An empty error string means success. A descriptor
 * returned by Open belongs to the caller, who must close it.
 */
#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/detail/RetryOnInterrupt.h"

namespace engine {
namespace {

using detail::RetryOnInterrupt;

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// For a link to a folder the text after the path reads "it is a link to a folder, not a regular
// file".
std::string NotRegular(const std::string& path, mode_t mode, bool link) {
    return "'" + path + "': it is " + (link ? "a link to " : "") + KindOf(mode) +
           ", not a regular file";
}

std::string Failure(const char* what, const std::string& path, int error) {
    return std::string("cannot ") + what + " '" + path + "': " + std::strerror(error);
}

}  // namespace

FileStatus RegularFile::Check(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a link shows up as itself here and stat below judges its
    // target.
    if (::lstat(path.c_str(), &st) != 0) {
        // A missing path passes, because Open may be about to create it.
        return errno == ENOENT ? FileStatus{} : FileStatus{Failure("inspect", path, errno)};
    }
    if (S_ISREG(st.st_mode)) {
        return {};
    }
    if (!S_ISLNK(st.st_mode)) {
        return {NotRegular(path, st.st_mode, false)};
    }
    if (::stat(path.c_str(), &st) != 0) {
        return {"'" + path + "': it is a link that cannot be followed (" + std::strerror(errno) +
                ")"};
    }
    return S_ISREG(st.st_mode) ? FileStatus{} : FileStatus{NotRegular(path, st.st_mode, true)};
}

int RegularFile::Open(const std::string& path, Mode mode, std::string& error) {
    // Looked at first so that the error names what is there; the check on the opened file
    // below is the one that counts (the path may change in between).
    if (FileStatus status = Check(path); !status.ok()) {
        error = std::move(status.error);
        return -1;
    }
    // O_NONBLOCK: opening a FIFO never waits for its other end; O_NOCTTY: a terminal never
    // becomes the game's. Truncation waits until the file is known to be regular.
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    flags |= mode == Mode::Read     ? O_RDONLY
             : mode == Mode::Append ? O_WRONLY | O_CREAT | O_APPEND
                                    : O_WRONLY | O_CREAT;
    const int fd = RetryOnInterrupt([&] { return ::open(path.c_str(), flags, 0644); });
    if (fd < 0) {
        error = Failure(mode == Mode::Read ? "read" : "write", path, errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = NotRegular(path, st.st_mode, false);
        ::close(fd);
        return -1;
    }
    // O_NONBLOCK was needed only for the open, so it is cleared before the caller gets the
    // descriptor. Replace empties the file only after that has worked.
    const bool ready =
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 &&
        (mode != Mode::Replace || RetryOnInterrupt([&] { return ::ftruncate(fd, 0); }) == 0);
    if (!ready) {
        error = Failure("write", path, errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

FileRead RegularFile::Read(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    const int fd = Open(path, Mode::Read, result.error);
    if (fd < 0) {
        return result;
    }
    char buffer[1 << 14];
    for (;;) {
        // One read may return less than the buffer holds, so only a result of 0 marks the end of
        // the file.
        const ssize_t got = RetryOnInterrupt([&] { return ::read(fd, buffer, sizeof buffer); });
        if (got < 0) {
            result.error = Failure("read", path, errno);
            break;
        }
        if (got == 0) {
            break;
        }
        // Tested before appending, so the text never outgrows maxBytes: with a limit of 20000, a
        // first read of 16384 fits, and 5000 more would make 21384 and is refused.
        if (result.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            result.error =
                "'" + path + "' is larger than the " + std::to_string(maxBytes) + " bytes allowed";
            break;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (!result.ok()) {
        // A failure part way through must not hand the caller half a file.
        result.bytes.clear();
    }
    return result;
}

}  // namespace engine
