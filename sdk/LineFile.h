#pragma once
// LineFile: a file that lines are appended to, each flushed at once so a crash loses nothing.
// A failed write (full disk, file removed or made unwritable) is logged once as a warning
// naming the file; later lines are dropped quietly and the game plays on.
#include <cstdio>
#include <string>
#include <string_view>

namespace PublisherSdk {

class LineFile {
  public:
    LineFile() = default;
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // Opens `path` for appending (creating it). On failure: false, with the reason in `error`.
    bool Open(const std::string& path, std::string& error);
    // Opens lazily at the first Append; a failure then counts as a failed write.
    void SetPath(std::string path);
    void Close();
    // Writes `line` and a line feed.
    void Append(std::string_view line);

    const std::string& path() const { return path_; }
    bool failed() const { return failed_; }

  private:
    void ReportFailure(const std::string& reason);

    std::string path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace PublisherSdk
