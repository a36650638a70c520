/*
 * Stores two moments and turns the gap between them into whole seconds, logging each step in
 * green. timerStart and timerEnd should both run before timeSpan, which reads the stored moments
 * and changes neither.
 */
#include "game/framework/TimerMgr.h"

#include <limits>

#include "engine/core/Text.h"
#include "game/framework/DDebug.h"

namespace {

void Say(const std::string& text) {
    DDebug::Log(text, DDebug::LogLevel::Common, DDebug::LogColor::green);
}

}  // namespace

void TimerMgr::timerStart() {
    timerstart = DateTime::Now();
    Say("timerstart" + timerstart.ToText());
}

void TimerMgr::timerEnd() {
    timerend = DateTime::Now();
    Say("timerend" + timerend.ToText());
}

std::int32_t TimerMgr::timeSpan() {
    double s = timerend.TotalSecondsSince(timerstart);
    // The negated test would also send a NaN to the 20-second default.
    if (!(s > 0.0)) {
        s = 20.0;
    }
    Say("totalSenconds" + engine::ToText(s));
    // An end with no start spans two thousand years: saturate rather than overflow.
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // Compared before the cast, because converting an out-of-range double is undefined; 12.9 gives
    // 12.
    return s >= kMax ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(s);
}
