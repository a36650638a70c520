#pragma once
// DDebug: the framework's logging front end over the engine log.
//
// Log and KLog are gated by the master switch RunLog; LogError and LogWarning always write.
// The level and colour of Log only document where a line comes from (game code passes
// Common/green, the ad facade Ad/purple); they do not change the output. Texts are written as
// given, never used as format strings.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/EnumNames.h"

class DDebug {
  public:
    enum class LogLevel : std::int32_t {
        None = 0,
        Common = 1,
        Warn = 2,
        Err = 3,
        Yuans = 4,
        Test = 5,
        Ad = 6
    };
    enum class LogColor : std::int32_t {
        cyan = 0,
        red = 1,
        yellow = 2,
        green = 3,
        blue = 4,
        purple = 5,
        pink = 6,
        orange = 7,
    };
    using LogListener = std::function<void(const std::string&, LogLevel)>;

    static std::string& errorColor;    // "red": the colour of every LogError line
    static std::string& warningColor;  // "yellow": the colour of every LogWarning line
    static std::string& logColor;      // "white": kept for ordinary lines, which carry no colour
    static bool& RunLog;               // true: master switch of Log and KLog
    static LogListener& LogEvent;      // receives every KLog message while RunLog is on

    // One information line, `info` as it is, while RunLog is on.
    static void Log(const std::string& info, LogLevel logLevel, LogColor logColor);
    // While RunLog is on: LogEvent(Logdata, logLevel) if set, then the two information lines
    // "<color=#ff0000>hello world</color>" and Logdata + "-----------------" + the level's name
    // (its number when it has no name).
    static void KLog(const std::string& Logdata, LogLevel logLevel);
    // Replaces the listener (none removes it) and sets the master switch.
    static void SetLog(LogListener log, bool Run);
    // "<color=" + errorColor + "><b>" + info + "</b></color>" as an error line, always.
    static void LogError(const std::string& info);
    // "<color=" + warningColor + "><b>" + info + "</b></color>" as a warning line, always.
    static void LogWarning(const std::string& info);
};

template <>
struct engine::EnumNames<DDebug::LogLevel> {
    using L = DDebug::LogLevel;
    static constexpr std::array table{
        engine::EnumName<L>{L::None, "None"},   engine::EnumName<L>{L::Common, "Common"},
        engine::EnumName<L>{L::Warn, "Warn"},   engine::EnumName<L>{L::Err, "Err"},
        engine::EnumName<L>{L::Yuans, "Yuans"}, engine::EnumName<L>{L::Test, "Test"},
        engine::EnumName<L>{L::Ad, "Ad"},
    };
};

template <>
struct engine::EnumNames<DDebug::LogColor> {
    using C = DDebug::LogColor;
    static constexpr std::array table{
        engine::EnumName<C>{C::cyan, "cyan"},     engine::EnumName<C>{C::red, "red"},
        engine::EnumName<C>{C::yellow, "yellow"}, engine::EnumName<C>{C::green, "green"},
        engine::EnumName<C>{C::blue, "blue"},     engine::EnumName<C>{C::purple, "purple"},
        engine::EnumName<C>{C::pink, "pink"},     engine::EnumName<C>{C::orange, "orange"},
    };
};
