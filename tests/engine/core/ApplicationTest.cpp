/*
 * Checks the process-wide platform setting and how a run ends. The quit test sends the store to a
 * temporary folder before its first write, then follows the size of SQLite's write-ahead log to
 * see when entries reach the database.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempDir.h"

using engine::Application;
using engine::Platform;

TEST(Application, RunsAsThePhoneUnlessToldOtherwise) {
    engine::ProcessState::ResetAll();
    EXPECT_EQ(Application::platform(), Platform::Android);
    Application::SetPlatform(Platform::Desktop);
    EXPECT_EQ(Application::platform(), Platform::Desktop);
    engine::ProcessState::ResetAll();
    EXPECT_EQ(Application::platform(), Platform::Android);

    EXPECT_EQ(Application::ParsePlatform("android"), Platform::Android);
    EXPECT_EQ(Application::ParsePlatform("desktop"), Platform::Desktop);
    // Names match by exact case, and an unknown one gives no value rather than the default.
    EXPECT_EQ(Application::ParsePlatform("Desktop"), std::nullopt);
    EXPECT_EQ(Application::ParsePlatform(""), std::nullopt);
}

TEST(Application, QuitFlushesTheStoreAndEndsTheRunAfterTheFrame) {
    engine::ProcessState::ResetAll();
    testing_support::TempDir dir;
    engine::DataFolder::SetPath(dir.path().string());
    engine::World world;
    engine::PlayerPrefs::SetInt("level_MRPL", 3);
    // The entry must still be waiting in the log, or the empty log after Quit would prove nothing.
    EXPECT_GT(std::filesystem::file_size(dir / "prefs.db-wal"), 0u);
    Application::Quit();
    EXPECT_EQ(std::filesystem::file_size(dir / "prefs.db-wal"), 0u);
    EXPECT_TRUE(world.quitRequested());

    Application::Shutdown();
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db-wal"));
    // With the log gone, the value can only come from the database file.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level_MRPL"), 3);
    engine::ProcessState::ResetAll();
}
