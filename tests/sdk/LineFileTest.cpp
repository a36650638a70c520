#include "sdk/LineFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TempDir.h"

using PublisherSdk::LineFile;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// A file given for a fresh start holds this run's lines only; asked to append, it keeps what it
// held. Two runs into one journal used to mix their rows.
TEST(LineFile, StartsFreshOrAppendsAsAsked) {
    TempDir dir;
    const std::string path = dir / "journal.jsonl";
    for (const auto& [start, expected] : {std::pair{LineFile::Start::Fresh, "new\n"},
                                          std::pair{LineFile::Start::Append, "old\nnew\n"}}) {
        WriteBytes(path, "old\n");
        LineFile file;
        std::string error;
        ASSERT_TRUE(file.Open(path, start, error)) << error;
        file.Append("new");
        EXPECT_EQ(ReadBytes(path), expected);
    }
}

TEST(LineFile, RotatesAtItsSizeLimit) {
    TempDir dir;
    const std::string path = dir / "events.jsonl";
    LineFile file;
    file.SetPath(path);
    file.SetSizeLimit(10);
    for (const char* line : {"1234", "5678", "abcdefghijkl", "z"}) {
        file.Append(line);
    }
    // "abcdefghijkl" alone passes the limit: it starts a file of its own rather than be lost.
    EXPECT_EQ(ReadBytes(file.previousPath()), "abcdefghijkl\n");
    EXPECT_EQ(ReadBytes(path), "z\n");
    EXPECT_FALSE(file.failed());
}

// Nothing but a regular file is opened, and an odd file where the previous file goes stops the
// rotation with one warning instead of replacing it.
TEST(LineFile, OpensOnlyRegularFiles) {
    for (const testing_support::OddFile kind : testing_support::kOddFiles) {
        TempDir dir;
        const std::string path = dir / "odd";
        testing_support::MakeOddFile(path, kind);
        LineFile file;
        std::string error;
        EXPECT_FALSE(file.Open(path, LineFile::Start::Fresh, error));
        EXPECT_NE(error.find("'" + path + "': " + Described(kind)), std::string::npos) << error;

        LineFile rotating;
        rotating.SetPath(dir / "events");
        rotating.SetSizeLimit(4);
        testing_support::MakeOddFile(rotating.previousPath(), kind);
        engine::LogCapture log;
        rotating.Append("1234");
        rotating.Append("5678");
        EXPECT_TRUE(rotating.failed());
        EXPECT_EQ(ReadBytes(dir / "events"), "1234\n");
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}
