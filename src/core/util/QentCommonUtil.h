#pragma once

#include "core/util/CommonUtil.h"
#include "engine/base/Assets.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

namespace orvandel {

class QentCommonUtil : public SharedUtil {
public:
    enum class VersionComparisonResult { Lesser = -1, Equal = 0, Greater = 1 };

    static double NowSubTime(DateTime date) { return CommonUtil::SubTime(date); }
    /// Seconds until then; 0 for a date that has passed.
    static double TimeSubNow(DateTime date);
    /// The time until the stored date: "2h 5m", "4m 30s", or nothing once it has passed.
    static std::string RequestPropResetTime(std::string_view key);
    /// "2h 5m" and "4m 30s", in the player's language.
    static std::string HoursAndMinutes(int hours, int minutes);
    static std::string MinutesAndSeconds(int minutes, int seconds);

    static std::string FormatTime(double seconds);     ///< "1:2:5"
    static std::string FormatTimeTwo(double seconds);  ///< "01:02:05"
    static std::string FormatTime2(double seconds);    ///< "02:05", without the hours
    static std::string FormatTime3(double seconds);    ///< "1:2", without the seconds

    /// Missing numbers count as 0, and "1.2-beta3" ranks below "1.2".
    static VersionComparisonResult CompareVersions(std::string_view a, std::string_view b);

    /// The JSON file `filePath` of the data folder if it is there and flawless, else the asset `resFile`.
    template <class T>
    static T ReadLoacalText(std::string_view filePath, std::string_view resFile) {
        if (const std::optional<std::string> copy = App::Files().Read(filePath)) {
            T model;
            int misfits = 0;
            if (FromJson(*copy, model, &misfits) && misfits == 0) return model;
            LogUnusableCopy(filePath, resFile);
        }
        T model;
        if (!FromJson(Assets::Read(resFile), model)) throw ContentError(resFile, 1, "this is not the JSON expected");
        return model;
    }

private:
    static void LogUnusableCopy(std::string_view filePath, std::string_view resFile);
};

}  // namespace orvandel
