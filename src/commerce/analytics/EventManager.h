#pragma once

#include "commerce/analytics/BaseEventManager.h"

namespace orvandel {

/// Events that name the level, and the bookkeeping of launches and of time spent.
class EventManager : public BaseEventManager {
public:
    // Preference keys. The names of the last three do not match their thresholds of 10, 30 and 60 minutes.
    static constexpr std::string_view LastOpenTime = "LAST_OPEN_TIME";
    static constexpr std::string_view InstallTime = "INSTALL_TIME";
    static constexpr std::string_view TodayFirstOpenTime = "TODAY_FIRST_OPEN_TIME";
    static constexpr std::string_view ThisOpenTime = "THIS_OPEN_TIME";
    static constexpr std::string_view TodayOpenTimes = "TODAY_OPEN_TIMES";
    static constexpr std::string_view AllOpenTimes = "All_OPEN_TIMES";
    static constexpr std::string_view TodayStayTime = "TODAY_STAY_TIME";
    static constexpr std::string_view SevenAlready = "SEVEN_ALREADY";
    static constexpr std::string_view TwoHourInDay = "TWO_HOUR_IN_DAY";
    static constexpr std::string_view OneHalfHourInDay = "ONE_HALF_HOUR_IN_DAY";
    static constexpr std::string_view OneHourInDay = "ONE_HOUR_IN_DAY";

    /// `Track` with "level" as text.
    static void TrackWithLevel(std::string_view eventName);
    /// `Track` with the pairs and "level" as a number.
    static void TrackWithLevel(std::string_view eventName, Pairs paramList);
    static void TrackBoth(std::string_view eventName, const Value& dic = {}) { TrackIncludeTD(eventName, dic); }
    static void TrackTDWithLevel(std::string_view eventName);
    static void TrackWithLevelIncludeTD(std::string_view eventName);
    /// A product event with `LevelInfoDic`; nothing without a level session.
    static void TrackWithLevelInfoDic(std::string_view eventName);

    /// Describes the level being played.
    static Value LevelInfoDic();
    /// The player's difficulty coefficient, to two decimals.
    static float Difficulty();
    static float CutDigits(float num, int digits);

    static void EventHelpStar(int index) { TrackIncludeTD("guide_start", {{"index", index}}); }
    static void EventHelpEnd(int index) { TrackIncludeTD("guide_end", {{"index", index}}); }

    /// At each gain of focus. It counts as a launch after ten minutes away.
    static void MarkLaunchEvent();
    /// At each pause: adds to the day's time in the game.
    static void ApplicationPause();

private:
    static void MarkInstallTime();
    static void MarkLastOpenTime();
};

}  // namespace orvandel
