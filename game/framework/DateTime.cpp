/*
 * Converts calendar fields to a single tick count and back. FromCivil does the packing, with
 * DayNumber supplying the whole days, and Now feeds it the local clock's fields; ToText splits the
 * count again. No time zone is stored, so TotalSecondsSince compares wall-clock readings and a
 * daylight-saving shift between them counts as elapsed time.
 */
#include "game/framework/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;

// Days from 0001-01-01 to the given date.
std::int64_t DayNumber(int year, int month, int day) {
    // A day past the month's end rolls over: 2023-02-30 becomes 2023-03-02. The month must be 1 to
    // 12.
    const sys_days date =
        std::chrono::year{year} / static_cast<unsigned>(month) / static_cast<unsigned>(day);
    const sys_days zero = std::chrono::year{1} / 1 / 1;
    return (date - zero).count();
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             std::int64_t ticks) {
    // Fields are summed without range checks, so second 60 runs into the next minute. 17:05:00
    // gives 61200 + 300 = 61500.
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
    return DateTime(DayNumber(year, month, day) * kTicksPerDay + seconds * kTicksPerSecond + ticks);
}

DateTime DateTime::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // to_time_t may round up instead of truncating, which makes this negative; the clamp below
    // then uses 0.
    const auto fraction = now - std::chrono::system_clock::from_time_t(whole);
    const auto fractionTicks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            fraction)
            .count();
    return FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec, fractionTicks < 0 ? 0 : fractionTicks);
}

double DateTime::TotalSecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

std::string DateTime::ToText() const {
    const sys_days zero = std::chrono::year{1} / 1 / 1;
    const std::int64_t dayNumber = ticks_ / kTicksPerDay;
    // For 61500, the divisions below give 17, 1025 % 60 = 5 and 0.
    const std::int64_t secondOfDay = (ticks_ % kTicksPerDay) / kTicksPerSecond;
    const std::chrono::year_month_day date{zero + days{dayNumber}};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(secondOfDay / 3600),
                  static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60));
    return buffer;
}
