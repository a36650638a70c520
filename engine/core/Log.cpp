/*
 * Passes each log line to the attached sinks, in the order they were attached, and implements the
 * console, file and in-memory sinks. Log::Write and Log::Notice differ only in the sink method
 * they call; a sink that does not override WriteNotice, such as FileSink, treats both alike. The
 * list holds plain pointers and owns nothing, so a sink has to be removed before it is destroyed.
 * LogCapture does this itself; the owners of other sinks must do it.
 */
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

#include "engine/core/RegularFile.h"

namespace engine {
namespace {

struct LogSinks {
    std::vector<LogSink*> sinks;
};

std::vector<LogSink*>& Sinks() {
    return ProcessState::Lasting<LogSinks>().sinks;
}

}  // namespace

char LogLevelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return 'I';
        case LogLevel::Warning:
            return 'W';
        case LogLevel::Error:
            return 'E';
    }
    return '?';
}

void Log::Write(LogLevel level, std::string_view text) {
    // A sink may detach itself while writing; walk a copy.
    const std::vector<LogSink*> sinks = Sinks();
    for (LogSink* sink : sinks) {
        sink->Write(level, text);
    }
}

void Log::Notice(LogLevel level, std::string_view text) {
    // Walks a copy for the same reason as Write; a sink added meanwhile gets its first line with
    // the next call.
    const std::vector<LogSink*> sinks = Sinks();
    for (LogSink* sink : sinks) {
        sink->WriteNotice(level, text);
    }
}

void Log::AddSink(LogSink* sink) {
    Sinks().push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    // Removes every entry for this sink, so one added twice is gone after one call; an unknown
    // sink changes nothing.
    std::erase(Sinks(), sink);
}

void ConsoleSink::Write(LogLevel level, std::string_view text) {
    if (mode_ == Mode::Verbose) {
        Print(level, text);
    }
}

void ConsoleSink::WriteNotice(LogLevel level, std::string_view text) {
    // Quiet drops informational notices only; the other modes print every notice.
    if (mode_ != Mode::Quiet || level != LogLevel::Info) {
        Print(level, text);
    }
}

void ConsoleSink::Print(LogLevel level, std::string_view text) {
    // Colour only on a terminal, so redirected output stays plain text.
    static const bool terminal = ::isatty(::fileno(stderr)) == 1;
    const char* colour = !terminal                    ? ""
                         : level == LogLevel::Error   ? "\033[31m"
                         : level == LogLevel::Warning ? "\033[33m"
                                                      : "";
    const char* reset = terminal && *colour ? "\033[0m" : "";
    // The precision bounds the read because a string_view need not end in a zero byte, and passing
    // the text as an argument keeps a '%' in it literal.
    std::fprintf(stderr, "%s%c| %.*s%s\n", colour, LogLevelLetter(level),
                 static_cast<int>(text.size()), text.data(), reset);
}

struct FileSink::File {
    std::string path;
    // Null once a write has failed, which Write and the destructor both check.
    std::FILE* handle = nullptr;
};

FileSink::FileSink(const std::string& path) : file_(std::make_unique<File>()) {
    file_->path = path;
    std::string error;
    const int fd = RegularFile::Open(path, RegularFile::Mode::Replace, error);
    file_->handle = fd < 0 ? nullptr : ::fdopen(fd, "w");
    if (!file_->handle) {
        // Here the file opened but fdopen failed, so the descriptor is still ours to close. The
        // message is built first because close may change errno. With fd below 0, `error` is the
        // text from RegularFile::Open.
        if (fd >= 0) {
            error = "cannot write '" + path + "': " + std::strerror(errno);
            ::close(fd);
        }
        throw std::runtime_error("log file: " + error);
    }
}

FileSink::~FileSink() {
    if (file_->handle) {
        std::fclose(file_->handle);
    }
}

void FileSink::Write(LogLevel level, std::string_view text) {
    if (!file_->handle) {
        return;  // a write failed earlier
    }
    std::string line{LogLevelLetter(level), '|'};
    for (char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else {
            line += c;
        }
    }
    line += '\n';
    // Cleared so that a failure that sets no errno reports "write failed" and not the reason of
    // some earlier error.
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), file_->handle) == line.size() &&
        std::fflush(file_->handle) == 0) {
        return;
    }
    // Said once, through the other sinks (this one is closed first, so it stays out of it);
    // the game plays on.
    const int error = errno;
    // The error is saved above because fclose may change errno. The handle must be null before the
    // notice goes out: Notice reaches this sink as well, and Write would otherwise fail and report
    // again without end.
    std::fclose(file_->handle);
    file_->handle = nullptr;
    Log::Notice(LogLevel::Warning, "cannot write to log file '" + file_->path +
                                       "': " + (error ? std::strerror(error) : "write failed") +
                                       "; no more lines go to this file in this run");
}

LogCapture::LogCapture() {
    // The log now holds this object's address, which is why a capture cannot be copied.
    Log::AddSink(this);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(this);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

void LogCapture::WriteNotice(LogLevel level, std::string_view text) {
    // A notice lands in both lists, so lines() still shows it in order among the ordinary lines.
    Write(level, text);
    notices_.emplace_back(text);
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const LogLine& line : lines_) {
        out.push_back(line.text);
    }
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    // Matches the whole text, unlike Count, which looks for a fragment.
    return std::ranges::any_of(lines_, [&](const LogLine& l) { return l.text == text; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::ranges::any_of(
        lines_, [&](const LogLine& l) { return l.level == level && l.text == text; });
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    return static_cast<int>(std::ranges::count_if(lines_, [&](const LogLine& l) {
        // The default empty fragment is found in any text, so Count(level) counts all lines of
        // that severity.
        return l.level == level && l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
