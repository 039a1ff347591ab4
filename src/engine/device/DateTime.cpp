/*
 * Keeps wall-clock time as microseconds since 1970 without a zone and derives the calendar fields
 * from that count. The system's time zone is consulted only when converting from or to Unix time.
 */
#include "engine/device/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace orvandel {
namespace {

namespace chrono = std::chrono;

// Floors instead of cutting toward zero: one microsecond before 1970 belongs to December 31, 1969.
chrono::sys_days DayOf(TimeSpan since1970) {
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::microseconds(since1970.microseconds)));
}

chrono::year_month_day CalendarDay(TimeSpan since1970) { return DayOf(since1970); }

/// How far local time is ahead of UTC at that moment, in seconds.
int64_t ZoneOffset(std::time_t moment) {
    std::tm local{};
    // A moment that cannot be converted counts as UTC.
    return localtime_r(&moment, &local) ? local.tm_gmtoff : 0;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The limit of 9e11 seconds is 9e17 microseconds, about a tenth of what int64_t holds. NaN is
    // tested first because clamp would let it through.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -9e11, 9e11) * 1e6)};
}

// Values out of range carry over: month 13 of 2023 is January 2024, and February 30, 2023 is March
// 2. Parse relies on this.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days first = (chrono::year(year) / 1 + chrono::months(month - 1)) / 1;
    const auto time = first + chrono::days(day - 1) + chrono::seconds(hour * 3600LL + minute * 60LL + second);
    since1970 = {chrono::microseconds(time.time_since_epoch()).count()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Never fails: characters that are no digits become 0 or 9, and places past the end of the
    // text are skipped, so a bare date gets midnight.
    const auto number = [&](size_t start, size_t digits) {
        int value = 0;
        for (size_t i = start; i < std::min(start + digits, text.size()); ++i) {
            value = value * 10 + std::clamp(text[i] - '0', 0, 9);
        }
        return value;
    };
    // Whatever is malformed or out of range comes out as another text.
    const DateTime time(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    // "2023-02-30" comes out as "2023-03-02", differs from the input and is refused.
    if (text == time.Format() || text == time.Format("yyyy-MM-dd")) return time;
    return std::nullopt;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    const TimeSpan utc = TimeSpan::FromSeconds(seconds);
    return DateTime(utc + TimeSpan{ZoneOffset(utc.microseconds / 1'000'000) * 1'000'000});
}

// With local time two hours ahead throughout, 7200 looks up the offset 7200, then looks it up
// again at 0, and yields 0.
int64_t DateTime::ToUnixSeconds() const {
    const int64_t local = chrono::floor<chrono::seconds>(chrono::microseconds(since1970.microseconds)).count();
    // The offset depends on the moment that is sought, and a first guess at it is close enough to look it up.
    return local - ZoneOffset(local - ZoneOffset(local));
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    for (const auto& [name, value] : fields) {
        for (size_t place; (place = text.find(name)) != text.npos;) {
            // Pads with zeros to the length of the name, so March turns MM into 03. Digits never
            // form a field name, so the search ends.
            text.replace(place, name.size(), fmt::format("{:0{}}", value, name.size()));
        }
    }
    return text;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(since1970).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDay(since1970).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDay(since1970).day()); }
// Both count from Sunday as 0.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(DayOf(since1970)).c_encoding()); }

// Never negative, even before 1970, because DayOf rounds down.
TimeSpan DateTime::TimeOfDay() const {
    return since1970 - TimeSpan{chrono::microseconds(DayOf(since1970).time_since_epoch()).count()};
}

}  // namespace orvandel
