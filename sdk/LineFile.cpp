/*
 * Appends lines to one file through a FILE handle that the object owns and closes. Append opens
 * the file itself when no handle is open. The first failure closes the handle and sets failed_,
 * and Append then returns at once until Open or SetPath clears the flag.
 */
#include "sdk/LineFile.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace PublisherSdk {

LineFile::~LineFile() {
    Close();
}

bool LineFile::Open(const std::string& path, std::string& error) {
    Close();
    path_ = path;
    failed_ = false;
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) {
        error = "cannot open '" + path + "' for writing: " + std::strerror(errno);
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

void LineFile::Append(std::string_view line) {
    if (failed_ || path_.empty()) {
        return;
    }
    if (!file_) {
        std::string error;
        if (!Open(path_, error)) {
            ReportFailure(error);
            return;
        }
    }
    // Cleared so that the message cannot name an error left by an earlier call; if the write sets
    // none, the message says "write failed".
    errno = 0;
    // The chain stops at the first step that fails, so no later step runs over its errno.
    const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                         std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
    if (!written) {
        ReportFailure("cannot write to '" + path_ +
                      "': " + (errno ? std::strerror(errno) : "write failed"));
    }
}

void LineFile::ReportFailure(const std::string& reason) {
    failed_ = true;
    Close();
    engine::Log::Warning("SDK: " + reason + "; no more lines go to this file in this run");
}

}  // namespace PublisherSdk
