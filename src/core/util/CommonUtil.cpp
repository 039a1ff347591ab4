/*
 * Provides helpers for stored dates, daily counters, version numbers and the display of times and
 * numbers. Dates and counters live in the preferences under the caller's key, and the present
 * comes from App::Clock through Now. Asking for a date through ReadLocalDate can also write it, so
 * a first question starts the count. Both public version comparisons end in CompareNumbers but
 * treat unequal lengths and betas differently. The time formats share ClockFace, which splits up
 * the seconds.
 */
#include "core/util/CommonUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/util/QentCommonUtil.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "engine/device/Device.h"
#include "engine/device/WallClock.h"
#include "protocol/Encoding.h"

namespace orvandel {
namespace {

// Hours are the whole total and do not wrap at a day, while minutes and seconds are what remains:
// 90061 seconds are 25, 1 and 1.
struct ClockFace {
    explicit ClockFace(double total) : ClockFace(TimeSpan::FromSeconds(total)) {}
    explicit ClockFace(TimeSpan span)
        : hours(static_cast<int64_t>(span.TotalHours())), minutes(span.Minutes()), seconds(span.Seconds()) {}

    int64_t hours;
    int minutes;
    int seconds;
};

int NumberOrZero(std::string_view text) { return Value(text).AsInt(); }

std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (std::string_view piece : SplitAt(version, '.')) numbers.push_back(NumberOrZero(piece));
    return numbers;
}

// Serves vectors and pairs alike, since both compare from the left and the first difference
// decides.
QentCommonUtil::VersionComparisonResult Compare(const auto& a, const auto& b) {
    using enum QentCommonUtil::VersionComparisonResult;
    return a == b ? Equal : a < b ? Lesser : Greater;
}

enum class Over { Shorter, Longer };

/// The one comparison of two versions: their numbers from the left, over as many as the shorter or the longer has,
/// where a missing number counts as 0 and so does what is no number.
QentCommonUtil::VersionComparisonResult CompareNumbers(std::string_view a, std::string_view b, Over over) {
    std::vector<int> left = VersionNumbers(a), right = VersionNumbers(b);
    const size_t length =
        over == Over::Shorter ? std::min(left.size(), right.size()) : std::max(left.size(), right.size());
    // Cuts the lists or fills them with zeros. Over the shorter, 1.2 equals 1.2.1; over the longer
    // it becomes 1.2.0 and is lesser.
    left.resize(length);
    right.resize(length);
    return Compare(left, right);
}

// Splits "1.4.0-beta3" into the version 1.4.0 and the beta 3. `version` is a view into the
// caller's text, which must outlive this object.
struct Release {
    explicit Release(std::string_view text) {
        constexpr std::string_view kBeta = "-beta";
        const size_t cut = text.find(kBeta);
        version = text.substr(0, cut);
        if (cut != text.npos) beta = NumberOrZero(text.substr(cut + kBeta.size()));
    }
    /// Among those of one version: its betas in order, then the version itself.
    std::pair<bool, int> Rank() const { return {!beta, beta.value_or(0)}; }

    std::string_view version;
    std::optional<int> beta;
};

}  // namespace

DateTime SharedUtil::Now() { return App::Clock().Now(); }

void SharedUtil::NoteDatetime(DateTime date, std::string_view key) { App::Prefs().SetString(key, date.Format()); }

std::optional<DateTime> SharedUtil::StoredDate(std::string_view key) {
    return DateTime::Parse(App::Prefs().GetString(key));
}

// A missing or unreadable date is replaced by the present moment, which is stored, so later calls
// count from the first one.
DateTime SharedUtil::ReadLocalDate(std::string_view key) {
    if (const std::optional<DateTime> stored = StoredDate(key)) return *stored;
    const DateTime now = Now();
    NoteDatetime(now, key);
    return now;
}

void SharedUtil::SetBool(std::string_view key, bool value) { App::Prefs().SetInt(key, value); }
// Only a stored 1 reads as true. The fallback matters just when the key holds nothing.
bool SharedUtil::GetBool(std::string_view key, bool fallback) { return App::Prefs().GetInt(key, fallback) == 1; }

std::string SharedUtil::UserMd5(std::string_view text) { return protocol::Md5Hex(text); }

std::string SharedUtil::StringWithNumberCarveUp(float number) {
    const long long whole = std::llround(number);
    std::string text = std::to_string(whole);
    // Keeps a comma from following the minus sign: -123 stays as it is, and -1234567 becomes
    // -1,234,567.
    const int firstDigit = whole < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

// A date still to come gives 0, whereas SubTime2 can return a negative span.
double CommonUtil::SubTime(DateTime date) { return std::max(0.0, (Now() - date).TotalSeconds()); }

TimeSpan CommonUtil::SubTime2(std::string_view key) {
    // Read before the clock is asked, since this may store the present as the date. In the other
    // order the difference could be slightly negative.
    const DateTime date = ReadLocalDate(key);
    return Now() - date;
}

// True once the stored moment has come. A key without a date receives the present one and passes
// at once.
bool CommonUtil::IsNewTime(std::string_view key) { return SubTime2(key) >= TimeSpan{}; }

bool CommonUtil::CheckIsNewDay(std::string_view key) {
    const std::optional<DateTime> stored = StoredDate(key);
    const DateTime now = Now();
    return !stored || stored->Day() != now.Day() || stored->Month() != now.Month();
}

// Grants a use and counts it in one step. With a count of 3, three calls store 1, 2 and 3 and
// return true, and the fourth returns false and writes nothing. RefreshTodayTimes sets the counter
// back on a new day, so it has to run before this.
bool CommonUtil::TodayCanUse(std::string_view key, int count) {
    const int used = App::Prefs().GetInt(key);
    if (used >= count) return false;
    App::Prefs().SetInt(key, used + 1);
    return true;
}

void CommonUtil::RefreshTodayTimes(std::string_view key) {
    const std::string dayKey = std::string(key) + "Today";
    if (!CheckIsNewDay(dayKey)) return;
    App::Prefs().SetInt(key, 0);
    // Noted only after a reset. If the day were not noted, the next call would clear the counter
    // again.
    NoteNewDay(dayKey);
}

// Only the numbers that both versions have are compared: 1.2 to 1.3 is true, but 1.2 to 1.2.1 is
// false.
bool CommonUtil::ContrastVersion(std::string_view oldVersion, std::string_view newVersion) {
    return CompareNumbers(oldVersion, newVersion, Over::Shorter) == QentCommonUtil::VersionComparisonResult::Lesser;
}

bool CommonUtil::IsPad() {
    std::string model = App::GetDevice().Model();
    for (char& letter : model) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // A model of nothing but spaces ends up empty: the first erase removes everything, and in the
    // second npos + 1 wraps round to 0.
    model.erase(0, model.find_first_not_of(' '));
    model.erase(model.find_last_not_of(' ') + 1);
    Log::Info("Sysyem:" + model);
    return model.starts_with("ipad");
}

// Text that does not parse, or parses to null, comes back unchanged.
std::string CommonUtil::ConvertJsonString(std::string_view text) {
    const std::optional<Value> value = ParseJson(text);
    return value && !value->IsNull() ? WriteJson(*value, 4) : std::string(text);
}

double QentCommonUtil::TimeSubNow(DateTime date) { return std::max(0.0, (date - Now()).TotalSeconds()); }

// Empty once the stored moment has passed, and also for a key without a date, which is given the
// present one.
std::string QentCommonUtil::RequestPropResetTime(std::string_view key) {
    const double left = TimeSubNow(ReadLocalDate(key));
    if (left <= 0) return {};
    const ClockFace face(left);
    if (left > 3600) return HoursAndMinutes(face.hours, face.minutes);
    // Exactly 3600 seconds come here, because the test above is strict. The hour is added to the
    // minutes and shows as 60 minutes and 0 seconds.
    return MinutesAndSeconds(face.hours * 60 + face.minutes, face.seconds);
}

std::string QentCommonUtil::HoursAndMinutes(int hours, int minutes) {
    const std::string slots[] = {std::to_string(hours), std::to_string(minutes)};
    return FillSlots(App::Translate("{0}h {1}m"), slots);
}

std::string QentCommonUtil::MinutesAndSeconds(int minutes, int seconds) {
    const std::string slots[] = {std::to_string(minutes), std::to_string(seconds)};
    return FillSlots(App::Translate("{0}m {1}s"), slots);
}

// Without leading zeros: 3725 seconds give 1:2:5, where FormatTimeTwo gives 01:02:05.
std::string QentCommonUtil::FormatTime(double seconds) {
    const ClockFace face(seconds);
    return fmt::format("{}:{}:{}", face.hours, face.minutes, face.seconds);
}

std::string QentCommonUtil::FormatTimeTwo(double seconds) {
    const ClockFace face(seconds);
    return fmt::format("{:02}:{:02}:{:02}", face.hours, face.minutes, face.seconds);
}

std::string QentCommonUtil::FormatTime2(double seconds) {
    const ClockFace face(seconds);
    return fmt::format("{:02}:{:02}", face.minutes, face.seconds);
}

std::string QentCommonUtil::FormatTime3(double seconds) {
    const ClockFace face(seconds);
    return fmt::format("{}:{}", face.hours, face.minutes);
}

QentCommonUtil::VersionComparisonResult QentCommonUtil::CompareVersions(std::string_view a, std::string_view b) {
    const Release first(a), second(b);
    // Betas count only between equal version texts. Beta 2 of 1.4.0 ranks {false, 2}, beta 10
    // {false, 10} and the release {true, 0}, so they sort in that order. Otherwise the numbers
    // alone decide, and 1.5.0-beta1 is greater than 1.4.0.
    if (first.version == second.version) return Compare(first.Rank(), second.Rank());
    return CompareNumbers(first.version, second.version, Over::Longer);
}

void QentCommonUtil::LogUnusableCopy(std::string_view filePath, std::string_view resFile) {
    Log::Info(fmt::format(
        "下载的数据解析错误 重新读取resources\n<color=#F55443>filePath:{}</color>\n<color=#F55443>resFile:{}</color>",
        filePath, resFile));
}

}  // namespace orvandel
