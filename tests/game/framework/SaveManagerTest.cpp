// The save file: written whole or not at all, read back only when it is a sound record.
#include "game/framework/SaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/RecordCodec.h"
#include "support/TempDir.h"

namespace {

// Gives each test a temporary folder of its own and points the data folder at it, so SavePath()
// lands there and no test reads another's file. The process state is reset before the path is set,
// so that the path belongs to the fresh state.
class SaveManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::DataFolder::SetPath(folder.path().string());
    }
    // Binary mode writes the bytes as given, without line-end translation. The temporary stream
    // closes at the end of the statement, so the bytes are in the file before the next Load().
    void Overwrite(const std::string& bytes) {
        std::ofstream(SaveManager::SavePath(), std::ios::binary | std::ios::trunc) << bytes;
    }
    testing_support::TempDir folder;
    engine::LogCapture log;
};

}  // namespace

TEST_F(SaveManagerTest, SaveTwiceThenLoadReadsOneRecordOfLevelOne) {
    EXPECT_FALSE(SaveManager::Load().has_value());  // no file: nothing, and no error
    SaveManager::Save();
    // The second save has to replace the first file, not add to it or leave another beside it.
    SaveManager::Save();
    ASSERT_TRUE(SaveManager::Load().has_value());
    EXPECT_EQ(SaveManager::Load()->i_level, 1);
    EXPECT_EQ(SaveManager::SavePath(), folder / "data2.dat");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);  // no temporary file left beside it
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SaveManagerTest, DamagedFilesAreReportedByNameAndYieldNoRecord) {
    SaveManager::Save();
    const std::string good = testing_support::ReadBytes(SaveManager::SavePath());
    // The second case keeps the length of the good file and changes its last byte, so a length
    // check alone would not catch it.
    const std::string cases[] = {
        good.substr(0, good.size() / 2),                        // truncated
        std::string(good).replace(good.size() - 1, 1, "\x7f"),  // a flipped payload byte
        "not a save file at all",
        "",
    };
    for (const std::string& bytes : cases) {
        Overwrite(bytes);
        // Cleared per case, so that the count of 1 below belongs to this file alone.
        log.Clear();
        EXPECT_FALSE(SaveManager::Load().has_value());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "data2.dat"), 1);
    }
}

// A sound record whose level is no int: refused by name, never converted (3e73 is no level).
TEST_F(SaveManagerTest, ARecordWhoseLevelIsNoWholeIntYieldsNoRecord) {
    // 2147483648 is one more than the largest int, 1.5 has a fraction, and "7" is text although it
    // reads as a number.
    for (const engine::Value& level :
         {engine::Value(3e73), engine::Value(2147483648.0), engine::Value(-1e300),
          engine::Value(1.5), engine::Value("7")}) {
        engine::Value record = engine::Value::MakeObject();
        record.Set("i_level", level);
        // Written through the codec, so the file itself is sound and the refusal has to come from
        // the check of the level.
        ASSERT_TRUE(engine::RecordCodec::WriteFile(SaveManager::SavePath(), record).ok());
        log.Clear();
        EXPECT_FALSE(SaveManager::Load().has_value());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "no whole-number i_level"), 1);
    }
    engine::Value record = engine::Value::MakeObject();
    // The smallest int is still accepted: the lower bound belongs to the range.
    record.Set("i_level", -2147483648.0);
    ASSERT_TRUE(engine::RecordCodec::WriteFile(SaveManager::SavePath(), record).ok());
    EXPECT_EQ(SaveManager::Load()->i_level, std::numeric_limits<int>::min());
}
