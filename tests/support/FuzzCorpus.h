#pragma once
// Replays one fuzz target's corpus (fuzz/corpus/<target>: the seeds it starts from and every
// input it kept or crashed on) through the code it fuzzes, in the normal test run, so an input
// that once crashed stays mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace testing_support {

struct CorpusFile {
    std::filesystem::path path;
    std::string bytes;
    // The fuzz script writes its starting inputs as seed-*; everything else the fuzzer kept.
    bool isSeed() const { return path.filename().string().starts_with("seed-"); }
};

// Calls `replay` for every file of the target's corpus in name order; an empty or missing
// corpus fails the test, so a moved folder cannot make the replay pass by seeing nothing.
inline void ReplayCorpus(const std::string& target,
                         const std::function<void(const CorpusFile&)>& replay) {
    const std::filesystem::path folder = std::filesystem::path(HOLE_FUZZ_CORPUS) / target;
    std::vector<std::filesystem::path> paths;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            paths.push_back(entry.path());
        }
    }
    ASSERT_FALSE(paths.empty()) << "no corpus in " << folder;
    std::sort(paths.begin(), paths.end());
    for (const std::filesystem::path& path : paths) {
        SCOPED_TRACE(path.string());
        replay({path, ReadBytes(path)});
    }
}

}  // namespace testing_support
