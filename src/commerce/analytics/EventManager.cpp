/*
 * Adds the current level to events and keeps launch and play-time statistics in preferences.
 * MarkLaunchEvent and ApplicationPause meet in LastOpenTime: both write it, the first reads it to
 * decide whether a return counts as a launch, the second to find the seconds to add to the day.
 * MarkLaunchEvent also begins a new day, which clears the day's counters and the marks that hold
 * each stay event to once a day.
 */
#include "commerce/analytics/EventManager.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/util/CommonUtil.h"
#include "play/catalogue/LevelModel.h"
#include "play/difficulty/DynamicDiffcultyTool.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

constexpr double kSecondsAwayForALaunch = 600;
constexpr double kSecondsInADay = 86400;

/// Each is sent once a day, when the day's time in the game has passed its seconds.
constexpr struct {
    float seconds;
    std::string_view sentMark;
    std::string_view event;
} kStayEvents[] = {
    {600, EventManager::TwoHourInDay, "stay_ten_min_one_day"},
    {1800, EventManager::OneHalfHourInDay, "stay_thirty_min_one_day"},
    {3600, EventManager::OneHourInDay, "stay_one_hour_one_day"},
};

int CurrentLevel() { return GameManager::Instance().currentLevelID; }

int CountOneMore(std::string_view key) {
    const int count = App::Prefs().GetInt(key) + 1;
    App::Prefs().SetInt(key, count);
    return count;
}

/// True only the first time, until the mark is deleted.
bool SetMark(std::string_view key) {
    if (App::Prefs().HasKey(key)) return false;
    App::Prefs().SetInt(key, 1);
    return true;
}

bool IsToday(DateTime date) { return date.DayOfYear() == CommonUtil::Now().DayOfYear(); }

void BeginDay() {
    CommonUtil::NoteCurrentDatetime(EventManager::TodayFirstOpenTime);
    App::Prefs().SetInt(EventManager::TodayOpenTimes, 0);
    App::Prefs().SetFloat(EventManager::TodayStayTime, 0);
    // Deleted and not set to 0, because SetMark looks only at whether the key exists.
    for (const auto& stay : kStayEvents) App::Prefs().DeleteKey(stay.sentMark);
}

}  // namespace

void EventManager::TrackWithLevel(std::string_view eventName) {
    Track(eventName, {{"level", std::to_string(CurrentLevel())}});
}

void EventManager::TrackWithLevel(std::string_view eventName, Pairs paramList) {
    // Added last, so it replaces a "level" that the caller passed, as a repeated name keeps its
    // last value. An odd list stays odd and loses its parameters.
    paramList.insert(paramList.end(), {"level", CurrentLevel()});
    Track(eventName, paramList);
}

void EventManager::TrackTDWithLevel(std::string_view eventName) {
    // Goes as Pairs, so the event carries no "config_version"; the map from LevelInfoDic does get
    // one.
    TrackThinkingData(eventName, Pairs{"level", CurrentLevel()});
}

void EventManager::TrackWithLevelIncludeTD(std::string_view eventName) {
    // Product analytics gets the level as a number, the other services as text.
    TrackTDWithLevel(eventName);
    TrackWithLevel(eventName);
}

void EventManager::TrackWithLevelInfoDic(std::string_view eventName) {
    const GameManager* hub = GameManager::Existing();
    if (hub && hub->gamePlay) TrackThinkingData(eventName, LevelInfoDic());
}

Value EventManager::LevelInfoDic() {
    // Before the first level there is neither an entry nor a clock.
    const GamePlay* session = GamePlay::Existing();
    // A default LevelModel stands in when no level is loaded, so the event keeps the same fields.
    const LevelModel level = session && session->LevelData() ? *session->LevelData() : LevelModel();
    const int leftTime = session && session->Scene().gameTimer ? session->Scene().gameTimer->leftTime : 0;
    return {{"level", CurrentLevel()},
            {"game_type", level.Type()},
            {"version", GlobalConfig::GetGameConfig().level_json_version},
            {"amount", level.amount},
            {"time", level.time},
            {"time_remaining", leftTime},
            {"diff", NameOf(level.diff)},
            {"user_coef", Difficulty()}};
}

float EventManager::Difficulty() { return CutDigits(DynamicDiffcultyTool::Instance().PlayerLevelCoefficient(), 2); }

// Rounds, despite its name, by way of text: 1.236 to two digits becomes "1.24".
float EventManager::CutDigits(float num, int digits) { return Value(fmt::format("{:.{}f}", num, digits)).AsFloat(); }

void EventManager::MarkLaunchEvent() {
    // A player without an install date always goes on to be counted. For the others, a return
    // after 300 seconds ends here, while one after exactly 600 is a launch.
    if (!CommonUtil::StoredDate(InstallTime)) {
        MarkInstallTime();
    } else if (CommonUtil::SubTime(LastOpenTime) < kSecondsAwayForALaunch) {
        return;
    }
    MarkLastOpenTime();
    // A new install has just stored today's date, so BeginDay is skipped and the counts from
    // MarkInstallTime survive.
    if (!IsToday(CommonUtil::ReadLocalDate(TodayFirstOpenTime))) BeginDay();

    const DateTime installed = CommonUtil::ReadLocalDate(InstallTime);
    const double daysInstalled = CommonUtil::SubTime(installed) / kSecondsInADay;
    const int launchesToday = CountOneMore(TodayOpenTimes);
    const int launches = CountOneMore(AllOpenTimes);
    if (daysInstalled < 5 && launches == 3) Track("open_three_times_five_day");
    // The age is tested first, because SetMark writes its mark when asked; the other way round, an
    // early launch would use it up.
    if (daysInstalled > 7 && SetMark(SevenAlready)) Track("open_after_seven_day");
    if (launchesToday == 5) Track("open_five_times_one_day");
    if (launchesToday == 2) Track("open_two_times_one_day");
    if (IsToday(installed.AddDays(4))) Track("al_retention_4");
}

void EventManager::ApplicationPause() {
    Preferences& prefs = App::Prefs();
    // Asked before the total is stored, since storing creates the key. Without a key the time is
    // kept but no event is sent at this pause.
    const bool firstPause = !prefs.HasKey(TodayStayTime);
    const float total = prefs.GetFloat(TodayStayTime) + static_cast<float>(CommonUtil::SubTime(LastOpenTime));
    prefs.SetFloat(TodayStayTime, total);
    MarkLastOpenTime();
    if (firstPause) return;
    for (const auto& stay : kStayEvents) {
        // Sends at most one event a pause, the shortest stay first. With a total of 4000 and no
        // marks, this pause sends the ten-minute event, and the next two on the same day send the
        // thirty-minute and the one-hour event.
        if (total > stay.seconds && SetMark(stay.sentMark)) return Track(stay.event);
    }
}

void EventManager::MarkInstallTime() {
    CommonUtil::NoteCurrentDatetime(InstallTime);
    CommonUtil::NoteCurrentDatetime(TodayFirstOpenTime);
    // The first launch counts once here and once more with every launch, so it ends at two and reports the second.
    App::Prefs().SetInt(TodayOpenTimes, 1);
    App::Prefs().SetInt(AllOpenTimes, 1);
}

void EventManager::MarkLastOpenTime() { CommonUtil::NoteCurrentDatetime(LastOpenTime); }

}  // namespace orvandel
