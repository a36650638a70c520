/*
 * Appends lines to one file and moves a full one aside. Append opens the file if it is not open
 * yet, rotates when the size limit calls for it, then writes and flushes. OpenFile sets size_ from
 * the file itself and Append counts on from there. Once ReportFailure has set failed_, lines are
 * dropped until Open or SetPath clears it.
 */
#include "sdk/LineFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace PublisherSdk {

LineFile::~LineFile() {
    Close();
}

bool LineFile::Open(const std::string& path, Start start, std::string& error) {
    Close();
    path_ = path;
    failed_ = false;
    return OpenFile(start, error);
}

bool LineFile::OpenFile(Start start, std::string& error) {
    using Mode = engine::RegularFile::Mode;
    const int fd = engine::RegularFile::Open(
        path_, start == Start::Fresh ? Mode::Replace : Mode::Append, error);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    size_ = ::fstat(fd, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
    // Append mode serves a fresh file too. On success file_ owns fd, and the fclose in Close
    // releases both.
    file_ = ::fdopen(fd, "a");
    if (!file_) {
        error = "cannot write '" + path_ + "': " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    return true;
}

void LineFile::SetPath(std::string path) {
    Close();
    path_ = std::move(path);
    failed_ = false;
}

void LineFile::Close() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool LineFile::Rotate(std::string& error) {
    Close();
    const std::string previous = previousPath();
    // rename replaces an existing target, so the target is checked before the move.
    if (const engine::FileStatus target = engine::RegularFile::Check(previous); !target.ok()) {
        error = target.error;
        return false;
    }
    if (std::rename(path_.c_str(), previous.c_str()) != 0) {
        error = "cannot move '" + path_ + "' to '" + previous + "': " + std::strerror(errno);
        return false;
    }
    return OpenFile(Start::Fresh, error);
}

void LineFile::Append(std::string_view line) {
    if (failed_ || path_.empty()) {
        return;
    }
    std::string error;
    if (!file_ && !OpenFile(Start::Append, error)) {
        ReportFailure(error);
        return;
    }
    const std::size_t bytes = line.size() + 1;
    // With a limit of 100 and 90 bytes held, a 9-character line makes exactly 100 and fits; one of
    // 10 makes 101 and rotates first. An empty file is not rotated, so a line over the limit is
    // written whole.
    if (sizeLimit_ > 0 && size_ > 0 && size_ + bytes > sizeLimit_ && !Rotate(error)) {
        ReportFailure(error);
        return;
    }
    // Cleared so that the message below cannot quote an error left by an earlier call.
    errno = 0;
    const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                         std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
    if (!written) {
        ReportFailure("cannot write to '" + path_ +
                      "': " + (errno ? std::strerror(errno) : "write failed"));
        return;
    }
    size_ += bytes;
}

void LineFile::ReportFailure(const std::string& reason) {
    failed_ = true;
    Close();
    engine::Log::Notice(engine::LogLevel::Warning,
                        "SDK: " + reason + "; no more lines go to this file in this run");
}

}  // namespace PublisherSdk
