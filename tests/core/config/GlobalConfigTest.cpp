/*
 * Launches the game against a pretended server and checks which configuration it ends up with,
 * what it leaves in the cache file and how often the end of the refresh is announced. A test sets
 * the server's reply first, because the request goes out during the launch. The cache carries over
 * from one launch to the next within a test, so earlier steps decide what later ones fall back on.
 */
#include "engine/scene/Time.h"
#include "engine/storage/Json.h"
#include "support/CoreTest.h"

namespace orvandel {
namespace {

class GlobalConfigTest : public CoreTest {
protected:
    static const GameConfigModel& Config() { return GlobalConfig::GetGameConfig(); }

    void LaunchAndListen() {
        ends = 0;
        // Subscribing in the launch callback is early enough to hear a refresh that ends during
        // the launch itself.
        Launch([this] { GlobalConfig::OnConfigUpdateFinish->Subscribe(App::Owner(), [this] { ++ends; }); });
    }

    int ends = 0;
};

TEST_F(GlobalConfigTest, AReplyReplacesTheConfigurationWholeAndIsCached) {
    server.Configure({{"first_level1", false}, {"banner_ad_show_level", 9}});
    Launch();
    EXPECT_FALSE(Config().first_level1);

    // The text is no valid interval, and the two members of the first reply are missing here, so
    // they go back to their defaults: a reply is not merged into the one before.
    server.Configure({{"interstitial_ad_interval", "soon"}, {"left", true}}, 7, {{"US", {{"50", 0.5}, {"10", 0.5}}}});
    LaunchAndListen();
    EXPECT_EQ(ends, 1);

    server.Fail("/configs");
    Launch();
    EXPECT_EQ(ToValue(Config()), ToValue(GameConfigModel{.left = true}));
    EXPECT_EQ(GlobalConfig::Instance().data.configVersion, 7);
    // Equal thresholds are reported in the order given.
    EXPECT_EQ(GlobalConfig::Instance().data.taichi["US"], (OrderedMap<std::string, float>{{"50", 0.5f}, {"10", 0.5f}}));
}

TEST_F(GlobalConfigTest, AReplyWithoutAConfigurationChangesNothing) {
    server.Configure({{"left", true}});
    Launch();
    const auto cache = game.files.Read("GlobalConfig.dat");
    for (const char* reply :
         {"<html>Sign in to this network</html>", R"({"data":null})", R"({"code":500})", R"({"data":7})", "[]"}) {
        SCOPED_TRACE(reply);
        server.AnswerText("/configs", reply);
        LaunchAndListen();
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(Config().left);
        EXPECT_EQ(game.files.Read("GlobalConfig.dat"), cache);
    }
    server.Configure({{"left", false}});
    GlobalConfig::Instance().UpdateConfig();
    game.Frame();
    EXPECT_FALSE(Config().left) << "a later refresh still works";
}

TEST_F(GlobalConfigTest, ASlowServerIsGivenTenRealSecondsAndItsLateReplyStillCounts) {
    server.Configure({{"left", true}});
    game.http.held = true;
    LaunchAndListen();
    Time::SetScale(0);
    game.Wait(5);
    // Asking again while the first request is open neither sends another nor restarts the limit:
    // 9.8 seconds in, nothing has ended; at 10.2 it has.
    GlobalConfig::Instance().UpdateConfig();
    game.Wait(4.8f);
    EXPECT_EQ(ends, 0);
    game.Wait(0.4f);
    EXPECT_EQ(ends, 1);

    game.http.held = false;
    game.Frame();
    EXPECT_TRUE(Config().left);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(server.requests.size(), 1u);
}

TEST_F(GlobalConfigTest, WithoutSettingsTheRefreshEndsAtOnce) {
    game.options.settings = {};
    // Replies are held back, so the end counted below cannot come from one.
    game.http.held = true;
    LaunchAndListen();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(game.http.Busy());
}

TEST_F(GlobalConfigTest, AnInstallOfTheVersionUnderReviewAsksForNothing) {
    const std::pair<const char*, bool> cases[] = {
        {"1.5.0", false}, {"1.4.9", false}, {"1.5", false}, {"1.5.1", true}, {"", true}};
    for (const auto& [underReview, asks] : cases) {
        // A leftover cache could keep the first launch from asking, and then the new value would
        // not arrive. The second launch, counted alone, goes by the value the first one cached.
        game.files.Delete("GlobalConfig.dat");
        server.Configure({{"rv", underReview}});
        Launch();
        server.requests.clear();
        LaunchAndListen();
        EXPECT_EQ(!server.requests.empty(), asks) << underReview;
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(GlobalConfigTest, ReadsACacheOfTheStandardSerializerAndOverlooksADamagedOne) {
    const std::string cache = Sample("GlobalConfig.dat");
    const Value samples = *ParseJson(Sample("values.json"));
    game.files.Write("GlobalConfig.dat", cache);
    Launch();
    EXPECT_EQ(ToValue(GlobalConfig::Instance().data), samples["GlobalConfig.dat"]);
    EXPECT_TRUE(GlobalConfig::IsShowTeamSystem());

    game.files.Write("GlobalConfig.dat", cache.substr(0, cache.size() / 2));
    Launch();
    EXPECT_EQ(ToValue(Config()), ToValue(GameConfigModel{}));
    EXPECT_FALSE(GlobalConfig::IsShowTeamSystem());
    // The configuration is still the default one; the install version alone changes the answer.
    Player().data.installVersion = "1.4.3";
    EXPECT_TRUE(GlobalConfig::IsShowTeamSystem());
}

TEST_F(GlobalConfigTest, AttributionTextsTravelWholeAndCannotAddToTheQuery) {
    Launch([] {
        App::Prefs().SetString("kUDKAppsflyerMedia", "net&language=Thai&t=1");
        App::Prefs().SetString("kUDKAppsflyerStatus", "a=b?");
    });
    // The separators stay inside the JSON strings of the sealed query, so the language in the
    // media text does not become a parameter of its own.
    const auto& request = server.requests.at(0);
    EXPECT_EQ(request.http.url, "http://main.test/v1/entry");
    EXPECT_EQ(WriteJson(request.sealed["od"]),
              R"({"pt":"/configs","mt":"GET","qy":{"media":"net&language=Thai&t=1","status":"a=b?",)"
              R"("aq":"a=b?","language":"English"}})");
}

}  // namespace
}  // namespace orvandel
