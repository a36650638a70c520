/*
 * Checks how the data folder's path is chosen and when the folder appears on disk. A path set by
 * hand wins over XDG_DATA_HOME, which wins over HOME. Both tests reset the process state at their
 * start and end, because a path set in one would otherwise carry over into the next.
 */
#include "engine/core/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "support/TempDir.h"

using engine::DataFolder;

namespace {

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        // setenv needs a real string, so a null value means "remove the variable".
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    // Only the pointer is kept, so the name must outlive the scope; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, FollowsXdgThenHomeAndTheOverride) {
    engine::ProcessState::ResetAll();
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataFolder::Path(), "/data/xdg/holegame");
    }
    {
        ScopedEnv relative("XDG_DATA_HOME", "relative/dir");  // not absolute: ignored
        EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/holegame");
    }
    ScopedEnv unset("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/holegame");
    DataFolder::SetPath("/elsewhere");
    EXPECT_EQ(DataFolder::Path(), "/elsewhere");
    engine::ProcessState::ResetAll();
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/holegame");
}

TEST(DataFolder, IsCreatedOnFirstUse) {
    engine::ProcessState::ResetAll();
    testing_support::TempDir dir;
    const std::string folder = dir / "a/b/holegame";
    DataFolder::SetPath(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(engine::Application::persistentDataPath(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    testing_support::WriteBytes(dir / "file", "");
    // A regular file already has this path, so no folder can be made there and the text Create
    // returns must name it.
    DataFolder::SetPath(dir / "file");
    EXPECT_NE(DataFolder::Create().find(dir / "file"), std::string::npos);
    engine::ProcessState::ResetAll();
}
