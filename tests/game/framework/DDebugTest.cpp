/*
 * Checks DDebug's static logging functions by comparing the text and level they send to the engine
 * log, captured by the fixture, with the exact lines expected. The listener, the on-off switch and
 * the colour names are static, so process state is reset before each test; otherwise one test's
 * settings would leak into the next. Tests that need a listener or a given switch state call
 * SetLog first, then the logging functions, and read the captured lines last.
 */
#include "game/framework/DDebug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace {

using engine::LogLevel;
using engine::LogLine;
using Level = DDebug::LogLevel;
using Color = DDebug::LogColor;

class DDebugTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    engine::LogCapture log;
};

TEST_F(DDebugTest, LogWritesTheTextAsItIsWhateverLevelAndColour) {
    DDebug::Log("a {0} %s b", Level::Ad, Color::purple);
    DDebug::Log("", Level::Err, Color::red);
    EXPECT_EQ(log.lines(),
              (std::vector<LogLine>{{LogLevel::Info, "a {0} %s b"}, {LogLevel::Info, ""}}));
}

TEST_F(DDebugTest, KLogCallsTheListenerThenWritesTwoLines) {
    std::vector<std::string> heard;
    DDebug::SetLog(
        [&](const std::string& text, Level level) {
            heard.push_back(text + "|" + engine::EnumText(level));
            engine::Log::Info("listener");
        },
        true);
    DDebug::KLog("abc", Level::Warn);
    // No level is named for 9, so its text falls back to the number: the listener hears "abc|9"
    // and the closing log line ends in 9.
    DDebug::KLog("abc", static_cast<Level>(9));
    EXPECT_EQ(heard, (std::vector<std::string>{"abc|Warn", "abc|9"}));
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{
                  "listener", "<color=#ff0000>hello world</color>", "abc-----------------Warn",
                  "listener", "<color=#ff0000>hello world</color>", "abc-----------------9"}));
}

TEST_F(DDebugTest, TheMasterSwitchSilencesLogAndKLogButNotErrorsAndWarnings) {
    int heard = 0;
    DDebug::SetLog([&](const std::string&, Level) { ++heard; }, false);
    DDebug::Log("x", Level::Common, Color::green);
    DDebug::KLog("x", Level::Common);
    DDebug::LogError("x");
    DDebug::LogWarning("x");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(log.lines(),
              (std::vector<LogLine>{{LogLevel::Error, "<color=red><b>x</b></color>"},
                                    {LogLevel::Warning, "<color=yellow><b>x</b></color>"}}));
}

TEST_F(DDebugTest, SetLogReplacesTheListener) {
    int first = 0;
    DDebug::SetLog([&](const std::string&, Level) { ++first; }, true);
    // A null listener is accepted. KLog must skip the call and still write its two Info lines, as
    // the count below shows.
    DDebug::SetLog(nullptr, true);
    DDebug::KLog("x", Level::Test);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(DDebug::RunLog);
    EXPECT_EQ(log.Count(LogLevel::Info), 2);
}

TEST_F(DDebugTest, ErrorAndWarningLinesUseTheCurrentColourNames) {
    DDebug::errorColor = "#f00";
    DDebug::LogError("boom");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<color=#f00><b>boom</b></color>"));
    engine::ProcessState::ResetAll();
    EXPECT_EQ(DDebug::errorColor, "red");
}

}  // namespace
