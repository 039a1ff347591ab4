/*
 * Follows events from the tracking calls to the separate logs of the analytics services and checks
 * who receives them, in which form and at what moment. Launch sets up the core without the full
 * game, the tests then move its clock or frames forward, and the recorded lines are read per
 * service. The launch and playtime tests share the two small helpers that clear the log, let time
 * pass, run one step and return what the attribution service got. Their expectations build on the
 * steps before them, so the order within such a test matters.
 */
#include "commerce/analytics/EventManager.h"

#include "core/GameManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "support/CoreTest.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kDay = 86400;

class EventManagerTest : public CoreTest {
protected:
    /// The events that one step sends after that many seconds.
    std::vector<std::string> After(double seconds, void (*step)()) {
        sent.Forget();
        game.Skip(seconds);
        step();
        return sent.Names(Service::Attribution);
    }
    std::vector<std::string> FocusAfter(double seconds) { return After(seconds, EventManager::MarkLaunchEvent); }
    std::vector<std::string> PauseAfter(double seconds) { return After(seconds, EventManager::ApplicationPause); }
};

TEST_F(EventManagerTest, EachServiceGetsEventsOnceItIsReadyAndInItsOwnForm) {
    Launch();
    Services::Current().social->Init({});
    EventManager::CheckFirebaseEnable();
    // Sent before the frame that makes the app and social services ready. Those two never get it,
    // not even afterwards, while the general log has it at once.
    EventManager::Track("early");
    game.Frame();
    // General and app analytics receive texts, so 3 becomes "3", true becomes "True" and the null
    // is dropped. The social service gets the values unchanged, the null included.
    const Value params = {{"n", 3}, {"share", 0.25f}, {"won", true}, {"gone", nullptr}};
    EventManager::Track("late", params);

    EXPECT_EQ(sent.General("early").size(), 1u);
    EXPECT_THAT(sent.Names(Service::Social), ElementsAre("late"));
    EXPECT_THAT(sent.Names(Service::App), ElementsAre("late"));
    EXPECT_THAT(sent.Names(Service::Product), IsEmpty());
    const Value texts = {{"n", "3"}, {"share", "0.25"}, {"won", "True"}};
    EXPECT_THAT(sent.General("late"), ElementsAre(texts));
    EXPECT_THAT(sent.Events(Service::App, "late"), ElementsAre(texts));
    EXPECT_THAT(sent.Events(Service::Social, "late"), ElementsAre(params));
}

TEST_F(EventManagerTest, AppAnalyticsThatCannotRunHearsNothing) {
    Launch([] {
        auto analytics = std::make_shared<LocalAppAnalytics>();
        analytics->available = false;
        Services::Current().appAnalytics = analytics;
    });
    EventManager::CheckFirebaseEnable();
    game.Wait(0.1f);
    EventManager::Track("event");
    EXPECT_THAT(sent.Lines(Service::App), IsEmpty());
}

TEST_F(EventManagerTest, OnlyTheMapFormCarriesTheConfigurationVersion) {
    server.Configure({}, 7);
    Launch();
    EventManager::TrackBoth("e");
    // A version given by the caller wins over the 7 from the server.
    EventManager::TrackBoth("e", {{"config_version", 2}});
    EventManager::TrackIncludeTD("e", Pairs{"a", 1});
    EXPECT_THAT(sent.Product("e"),
                ElementsAre(Value{{"config_version", 7}}, Value{{"config_version", 2}}, Value{{"a", 1}}));
    EXPECT_THAT(sent.General("e").at(0).Members(), IsEmpty());
}

TEST_F(EventManagerTest, AnOddListLosesItsParametersAndUnreadableTextItsEvent) {
    Launch();
    // Three entries cannot form pairs, so even the complete first pair is dropped, but the event
    // itself is sent. The unreadable text below sends nothing, which is why three calls leave two
    // records.
    EventManager::Track("e", Pairs{"a", 1, "b"});
    EventManager::Track("e", "{broken");
    EventManager::Track("e", R"({"a":1})");
    EXPECT_THAT(sent.General("e"), ElementsAre(Value(Value::Object{}), Value{{"a", "1"}}));
}

TEST_F(EventManagerTest, EveryProductEventTellsThePlayersPresentState) {
    Launch([] { App::Prefs().SetInt("Level-Index", 12); });
    App::Prefs().SetInt("pass_fail_count", -2);
    // Raises a starting stock of 120 coins, 6 tips and 6 fans to the 125, 7 and 8 expected below.
    Player().AddRewardModel({.coins = 5, .tip = 1, .fan = 2});
    GameManager::Instance().currentLevelID = 11;
    EventManager::TrackTDWithLevel("e");
    EXPECT_THAT(sent.Events(Service::Product, "e"), ElementsAre(Value{{"level", 11},
                                                                      {"ab_firebase_version", Value::Object{}},
                                                                      {"max_level", 12},
                                                                      {"victory_fail_number", -2},
                                                                      {"whether_pay", 0},
                                                                      {"event_gold_stock", 125},
                                                                      {"event_tip_stock", 7},
                                                                      {"event_fan_stock", 8}}));
}

TEST_F(EventManagerTest, TheFirstLaunchCountsTwiceAndLaunchesAreTenMinutesApart) {
    Launch();
    // Wipes what the launch has already counted, so that the next focus is the first of all.
    App::Prefs().DeleteAll();
    EXPECT_THAT(FocusAfter(0), ElementsAre("open_two_times_one_day"));
    EXPECT_EQ(App::Prefs().GetInt("All_OPEN_TIMES"), 2);
    EXPECT_EQ(App::Prefs().GetInt("TODAY_OPEN_TIMES"), 2);
    // A focus that comes too early does not restart the ten minutes: one more second is enough for
    // the third launch to count.
    EXPECT_THAT(FocusAfter(599), IsEmpty());
    EXPECT_THAT(FocusAfter(1), ElementsAre("open_three_times_five_day"));
    EXPECT_THAT(FocusAfter(600), IsEmpty());
    EXPECT_THAT(FocusAfter(600), ElementsAre("open_five_times_one_day"));
    EXPECT_THAT(FocusAfter(600), IsEmpty());

    // A launch on a later day counts once, so the event for two launches in a day waits for the
    // next focus ten minutes on. The retention event is sent on both.
    EXPECT_THAT(FocusAfter(4 * kDay), ElementsAre("al_retention_4"));
    EXPECT_THAT(FocusAfter(600), ElementsAre("open_two_times_one_day", "al_retention_4"));
    EXPECT_THAT(FocusAfter(3 * kDay), ElementsAre("open_after_seven_day"));
    EXPECT_THAT(FocusAfter(kDay), IsEmpty());
}

TEST_F(EventManagerTest, TheTimeSpentIsReportedAStepAPauseAndRestartsEachDay) {
    Launch();
    FocusAfter(0);
    // The 4000 seconds are past ten, thirty and sixty minutes alike, yet the pauses that follow
    // report these steps one at a time.
    EXPECT_THAT(PauseAfter(4000), IsEmpty()) << "the first pause of all only starts the total";
    EXPECT_THAT(PauseAfter(1), ElementsAre("stay_ten_min_one_day"));
    EXPECT_THAT(PauseAfter(1), ElementsAre("stay_thirty_min_one_day"));
    EXPECT_THAT(PauseAfter(1), ElementsAre("stay_one_hour_one_day"));
    EXPECT_THAT(PauseAfter(1), IsEmpty());

    FocusAfter(kDay);
    EXPECT_THAT(PauseAfter(500), IsEmpty());
    // The new day's total adds up over pauses: 500 and 200 seconds make 700, which passes the 600
    // of the first step.
    EXPECT_THAT(PauseAfter(200), ElementsAre("stay_ten_min_one_day"));
}

TEST_F(EventManagerTest, TheFilesOfTheStandInsStayBounded) {
    Launch();
    // With its surrounding fields an event takes more than a third of the limit, so two fit in a
    // file and a third does not. The files hold a and b, then c and d, and the current one ends
    // with e alone.
    const Value large = {{"text", std::string(EventFile::kMaxSize / 3, 'x')}};
    for (const char* name : {"a", "b", "c", "d", "e"}) EventManager::Track(name, large);
    EXPECT_THAT(sent.Names(Service::Attribution), ElementsAre("e"));
    EXPECT_LE(game.files.Size("analytics/attribution.old.jsonl"), EventFile::kMaxSize);
}

}  // namespace
}  // namespace orvandel
