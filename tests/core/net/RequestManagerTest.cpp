/*
 * Sends requests through `RequestManager` and `RequestApiManager` and checks both ends of the
 * trip. On the way out, the path, method and parameters are sealed into an envelope, which the
 * scripted server records opened as `sealed`. On the way back, a completion receives a success
 * flag and the answer's text, which `Note` collects in `results`. A request that can be sent
 * completes in a later frame, so the tests run `Frame` or `Wait` before they look at the results.
 */
#include "core/net/RequestManager.h"

#include "core/data/AppInfo.h"
#include "support/CapturedLog.h"
#include "support/CoreTest.h"
#include "test_server/TestServer.h"

namespace orvandel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

/// Of "test-device".
const std::string kDigest = "5F2E19AFA77A6A91CB71FD136D220344";
/// Of `kDigest`: what the User-Agent shows in its place.
const std::string kDigestOfDigest = "07E104170E589EA539B7CE812957B7CC";

class RequestManagerTest : public CoreTest {
protected:
    // Appends to `results` rather than setting a flag, so a completion that ran twice would show
    // as two entries. It captures `this` and must not run after the fixture has gone.
    RequestCompletion Note() {
        return {App::Owner(), [this](bool success, const std::string& text) { results.emplace_back(success, text); }};
    }

    std::vector<std::pair<bool, std::string>> results;
};

TEST_F(RequestManagerTest, AFeatureRequestGoesToTheTeamBaseWithTheToken) {
    server.AnswerText("/v1/users/team/join", R"({"code":5201,"message":"等待"})");
    game.device.language = Language::Japanese;
    Launch();
    // Taken before the request is made, since `tt` in the envelope is compared with it as text.
    const std::string now = std::to_string(game.clock.UnixSeconds());
    RequestManager().Post("/v1/users/team/join", {{"team_id", 7}}, Note());
    EXPECT_TRUE(results.empty());
    game.Frame();

    EXPECT_THAT(results, ElementsAre(Pair(true, R"({"code":5201,"message":"等待"})")));
    const auto& request = server.requests.back();
    // The URL names only the common entry point. The path that was asked for travels inside the
    // envelope as `pt`.
    EXPECT_EQ(request.http.url, "http://team.test/v1/entry");
    EXPECT_EQ(request.http.timeout, 15);
    EXPECT_THAT(
        request.http.headers,
        Contains(Pair("User-Agent", "Test Phone;Test OS 1.0 android/Orvandel/7301500426/1.5.0/" + kDigestOfDigest)));
    // The digest may travel only inside the sealed part, as the end of `t`. The headers, the URL
    // and the raw body are therefore searched for it, while the User-Agent carries a digest of the
    // digest.
    for (const auto& [name, value] : request.http.headers) EXPECT_THAT(value, Not(HasSubstr(kDigest))) << name;
    EXPECT_THAT(request.http.url + request.http.body, Not(HasSubstr(kDigest)));
    EXPECT_EQ(WriteJson(request.sealed),
              R"({"od":{"pt":"/v1/users/team/join","mt":"POST","bd":{"team_id":7},"qy":{"t":"-1-)" + kDigest +
                  R"(","aq":"","media":"","language":"Japanese"}},"tt":")" + now + R"("})");
}

TEST_F(RequestManagerTest, EachMethodPutsItsParametersInItsOwnPlace) {
    Launch();
    // Drops whatever the launch itself sent, so the list below holds just these three requests.
    server.requests.clear();
    RequestApiManager& api = RequestApiManager::Instance();
    // The URL's own query is read too: `aq=x=y` gives "x" because the value ends at the second
    // `=`, and `bare`, which has no `=`, is left out.
    api.Get("http://main.test/a?aq=x=y&bare&media=", {{"n", 1}}, nullptr);
    api.Put("http://main.test/b", {}, nullptr);
    api.Delete("http://main.test/c", {{"n", 1}}, nullptr);
    game.Frame();

    std::vector<std::string> logical;
    for (const auto& request : server.requests) logical.push_back(WriteJson(request.sealed["od"]));
    // GET adds its parameters to the query `qy`, PUT has a body `bd` even when it is empty, and
    // DELETE sets them beside the path and method.
    EXPECT_THAT(logical,
                ElementsAre(R"({"pt":"/a","mt":"GET","qy":{"aq":"x","media":"","language":"English","n":1}})",
                            R"({"pt":"/b","mt":"PUT","bd":{},"qy":{"aq":"","media":"","language":"English"}})",
                            R"({"pt":"/c","mt":"DELETE","n":1,"qy":{"aq":"","media":"","language":"English"}})"));
}

TEST_F(RequestManagerTest, EveryBadResponseIsOneFailure) {
    Launch();
    // The failures range from no response at all, through an error status with a well-formed body,
    // to answers with unusable data. The last row nests 100,000 arrays, which would exhaust the
    // stack of a parser that recursed without a limit.
    const HttpResponse responses[] = {{.error = "timed out"},
                                      {500, R"({"data":"QUJD"})"},
                                      {200, ""},
                                      {200, "<html>"},
                                      {200, "null"},
                                      {200, R"({"code":0,"data":""})"},
                                      {200, R"({"data":"*?*"})"},
                                      {200, R"({"data":1234})"},
                                      {200, std::string(100'000, '[')}};
    for (const HttpResponse& response : responses) {
        results.clear();
        server.Respond("/v1/team/list", response);
        RequestManager().Get("/v1/team/list", {}, Note());
        game.Wait(0.1f);
        EXPECT_THAT(results, ElementsAre(Pair(false, ""))) << response.body.substr(0, 40);
    }
    // One request for each response shows that a failure is not tried again.
    EXPECT_EQ(server.RequestsTo("/v1/team/list").size(), std::size(responses));
}

TEST_F(RequestManagerTest, WhatCannotBeSentFailsInsideTheCall) {
    Launch();
    // This address has no path after its host, so there is nothing to put into the envelope as
    // `pt`.
    RequestApiManager::Instance().Get("http://team.test?t=1", {}, Note());
    game.options.settings["envelope"]["public_key"] = "not a key";
    // The changed key takes effect through a new launch.
    Launch();
    RequestManager().Get("/v1/team/list", {}, Note());
    // No frame runs after the second call, so its failure must have been reported from inside it.
    // Nothing may be left waiting in the HTTP client either.
    EXPECT_THAT(results, ElementsAre(Pair(false, ""), Pair(false, "")));
    EXPECT_FALSE(game.http.Busy());
}

TEST_F(RequestManagerTest, AnUnknownLoginIsDroppedBeforeTheFeatureHearsOfItAndEvenIfItIsGone) {
    server.Answer("/v1/team/list", {{"code", 1001}});
    Launch();
    // Stays empty if the completion never runs, which the comparison with false below would catch.
    std::optional<bool> hadLogin;
    Player().data.teamData = {41, "Ann"};
    RequestManager().Get("/v1/team/list", {},
                         {App::Owner(), [&](bool, const auto&) { hadLogin = Player().HasLogin(); }});
    game.Frame();
    EXPECT_EQ(hadLogin, false);

    Player().data.teamData = {41, "Ann"};
    // The owner is a temporary that is gone once this statement ends, so the completion must not
    // run. The login must be dropped all the same.
    RequestManager().Get("/v1/team/list", {}, {Object(), [](bool, const auto&) { ADD_FAILURE(); }});
    game.Frame();
    EXPECT_FALSE(Player().HasLogin());
}

TEST_F(RequestManagerTest, ANewNameIsKeptOnlyOnceTheServerHasTakenIt) {
    Launch();
    const struct {
        int code;
        std::string_view kept;
    } cases[] = {{400, "Ann"}, {0, "Bea"}, {RequestManager::isNoLogin, ""}};
    Player().data.teamData = {7, "Ann"};
    // The rows share one player, so their order matters: 400 leaves "Ann", 0 brings in "Bea", and
    // the missing login then clears the name.
    for (const auto& [code, kept] : cases) {
        server.Answer("/v1/user/modify", {{"code", code}});
        std::optional<bool> result;
        Player().UpdateUserName("Bea", {App::Owner(), [&](bool success) { result = success; }});
        game.Wait(0.1f);
        EXPECT_EQ(result, code == 0);
        EXPECT_EQ(Player().GetUserName(), kept);
    }
}

TEST_F(RequestManagerTest, TheLogNeverShowsTheDeviceDigest) {
    const CapturedLog log;
    // The digest is planted in the answers as well, so what is logged on receiving is tested along
    // with what is logged on sending.
    server.Answer("/configs", {{"device_id", kDigest}});
    server.Answer("/v1/team/view", {{"code", 5202}, {"data", {{"device_id", kDigest}, {"t", "41-" + kDigest}}}});
    Launch();
    RequestManager().Get("/v1/team/view", {}, nullptr);
    RequestManager().Get("/v1/nowhere", {}, nullptr);
    game.Frame();
    // These lines must be present first, because an empty log would also pass the check that the
    // digest is absent.
    for (const char* line : {"User-Agent:Test Phone", "Request Done:", "Request Error:", "[FixBug]:错误码：5202"}) {
        EXPECT_THAT(log.text, HasSubstr(line));
    }
    EXPECT_THAT(log.text, Not(HasSubstr(kDigest)));
}

TEST_F(RequestManagerTest, TheRealServerUnderstandsTheGame) {
    // The server takes its time from the game's clock, so both sides agree on the time that the
    // envelope carries.
    const TestServer real("{}", TestServer::TimePoint(std::chrono::seconds(game.clock.UnixSeconds())));
    game.options.settings = LoadSettings(real.SettingsPath());
    // With the intercept removed, requests go to `real` instead of the fixture's scripted server.
    game.http.intercept = nullptr;
    Launch();
    EXPECT_TRUE(GlobalConfig::HaveLocal());

    const RequestManager requests;
    RequestApiManager::Instance().Post(requests.kApi + "/v1/user/register",
                                       {{"device_id", AppInfo::Instance().kDeviceMd5}}, Note());
    game.Frame();
    // Registration was posted directly here, so the test itself must store the returned id as the
    // player's login.
    Player().data.teamData = {ParseJson(results.at(0).second).value()["data"]["id"].AsInt(), ""};
    requests.Post("/v1/user/modify", {{"device_id", kDigest}, {"level", 3}}, Note());
    game.Frame();
    EXPECT_EQ(ParseJson(results.at(1).second).value()["code"], 0);
}

}  // namespace
}  // namespace orvandel
