#pragma once
// LineFile: a file that lines are appended to, each flushed at once so a crash loses nothing.
// Only a regular file is opened (anything else at the path is refused, naming it). A failed
// write (full disk, file removed or made unwritable) is logged once as a warning naming the
// file; later lines are dropped quietly and the game plays on.
//
// With a size limit, a line that would take the file past it first moves the file to
// "<path>.1" (replacing the one there) and starts the file afresh: the two together hold at
// most twice the limit, and the newest lines are always in the file itself.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace PublisherSdk {

class LineFile {
  public:
    enum class Start { Append, Fresh };  // keep what the file holds, or empty it on opening

    LineFile() = default;
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // Opens `path` for writing (creating it). On failure: false, with the reason in `error`.
    bool Open(const std::string& path, Start start, std::string& error);
    // Opens lazily at the first Append (appending); a failure then counts as a failed write.
    void SetPath(std::string path);
    // 0: no limit.
    void SetSizeLimit(std::size_t bytes) { sizeLimit_ = bytes; }
    void Close();
    // Writes `line` and a line feed.
    void Append(std::string_view line);

    const std::string& path() const { return path_; }
    std::string previousPath() const { return path_ + ".1"; }
    bool failed() const { return failed_; }

  private:
    bool OpenFile(Start start, std::string& error);
    bool Rotate(std::string& error);
    void ReportFailure(const std::string& reason);

    std::string path_;
    std::FILE* file_ = nullptr;
    std::size_t size_ = 0;  // bytes in the file
    std::size_t sizeLimit_ = 0;
    bool failed_ = false;
};

}  // namespace PublisherSdk
