#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>

#include "support/KilledChild.h"
#include "support/TempDir.h"

using engine::AtomicFile;
using testing_support::ReadBytes;
using testing_support::TempDir;

namespace fs = std::filesystem;

TEST(AtomicFile, WritesReplacesAndReadsBack) {
    TempDir dir;
    const std::string path = dir / "data2.dat";
    const std::string binary("\0\x01\xff zero", 8);
    ASSERT_TRUE(AtomicFile::Write(path, "first version, longer than the second").ok());
    ASSERT_TRUE(AtomicFile::Write(path, binary).ok());
    const engine::FileRead read = AtomicFile::Read(path, 1024);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.bytes, binary);
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, FailuresNameTheFileAndLeaveTheOldContent) {
    TempDir dir;
    const engine::FileStatus noFolder = AtomicFile::Write(dir / "missing/data2.dat", "x");
    EXPECT_FALSE(noFolder.ok());
    EXPECT_NE(noFolder.error.find("missing/data2.dat"), std::string::npos) << noFolder.error;

    const std::string path = dir / "data2.dat";
    ASSERT_TRUE(AtomicFile::Write(path, std::string(100, 'a')).ok());
    const engine::FileRead tooLarge = AtomicFile::Read(path, 99);
    EXPECT_FALSE(tooLarge.ok());
    EXPECT_TRUE(tooLarge.bytes.empty());
    EXPECT_NE(tooLarge.error.find(path), std::string::npos) << tooLarge.error;

    // The target is a folder: refused, nothing is left behind and the folder stays.
    fs::create_directory(dir / "taken");
    fs::path inside = fs::path(dir / "taken") / "keep";
    testing_support::WriteBytes(inside, "kept");
    EXPECT_FALSE(AtomicFile::Write(dir / "taken", "x").ok());
    EXPECT_EQ(ReadBytes(inside), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);

    EXPECT_FALSE(AtomicFile::Read(dir / "absent", 10).ok());
}

// Only a regular file is ever replaced. Anything else at the path (here a FIFO, a folder and
// links) is refused before a byte is written: it stays what it was, nothing is written beside
// it, and the error names the path and what is there.
TEST(AtomicFile, RefusesATargetThatIsNotARegularFile) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
    fs::create_symlink(dir / "folder", dir / "link-to-folder");
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    const struct {
        const char* name;
        fs::file_type type;
        const char* what;
    } cases[] = {{"fifo", fs::file_type::fifo, "it is a FIFO"},
                 {"folder", fs::file_type::directory, "it is a folder"},
                 {"link-to-fifo", fs::file_type::symlink, "a link to a FIFO"},
                 {"link-to-folder", fs::file_type::symlink, "a link to a folder"},
                 {"dangling", fs::file_type::symlink, "a link that cannot be followed"}};
    for (const auto& c : cases) {
        const std::string path = dir / c.name;
        const engine::FileStatus status = AtomicFile::Write(path, "report");
        EXPECT_FALSE(status.ok()) << c.name;
        EXPECT_NE(status.error.find("'" + path + "'"), std::string::npos) << status.error;
        EXPECT_NE(status.error.find(c.what), std::string::npos) << status.error;
        EXPECT_EQ(fs::symlink_status(path).type(), c.type) << c.name;
    }
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 5);

    // A link to a regular file: the link's own name gets the new file; the file it pointed to
    // (which may lie anywhere) is not written.
    testing_support::WriteBytes(dir / "real", "old");
    fs::create_symlink(dir / "real", dir / "link-to-file");
    ASSERT_TRUE(AtomicFile::Write(dir / "link-to-file", "new").ok());
    EXPECT_EQ(fs::symlink_status(dir / "link-to-file").type(), fs::file_type::regular);
    EXPECT_EQ(ReadBytes(dir / "link-to-file"), "new");
    EXPECT_EQ(ReadBytes(dir / "real"), "old");
}

TEST(AtomicFile, RemovesTemporaryFilesOfDeadWriters) {
    TempDir dir;
    const std::string path = dir / "data2.dat";
    // A pid that cannot be running (above the kernel's maximum), and this live process.
    testing_support::WriteBytes(dir / "data2.dat.tmp-99999999-1", "torn");
    const std::string live = dir / ("data2.dat.tmp-" + std::to_string(::getpid()) + "-999");
    testing_support::WriteBytes(live, "in flight");
    testing_support::WriteBytes(dir / "other.dat.tmp-99999999-1", "not ours");
    ASSERT_TRUE(AtomicFile::Write(path, "new").ok());
    EXPECT_FALSE(fs::exists(dir / "data2.dat.tmp-99999999-1"));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(dir / "other.dat.tmp-99999999-1"));
}

namespace {

// Generation g of the file: its number, then bytes that depend on g and on their position, at
// a length that changes from one generation to the next.
std::string Generation(long g) {
    std::string bytes = "gen " + std::to_string(g) + "\n";
    const std::size_t length = 512 + static_cast<std::size_t>(g * 7919 % 40000);
    for (std::size_t k = 0; bytes.size() < length; ++k) {
        bytes.push_back(static_cast<char>((g * 31 + static_cast<long>(k)) & 0xFF));
    }
    return bytes;
}

}  // namespace

// A writer killed at any moment leaves the old or the new file, never a torn or empty one.
TEST(AtomicFile, SurvivesTheWriterBeingKilledAtAnyMoment) {
    TempDir dir;
    const std::string path = dir / "data2.dat";
    ASSERT_TRUE(AtomicFile::Write(path, Generation(0)).ok());
    std::mt19937 random(20240611);
    long last = 0;
    for (int kill = 0; kill < testing_support::kKills; ++kill) {
        const long from = last + 1;
        const std::vector<long> acks = testing_support::RunAndKill(
            [&](const testing_support::Ack& ack) {
                for (long g = from; g < from + 1000; ++g) {
                    if (!AtomicFile::Write(path, Generation(g)).ok()) {
                        ::_exit(4);
                    }
                    ack(g);
                }
            },
            std::uniform_int_distribution<int>(0, 3)(random));
        if (!acks.empty()) {
            last = acks.back();
        }
        const std::string bytes = ReadBytes(path);
        const long found = std::atol(bytes.c_str() + 4);
        ASSERT_TRUE(found == last || found == last + 1)
            << "after kill " << kill << ": generation " << found << ", last acknowledged " << last;
        ASSERT_EQ(bytes, Generation(found)) << "after kill " << kill << ": a torn file";
        last = found;
    }
}
