#pragma once
// Log: the engine's developer log with three severities and any number of sinks.
//
// Texts are passed through as they are (never used as format strings). Sinks: the coloured
// console, a file (one entry a line, "I|text", "W|text" or "E|text", line feeds inside a text
// written as "\n"), and LogCapture, the in-memory sink tests read line by line.
//
// A notice is a line someone must act on: a file, a store or a setting that failed. Every sink
// gets every line; the console shows only notices unless it is verbose, so a player's console
// stays clear of the developer lines the game writes by design.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
    virtual void WriteNotice(LogLevel level, std::string_view text) { Write(level, text); }
};

class Log {
  public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);
    // A line someone must act on (see above).
    static void Notice(LogLevel level, std::string_view text);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
};

// Coloured lines on standard error. Normal: notices only; Quiet: the notices that are warnings
// or errors; Verbose: every line.
class ConsoleSink : public LogSink {
  public:
    enum class Mode { Quiet, Normal, Verbose };
    explicit ConsoleSink(Mode mode = Mode::Verbose) : mode_(mode) {}
    void Write(LogLevel level, std::string_view text) override;
    void WriteNotice(LogLevel level, std::string_view text) override;

  private:
    void Print(LogLevel level, std::string_view text);
    Mode mode_;
};

// Appends "I|text" lines to a file, flushed after every line so a crash loses nothing. A failed
// write (full disk, file too large) is one warning on the other sinks, naming the file; later
// lines are dropped and the game plays on.
class FileSink : public LogSink {
  public:
    // Opening fails with std::runtime_error naming the file.
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    void Write(LogLevel level, std::string_view text) override;

  private:
    struct File;
    std::unique_ptr<File> file_;
};

// Records every line while it lives (it attaches itself on construction).
class LogCapture : public LogSink {
  public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;
    void WriteNotice(LogLevel level, std::string_view text) override;

    const std::vector<LogLine>& lines() const { return lines_; }
    // The texts of the lines written as notices, in order.
    const std::vector<std::string>& notices() const { return notices_; }
    std::vector<std::string> texts() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    // Lines of that severity whose text contains the fragment.
    int Count(LogLevel level, std::string_view fragment = {}) const;
    void Clear() {
        lines_.clear();
        notices_.clear();
    }

  private:
    std::vector<LogLine> lines_;
    std::vector<std::string> notices_;
};

char LogLevelLetter(LogLevel level);

}  // namespace engine
