/*
 * Checks a timer that records a start and an end moment and turns the gap into whole seconds, and
 * the fixed text form of the date type behind it. The span is computed from two public fields, so
 * the table sets them directly instead of waiting on the clock. One timer instance is shared by
 * the cases of a test, which is why both fields are written for each case.
 */
#include "game/framework/TimerMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace {

class TimerMgrTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    engine::LogCapture log;
};

TEST_F(TimerMgrTest, TimeSpanTruncatesAndFallsBackTo20) {
    const DateTime noon = DateTime::FromCivil(2024, 3, 9, 12, 0, 0);
    struct Case {
        const char* what;
        DateTime start, end;
        std::int32_t seconds;
        const char* line;
    };
    // The fallback of 20 is for a gap of zero or less, judged before the fraction is cut: 0.4 s is
    // a real gap and gives 0. The last argument counts ticks of 100 ns, so 9'000'000 is 0.9 s. The
    // final case exceeds 32 bits and stops at 2147483647, while its log line keeps the full
    // number.
    const Case cases[] = {
        {"nothing recorded", DateTime{}, DateTime{}, 20, "totalSenconds20"},
        {"end before start", noon, DateTime::FromCivil(2024, 3, 9, 11, 59, 0), 20,
         "totalSenconds20"},
        {"1.9 s", noon, DateTime::FromCivil(2024, 3, 9, 12, 0, 1, 9'000'000), 1,
         "totalSenconds1.9"},
        {"0.4 s", noon, DateTime::FromCivil(2024, 3, 9, 12, 0, 0, 4'000'000), 0,
         "totalSenconds0.4"},
        {"an end with no start saturates", DateTime{}, noon, 2147483647,
         "totalSenconds63845582400"},
    };
    for (const Case& c : cases) {
        log.Clear();
        TimerMgr& timer = NormalSingle<TimerMgr>::Instance();
        timer.timerstart = c.start;
        timer.timerend = c.end;
        EXPECT_EQ(timer.timeSpan(), c.seconds) << c.what;
        EXPECT_EQ(log.texts(), std::vector<std::string>{c.line}) << c.what;
    }
}

TEST_F(TimerMgrTest, StartAndEndRecordNowAndLogIt) {
    TimerMgr& timer = NormalSingle<TimerMgr>::Instance();
    timer.timerStart();
    timer.timerEnd();
    EXPECT_NE(timer.timerstart, DateTime{});
    // The expected text is built from the recorded moments themselves, so the comparison does not
    // depend on when the test runs.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"timerstart" + timer.timerstart.ToText(),
                                                     "timerend" + timer.timerend.ToText()}));
}

TEST(DateTime, TextIsTheFixedFormat) {
    EXPECT_EQ(DateTime{}.ToText(), "0001-01-01 00:00:00");
    // The fraction is dropped, not rounded: 0.9999999 s past second 9 still prints 09.
    EXPECT_EQ(DateTime::FromCivil(2024, 2, 29, 17, 5, 9, 9'999'999).ToText(),
              "2024-02-29 17:05:09");
}

}  // namespace
