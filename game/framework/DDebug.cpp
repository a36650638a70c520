/*
 * Sends framework messages to the engine log, reading the switch, colours and listener through
 * references into the process's FrameworkSession, so a change made on either side shows in the
 * next call.
 */
#include "game/framework/DDebug.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/framework/FrameworkSession.h"

namespace {

std::string Marked(const std::string& color, const std::string& info) {
    return "<color=" + color + "><b>" + info + "</b></color>";
}

}  // namespace

// These references are bound during this file's dynamic initialization, so static initializers in
// other files must not count on them yet.
std::string& DDebug::errorColor = engine::ProcessState::Get<qor::FrameworkSession>().errorColor;
std::string& DDebug::warningColor = engine::ProcessState::Get<qor::FrameworkSession>().warningColor;
std::string& DDebug::logColor = engine::ProcessState::Get<qor::FrameworkSession>().logColor;
bool& DDebug::RunLog = engine::ProcessState::Get<qor::FrameworkSession>().RunLog;
DDebug::LogListener& DDebug::LogEvent = engine::ProcessState::Get<qor::FrameworkSession>().LogEvent;

void DDebug::Log(const std::string& info, LogLevel, LogColor) {
    if (RunLog) {
        engine::Log::Info(info);
    }
}

void DDebug::KLog(const std::string& Logdata, LogLevel logLevel) {
    if (!RunLog) {
        return;
    }
    // Calling an empty std::function throws, hence the test. The listener runs first, so an
    // exception from it skips both log lines.
    if (LogEvent) {
        LogEvent(Logdata, logLevel);
    }
    engine::Log::Info("<color=#ff0000>hello world</color>");
    engine::Log::Info(Logdata + "-----------------" + engine::EnumText(logLevel));
}

void DDebug::SetLog(LogListener log, bool Run) {
    // With Run false the new listener is still stored, but KLog returns before reaching it.
    LogEvent = std::move(log);
    RunLog = Run;
}

void DDebug::LogError(const std::string& info) {
    engine::Log::Error(Marked(errorColor, info));
}

void DDebug::LogWarning(const std::string& info) {
    engine::Log::Warning(Marked(warningColor, info));
}
