#pragma once
// TimerMgr: the process-wide stopwatch, reached as NormalSingle<TimerMgr>::Instance(). It
// records a start and an end moment (local date-times) and reports the whole seconds between.
#include <cstdint>

#include "game/framework/DateTime.h"
#include "game/framework/NormalSingle.h"

class TimerMgr {
  public:
    DateTime timerstart;  // the zero date-time until timerStart runs
    DateTime timerend;    // the zero date-time until timerEnd runs

    // Records now and logs "timerstart" + the date-time's text.
    void timerStart();
    // Records now and logs "timerend" + the date-time's text.
    void timerEnd();
    // The whole seconds from start to end, truncated toward zero. A span that is not positive
    // (nothing recorded, or the end before the start) counts as 20 seconds; a span beyond the
    // 32-bit range gives 2147483647. Logs "totalSenconds" + the seconds used, fractions kept.
    std::int32_t timeSpan();
};
