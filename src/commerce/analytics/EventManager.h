#pragma once

#include "commerce/analytics/BaseEventManager.h"
#include "core/data/StoredKeys.h"

namespace orvandel {

/// Events that name the level, and the bookkeeping of launches and of time spent.
class EventManager : public BaseEventManager {
public:
    // Preference keys. The names of the last three do not match their thresholds of 10, 30 and 60 minutes.
    static constexpr std::string_view LastOpenTime = StoredKeys::LastOpenTime;
    static constexpr std::string_view InstallTime = StoredKeys::InstallTime;
    static constexpr std::string_view TodayFirstOpenTime = StoredKeys::TodayFirstOpenTime;
    static constexpr std::string_view ThisOpenTime = StoredKeys::ThisOpenTime;
    static constexpr std::string_view TodayOpenTimes = StoredKeys::TodayOpenTimes;
    static constexpr std::string_view AllOpenTimes = StoredKeys::AllOpenTimes;
    static constexpr std::string_view TodayStayTime = StoredKeys::TodayStayTime;
    static constexpr std::string_view SevenAlready = StoredKeys::SevenAlready;
    static constexpr std::string_view TwoHourInDay = StoredKeys::TwoHourInDay;
    static constexpr std::string_view OneHalfHourInDay = StoredKeys::OneHalfHourInDay;
    static constexpr std::string_view OneHourInDay = StoredKeys::OneHourInDay;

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
