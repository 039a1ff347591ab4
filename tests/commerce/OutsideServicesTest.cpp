#include "commerce/attribution/AppsFlyerManager.h"
#include "commerce/games/Leaderboard.h"
#include "core/config/GameConfigModel.h"
#include "engine/base/Split.h"
#include "engine/storage/Preferences.h"
#include "home/lives/LifeManager.h"
#include "services/Services.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/notifications/NotificationFile.h"
#include "support/GameTest.h"
#include "support/SentAnalytics.h"

namespace orvandel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class OutsideServicesTest : public GameTest {
protected:
    // Removes the stored status and installs a service that stays silent, so that a test can hand
    // in the conversion data itself at the moment it chooses.
    void StartUnattributed() {
        Start({.prepare = [] {
            App::Prefs().DeleteKey("kUDKAppsflyerStatus");
            const auto silent = std::make_shared<LocalAttribution>();
            silent->answer = LocalAttribution::Answer::Silence;
            Services::Current().attribution = silent;
        }});
    }
    static std::string StoredStatus() { return App::Prefs().GetString("kUDKAppsflyerStatus"); }

    /// The fire times, or with `text` only those of notifications that say it.
    std::vector<std::string> Schedule(std::string_view text = {}) const {
        // The file holds one JSON object a line. A missing file counts as empty, and lines that do
        // not parse are passed over.
        const std::string lines = files.Read(NotificationFile::kSchedule).value_or("");
        std::vector<std::string> times;
        for (const std::string_view line : SplitAt(lines, '\n')) {
            const std::optional<Value> entry = ParseJson(line);
            if (entry && (text.empty() || (*entry)["text"] == text)) times.push_back((*entry)["time"].AsString());
        }
        return times;
    }
    void LeaveAt(DateTime time) {
        // Focus is regained first, so that a second call in a row is again a change from focused
        // to unfocused, now at the new time.
        Scene::Current().Focus(true);
        clock.Set(time);
        Scene::Current().Focus(false);
    }

    SentAnalytics sent{files};
};

TEST_F(OutsideServicesTest, AnInstallIsAttributedOnce) {
    Start();
    Restart();
    EXPECT_EQ(StoredStatus(), "Organic");
    EXPECT_EQ(sent.General("appsflyer_track_status").size(), 1);
    EXPECT_THAT(sent.General("first_view_params"), ElementsAre(Value{{"status", "af=Organic"}}));
}

TEST_F(OutsideServicesTest, AttributionThatComesTooLateIsIgnored) {
    StartUnattributed();
    EXPECT_EQ(StoredStatus(), "");
    // By now the wait has been given up and stored as a timeout, which the late answer must not
    // replace.
    Wait(15);
    AppsFlyerManager::Instance().onConversionDataSuccess(R"({"af_status": "Organic"})");
    EXPECT_EQ(StoredStatus(), "timeout");
}

TEST_F(OutsideServicesTest, OnlyTheTextsOfConversionDataAreRead) {
    StartUnattributed();
    AppsFlyerManager& attribution = AppsFlyerManager::Instance();
    // Broken JSON, values that are no object and fields that are no text are all reported as
    // errors. Joining status and media source below checks in one go that neither was taken over.
    for (const char* nonsense : {"", "{", "[1]", "null", R"({"af_status": 3, "media_source": {"a": "b"}})"}) {
        sent.Forget();
        attribution.onConversionDataSuccess(nonsense);
        EXPECT_THAT(sent.General("appsflyer_track_status"), ElementsAre(Value{{"status", "error"}})) << nonsense;
        EXPECT_EQ(StoredStatus() + attribution.afMediaSource, "") << nonsense;
    }
    attribution.onConversionDataSuccess(R"({"cost": [1], "af_status": "Non-organic", "media_source": "posters"})");
    Restart();
    EXPECT_EQ(StoredStatus(), "Non-organic");
    EXPECT_EQ(AppsFlyerManager::Instance().afMediaSource, "posters");
}

TEST_F(OutsideServicesTest, RemindersAreScheduledAfreshAndSkipThePresentHour) {
    Start();
    // Wednesday's reminder is at 19:45, and Monday's at 19:00.
    const struct {
        DateTime leftAt;
        std::string fires;
    } cases[] = {
        {{2025, 6, 11, 18, 50}, "2025-06-11 19:45:00"},
        {{2025, 6, 11, 19, 30}, "2025-06-18 19:45:00"},
        {{2025, 6, 11, 19, 30}, "2025-06-16 19:00:00"},
    };
    // At 18:50 the 19:45 reminder is still set for the same day. At 19:30 its hour has begun, so
    // it moves a week on, from the 11th to the 18th.
    for (const auto& [leftAt, fires] : cases) {
        LeaveAt(leftAt);
        EXPECT_THAT(Schedule(), Contains(fires));
        // The count stays at seven after repeated leaving, so a new schedule replaces the old one.
        EXPECT_EQ(Schedule().size(), 7);
    }
}

TEST_F(OutsideServicesTest, ThePlayerHearsWhenLivesWillBeFull) {
    Start({.config = [](auto& switches) { switches.left = true; }});
    const DateTime now(2025, 6, 12, 9);
    clock.Set(now);
    LifeManager::Instance().UseLife();
    LeaveAt(now);
    EXPECT_THAT(Schedule("❤️ Life is full ❤️"), ElementsAre("2025-06-12 09:30:00"));
    // At 10:00 the life used at 9:00 has been back since 9:30, so there is nothing left to
    // announce.
    LeaveAt(now.AddHours(1));
    EXPECT_THAT(Schedule("❤️ Life is full ❤️"), ElementsAre());
}

TEST_F(OutsideServicesTest, TheGamesServiceKeepsAndShowsTheBestLevel) {
    StartLevel({.level = 76});
    Hub().GamePass();
    // Passing level 76 makes 77 the best level; the lower score reported afterwards must not
    // replace it.
    Leaderboard::Instance().ReportScore(5);
    Restart();
    Leaderboard::Instance().ShowLeaderboard();
    Frame();
    EXPECT_TRUE(Shows("Best level") && Shows("77"));
    EXPECT_TRUE(Tap("Close"));
    EXPECT_FALSE(Shows("Best level"));
}

}  // namespace
}  // namespace orvandel
