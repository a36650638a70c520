/*
 * Passes text lines to the engine log, wrapping errors and warnings in colour and bold tags. KLog
 * also hands its message to a listener. The settings are static and shared by all callers, and a
 * reset handler restores their starting values.
 */
#include "game/framework/DDebug.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace {

constexpr const char* kErrorColor = "red";
constexpr const char* kWarningColor = "yellow";
constexpr const char* kLogColor = "white";

std::string Marked(const std::string& color, const std::string& info) {
    return "<color=" + color + "><b>" + info + "</b></color>";
}

}  // namespace

std::string DDebug::errorColor = kErrorColor;
std::string DDebug::warningColor = kWarningColor;
std::string DDebug::logColor = kLogColor;
bool DDebug::RunLog = true;
DDebug::LogListener DDebug::LogEvent;

namespace {
// Initialising this constant registers the handler; its value is not read. The handler repeats the
// starting values above, so a new static setting needs a line here too.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::ProcessState::OnReset([] {
        DDebug::errorColor = kErrorColor;
        DDebug::warningColor = kWarningColor;
        DDebug::logColor = kLogColor;
        DDebug::RunLog = true;
        DDebug::LogEvent = nullptr;
    });
    return true;
}();
}  // namespace

void DDebug::Log(const std::string& info, LogLevel, LogColor) {
    if (RunLog) {
        engine::Log::Info(info);
    }
}

void DDebug::KLog(const std::string& Logdata, LogLevel logLevel) {
    if (!RunLog) {
        return;
    }
    // The listener runs inside this call, before the lines are written, so one that always calls
    // KLog again would recurse without end.
    if (LogEvent) {
        LogEvent(Logdata, logLevel);
    }
    engine::Log::Info("<color=#ff0000>hello world</color>");
    engine::Log::Info(Logdata + "-----------------" + EnumText(logLevel));
}

void DDebug::SetLog(LogListener log, bool Run) {
    LogEvent = std::move(log);
    // False silences the new listener too, since KLog returns before reaching it.
    RunLog = Run;
}

void DDebug::LogError(const std::string& info) {
    engine::Log::Error(Marked(errorColor, info));
}

void DDebug::LogWarning(const std::string& info) {
    engine::Log::Warning(Marked(warningColor, info));
}
