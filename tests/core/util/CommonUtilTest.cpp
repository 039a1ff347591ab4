/*
 * Tests the helpers for stored dates, daily limits, time and number texts, version order, local
 * data files and tagged logging. The date helpers share the preferences as their store, with one
 * key per date or counter, and compare what they find there with the game's clock. The tests
 * therefore move that clock by hand between calls.
 */
#include "core/util/ExDebug.h"
#include "core/util/QentCommonUtil.h"
#include "support/CapturedLog.h"
#include "support/CoreTest.h"

namespace orvandel {
namespace {

class CommonUtilTest : public CoreTest {
protected:
    void SetUp() override {
        Launch();
        // Noon keeps the small steps of the tests well away from midnight, where the day would
        // change.
        game.clock.Set(DateTime(2025, 6, 11, 12));
    }
};

TEST_F(CommonUtilTest, TheFirstReadOfAMissingOrUnreadableDateStartsItsClock) {
    App::Prefs().SetString("garbled", "2025-13-45 noon");
    for (const char* key : {"missing", "garbled"}) {
        // The previous key's pass left the clock 30 seconds behind (60 forward, 90 back), so it is
        // set again.
        game.clock.Set(DateTime(2025, 6, 11, 12));
        EXPECT_TRUE(CommonUtil::CheckIsNewDay(key));
        // The stored time and the present are the same second here, and an equal time counts as
        // new.
        EXPECT_TRUE(CommonUtil::IsNewTime(key));
        EXPECT_EQ(App::Prefs().GetString(key), "2025-06-11 12:00:00");
        game.Skip(60);
        EXPECT_EQ(CommonUtil::SubTime(key), 60);
        // The clock is now 30 seconds before the stored time. `SubTime` gives 0 rather than -30,
        // and the time no longer counts as new.
        game.Skip(-90);
        EXPECT_EQ(CommonUtil::SubTime(key), 0);
        EXPECT_FALSE(CommonUtil::IsNewTime(key));
    }
}

TEST_F(CommonUtilTest, ADayIsItsDayAndMonth) {
    // Only day and month are compared: 11 June 2024 is not a new day on 11 June 2025, while 11 May
    // is. The row one second before midnight shows that elapsed hours do not matter.
    const std::pair<DateTime, bool> cases[] = {
        {{2025, 6, 11}, false}, {{2025, 6, 10, 23, 59, 59}, true}, {{2025, 5, 11}, true}, {{2024, 6, 11}, false}};
    for (const auto& [stored, isNew] : cases) {
        CommonUtil::NoteDatetime(stored, "day");
        EXPECT_EQ(CommonUtil::CheckIsNewDay("day"), isNew) << stored.Format();
    }
}

TEST_F(CommonUtilTest, ADailyCountStartsAfreshEachDay) {
    for (int day = 0; day < 2; ++day, game.Skip(86400)) {
        for (bool allowed : {true, true, false}) {
            // Refreshing before every use must not reset the count within a day: two uses pass and
            // the third is refused. After a day's skip, two are allowed again.
            CommonUtil::RefreshTodayTimes("ads");
            EXPECT_EQ(CommonUtil::TodayCanUse("ads", 2), allowed);
        }
    }
}

TEST_F(CommonUtilTest, TimesAndNumbersAsTexts) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. `FormatTime` drops the fraction and pads
    // nothing, `FormatTimeTwo` lets the hours run past 24, `FormatTime2` leaves the hour out, and
    // `FormatTime3` leaves the seconds out.
    EXPECT_EQ(QentCommonUtil::FormatTime(3725.9), "1:2:5");
    EXPECT_EQ(QentCommonUtil::FormatTimeTwo(3725 + 86400), "25:02:05");
    EXPECT_EQ(QentCommonUtil::FormatTime2(3725), "02:05");
    EXPECT_EQ(QentCommonUtil::FormatTime3(3725), "1:2");
    EXPECT_EQ(CommonUtil::StringWithNumberCarveUp(1234567), "1,234,567");
    // The minus sign is not counted as a digit, otherwise this would read "-,123".
    EXPECT_EQ(CommonUtil::StringWithNumberCarveUp(-123), "-123");

    // Hours appear only above 3600 seconds, so exactly one hour reads "60m 0s". A time that has
    // come or passed gives an empty text.
    const std::pair<int, const char*> cases[] = {{3700, "1h 1m"}, {3601, "1h 0m"}, {3600, "60m 0s"},
                                                 {59, "0m 59s"},  {0, ""},         {-5, ""}};
    for (const auto& [left, text] : cases) {
        CommonUtil::NoteDatetime(CommonUtil::Now().AddSeconds(left), "until");
        EXPECT_EQ(QentCommonUtil::RequestPropResetTime("until"), text);
    }
    const struct {
        Language language;
        std::string_view hours, minutes;
    } translated[] = {{Language::Chinese, "1小时1分", "0分59秒"}, {Language::Japanese, "1時間1分", "0分59秒"}};
    for (const auto& [language, hours, minutes] : translated) {
        App::SetLanguage(language);
        EXPECT_EQ(QentCommonUtil::HoursAndMinutes(1, 1), hours);
        EXPECT_EQ(QentCommonUtil::MinutesAndSeconds(0, 59), minutes);
    }
}

TEST(VersionTest, VersionsCompareByNumber) {
    using enum QentCommonUtil::VersionComparisonResult;
    // Parts compare as numbers, so 9 comes before 10. The two functions do not agree on versions
    // of different length: for 1.4 against 1.4.1, `ContrastVersion` says not lower and
    // `CompareVersions` says `Lesser`.
    const struct {
        const char *a, *b;
        bool lower;
        QentCommonUtil::VersionComparisonResult order;
    } cases[] = {{"1.4.9", "1.4.10", true, Lesser},
                 {"1.10", "1.9", false, Greater},
                 {"1.4", "1.4.1", false, Lesser},
                 {"1.2", "1.2.0", false, Equal},
                 {"1.x", "1.1", true, Lesser},
                 {"1.2-beta3", "1.2", true, Lesser},
                 {"1.2-beta3", "1.2-beta1", false, Greater}};
    for (const auto& [a, b, lower, order] : cases) {
        EXPECT_EQ(CommonUtil::ContrastVersion(a, b), lower) << a << " " << b;
        EXPECT_EQ(QentCommonUtil::CompareVersions(a, b), order) << a << " " << b;
    }
}

struct Table {
    std::map<std::string, int> counters;

    // Ties the JSON key to the map, so the same description serves the copy and the built-in text.
    static void Describe(auto& self, auto& visit) { visit("GameEventInfoData.dat", self.counters); }
};

TEST_F(CommonUtilTest, OnlyAFlawlessCopyInTheDataFolderBeatsTheBuiltInText) {
    // The second copy has a readable levelID, but the array in `allTime` spoils it as a whole, and
    // the level is the built-in 5, not 77.
    const std::pair<const char*, int> cases[] = {{R"({"GameEventInfoData.dat": {"levelID": 77}})", 77},
                                                 {R"({"GameEventInfoData.dat": {"levelID": 77, "allTime": []}})", 5},
                                                 {"{\"cut", 5}};
    for (const auto& [copy, level] : cases) {
        game.files.Write("/data/copy.json", copy);
        Table table = QentCommonUtil::ReadLoacalText<Table>("/data/copy.json", SamplePath("values.json"));
        EXPECT_EQ(table.counters["levelID"], level) << copy;
    }
}

TEST(ExDebugTest, WritesTheTagBeforeTheMessage) {
    // `Debug` returns the message without its tag, colour markup included, while the log gets the
    // tag too.
    const CapturedLog log;
    EXPECT_EQ(ExDebug::Debug("x", Tags::ConfigLooplevel), "x");
    EXPECT_EQ(ExDebug::Debug("x", ExDebug::kRed, "Role"), "<color=#FF0000>x</color>");
    EXPECT_EQ(log.text, "[ConfigLooplevel]:x\n[Role]:<color=#FF0000>x</color>\n");
}

}  // namespace
}  // namespace orvandel
