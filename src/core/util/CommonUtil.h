#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/app/App.h"
#include "engine/device/DateTime.h"
#include "engine/storage/Value.h"

namespace orvandel {

/// What `CommonUtil` and `QentCommonUtil` both offer. Dates are local time, kept as "yyyy-MM-dd HH:mm:ss".
class SharedUtil {
public:
    static DateTime Now();
    static void NoteDatetime(DateTime date, std::string_view key);
    static void NoteCurrentDatetime(std::string_view key) { NoteDatetime(Now(), key); }
    /// Nothing when the key is missing or holds no date.
    static std::optional<DateTime> StoredDate(std::string_view key);
    /// Without a stored date it stores and returns the present: the first read of a key starts its clock.
    static DateTime ReadLocalDate(std::string_view key);

    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool fallback = false);

    /// 32 upper-case hexadecimal digits.
    static std::string UserMd5(std::string_view text);
    static Value EventDic(std::string key, Value value) { return {{std::move(key), std::move(value)}}; }
    /// "1,234,567".
    static std::string StringWithNumberCarveUp(float number);
};

class CommonUtil : public SharedUtil {
public:
    /// Seconds since then; 0 for a date to come.
    static double SubTime(DateTime date);
    static double SubTime(std::string_view key) { return SubTime(ReadLocalDate(key)); }
    static TimeSpan SubTime2(std::string_view key);
    /// Whether the stored date has been reached.
    static bool IsNewTime(std::string_view key);
    /// True without a stored date, or when its day or month is not today's. Stores nothing.
    static bool CheckIsNewDay(std::string_view key);
    static void NoteNewDay(std::string_view key) { NoteCurrentDatetime(key); }
    static DateTime TimeToDateTime(double unixSeconds) { return DateTime::FromUnixSeconds(unixSeconds); }

    /// Counts one use under `key`, unless `count` are used up.
    static bool TodayCanUse(std::string_view key, int count);
    /// Starts that count afresh on a new day.
    static void RefreshTodayTimes(std::string_view key);

    /// Whether `oldVersion` is the lower, over as many numbers as the shorter has. What is no number counts as 0.
    static bool ContrastVersion(std::string_view oldVersion, std::string_view newVersion);
    static bool IsPad();
    /// Indents a JSON text.
    static std::string ConvertJsonString(std::string_view text);
    static void Shuffle(auto& list) { App::Rng().Shuffle(list); }
};

}  // namespace orvandel
