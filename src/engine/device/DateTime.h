#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

/// A signed length of time, exact to the microsecond.
struct TimeSpan {
    int64_t microseconds = 0;

    /// Stops at some 30,000 years either way, so that sums of outside values cannot overflow.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(microseconds) / 1e6; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    // The parts of "2d 03:04:05", each cut toward zero.
    int Days() const { return static_cast<int>(microseconds / 86'400'000'000); }
    int Hours() const { return static_cast<int>(microseconds / 3'600'000'000 % 24); }
    int Minutes() const { return static_cast<int>(microseconds / 60'000'000 % 60); }
    int Seconds() const { return static_cast<int>(microseconds / 1'000'000 % 60); }

    TimeSpan operator+(TimeSpan other) const { return {microseconds + other.microseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {microseconds - other.microseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a clock on the wall show. It carries no time zone, and each of its days has 24 hours.
class DateTime {
public:
    /// 1970-01-01 00:00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads exactly "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd", of a day and time that exist.
    static std::optional<DateTime> Parse(std::string_view text);
    /// The local time of that moment.
    static DateTime FromUnixSeconds(double seconds);

    /// The moment at which the local time is this.
    int64_t ToUnixSeconds() const;
    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    int Year() const;
    int Month() const;  ///< From 1.
    int Day() const;    ///< From 1.
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return DateTime(since1970 + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(since1970 - span); }
    TimeSpan operator-(DateTime other) const { return since1970 - other.since1970; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(TimeSpan since1970) : since1970(since1970) {}

    TimeSpan since1970;
};

}  // namespace orvandel
