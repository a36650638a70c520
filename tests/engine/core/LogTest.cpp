#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/DiskFull.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(FileSink, WritesOneLineAnEntry) {
    testing_support::TempDir dir;
    const std::string path = dir / "run.log";
    {
        FileSink file(path);
        file.Write(LogLevel::Info, "one");
        file.Write(LogLevel::Error, "two\nlines");
    }
    EXPECT_EQ(Lines(path), (std::vector<std::string>{"I|one", "E|two\\nlines"}));
}

// A full disk: the first failed write is one warning naming the file; the lines before it
// stay, and the ones after it are dropped even once there is room again.
TEST(FileSink, AFailedWriteWarnsOnceAndDropsTheRest) {
    testing_support::TempDir dir;
    const std::string path = dir / "run.log";
    LogCapture log;
    {
        FileSink file(path);
        Log::AddSink(&file);
        Log::Info("fits");
        {
            testing_support::DiskFull full;
            EXPECT_TRUE(full.active());
            Log::Info("does not fit");
            Log::Info("nor this");
        }
        Log::Info("room again");
        Log::RemoveSink(&file);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot write to log file '" + path + "'"), 1);
    EXPECT_EQ(Lines(path), std::vector<std::string>{"I|fits"});
}

}  // namespace
}  // namespace engine
