#pragma once
// DateTime: a calendar moment in local time, counted in ticks of 100 ns from the zero date-time
// 0001-01-01 00:00:00 (the value of a default-constructed DateTime).
//
// Text form, always: "yyyy-MM-dd HH:mm:ss" (24-hour clock, fractions of a second left out),
// for example "2024-03-09 17:05:00"; the zero date-time reads "0001-01-01 00:00:00".
#include <cstdint>
#include <string>

class DateTime {
  public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    DateTime() = default;
    // A moment from its calendar fields (month 1-12, day 1-31), plus ticks within the second.
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              std::int64_t ticks = 0);
    // The current local date-time.
    static DateTime Now();

    std::int64_t ticks() const { return ticks_; }
    // (this - earlier) in seconds, fractions kept.
    double TotalSecondsSince(const DateTime& earlier) const;
    std::string ToText() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;

  private:
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};
