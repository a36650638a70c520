/*
 * Writes a file by way of a uniquely named neighbour: the target is checked, stale neighbours are
 * swept, the bytes are written and flushed, then a rename puts them in place and the folder is
 * flushed. The first step to fail decides the status returned. Before the rename, a failure leaves
 * the target untouched; after it, a failed folder flush is reported although the new content
 * already has the target's name.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/DataFolder.h"
#include "engine/core/ProcessState.h"
#include "engine/core/detail/RetryOnInterrupt.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using detail::RetryOnInterrupt;

std::string Reason() {
    return std::strerror(errno);
}

// Takes the reason from errno, so it must be called before another system call can change it.
FileStatus Failure(const std::string& what, const std::string& path) {
    return {"cannot " + what + " '" + path + "': " + Reason()};
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered: if 4 of 10 are taken, the loop offers the other
        // 6. Empty input succeeds without a call.
        const ssize_t written =
            RetryOnInterrupt([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (written < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// "<name>.tmp-<pid>-" : the pid tells a live writer's file from one a dead process left behind.
std::string TempPrefix(const fs::path& target) {
    return target.filename().string() + ".tmp-";
}

void RemoveStaleTemps(const fs::path& target) {
    const std::string prefix = TempPrefix(target);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        // atol stops at the dash, so "123-4" gives 123. A suffix with no number gives 0 and is
        // skipped below, since kill would take 0 as the whole process group.
        const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
        // Signal 0 delivers nothing and only tests for the process. ESRCH alone proves it gone;
        // EPERM means it lives under another user, so its file stays.
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) {
            fs::remove(entry.path(), ec);
        }
    }
}

FileStatus SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which open would reject, so the current folder
    // stands in.
    const std::string name = folder.empty() ? "." : folder.string();
    const int fd =
        RetryOnInterrupt([&] { return ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) {
        return Failure("open folder", name);
    }
    const bool synced = RetryOnInterrupt([&] { return ::fsync(fd); }) == 0;
    // The message is built before close, which could overwrite errno.
    const FileStatus status = synced ? FileStatus{} : Failure("flush folder", name);
    ::close(fd);
    return status;
}

}  // namespace

FileStatus AtomicFile::CheckTarget(const std::string& path) {
    return RegularFile::Check(path);
}

namespace {
// Numbers this process's temporary files apart; a reset must not give a name out again.
struct TempFileNumbers {
    unsigned last = 0;
};
}  // namespace

FileStatus AtomicFile::Write(const std::string& path, std::string_view bytes) {
    unsigned& counter = ProcessState::Lasting<TempFileNumbers>().last;
    if (FileStatus status = CheckTarget(path); !status.ok()) {
        return status;
    }
    const fs::path target(path);
    RemoveStaleTemps(target);
    const fs::path temp = target.parent_path() / (TempPrefix(target) + std::to_string(::getpid()) +
                                                  "-" + std::to_string(++counter));
    const std::string tempName = temp.string();
    // O_EXCL fails on a name already taken instead of writing into another file.
    const int fd = RetryOnInterrupt(
        [&] { return ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); });
    if (fd < 0) {
        return Failure("create", tempName);
    }
    FileStatus status;
    if (!WriteAll(fd, bytes)) {
        status = Failure("write", tempName);
    } else if (RetryOnInterrupt([&] { return ::fsync(fd); }) != 0) {
        status = Failure("flush", tempName);
    }
    // The descriptor is closed even after a failed write, but a close error counts only if nothing
    // failed earlier, so the first reason is kept.
    if (::close(fd) != 0 && status.ok()) {
        status = Failure("close", tempName);
    }
    if (status.ok() && ::rename(tempName.c_str(), path.c_str()) != 0) {
        status = Failure("replace", path);
    }
    if (!status.ok()) {
        ::unlink(tempName.c_str());
        return status;
    }
    status = SyncFolder(target.parent_path());
    if (status.ok()) {
        DataFolder::Persist();
    }
    return status;
}

}  // namespace engine
