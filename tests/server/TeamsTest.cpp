/*
 * Plays several players against a running team server and checks answer codes, the stored team and
 * its message feed. Each test starts from a leader of level 20 whose open team takes players from
 * level 10; the helpers act as a given player and return the code or data of the answer. Effects
 * are read back through the team view and the feed, where index 0 is the newest entry. Waiting
 * times are reached by moving the server's clock. Steps within a test build on each other, since
 * roles, message positions and record ids depend on what went before.
 */
#include <fmt/format.h>

#include <set>

#include "server/ServerFixture.h"

namespace orvandel {
namespace {

class TeamsTest : public ServerFixture {
protected:
    Json View() { return leader.Get("/v1/team/view", {{"team_id", team}})["data"]; }
    // Jobs come in the order of the member list: 2 is the leader, 1 the deputy and 0 a plain
    // member.
    Json Jobs() { return Column(View()["members"], "/job"); }
    Json Messages(const TestPlayer& reader) { return reader.Get("/v1/users/messages")["data"]; }

    int Join(const TestPlayer& player) { return player.Post("/v1/users/team/join", {{"team_id", team}})["code"]; }
    // The uid goes out as text here and as a number in Appoint, so the tests cover both forms.
    int Kick(const TestPlayer& actor, const TestPlayer& target) {
        return actor.Post("/v1/users/team/kick", {{"target_uid", std::to_string(target.id)}})["code"];
    }
    int Appoint(const TestPlayer& actor, const TestPlayer& target, int job) {
        return actor.Post("/v1/users/team/job", {{"target_uid", target.id}, {"job", job}})["code"];
    }
    int Decide(const TestPlayer& member, const std::string& verdict, const Json& message) {
        return member.Post("/v1/users/team/" + verdict, {{"message_id", message}})["code"];
    }

    /// Returns the help id.
    Json Ask(const TestPlayer& asker, const char* booster) {
        // The id is read from the top of the feed, so nothing else may be posted to the team
        // between the ask and the read.
        EXPECT_EQ(asker.Post("/v1/users/messages", {{"type", booster}})["code"], 0);
        return Messages(asker)[0]["body"]["help_id"];
    }
    Json Help(const TestPlayer& helper, const Json& ask) { return helper.Post("/v1/users/helps", {{"help_id", ask}}); }

    // Has to stay above team: members are initialised in the order of declaration, and the leader
    // creates the team.
    const TestPlayer leader = client.Register({{"nickname", "Ann"}, {"level", 20}});
    // Status 0 lets players in at once, while status 1 makes them apply.
    const int team = leader.CreateTeam(
        "Night Owls", {{"description", "Hoot"}, {"badge_id", 43}, {"required_level", 10}, {"status", 0}});
};

TEST_F(TeamsTest, ATeamShowsItsMembersAndTotals) {
    const TestPlayer bob = NewMember(team);
    bob.Post("/v1/user/modify", {{"nickname", "Bob"}, {"level", 12}});
    leader.Post("/v1/team/update", {{"status", 1}});
    // The team's level is the sum over its members, 20 + 12 = 32, so it follows the change Bob
    // made after joining. The status was sent as 1 and comes back as true.
    const Json expected = Json::parse(R"({
        "id": 1, "name": "Night Owls", "description": "Hoot", "level": 32, "badge_id": 43, "current_member": 2,
        "max_member": 50, "help": 0, "required_level": 10, "status": true, "country_code": "US", "members": [
            {"id": 1, "nickname": "Ann", "help": 0, "level": 20, "job": 2},
            {"id": 2, "nickname": "Bob", "help": 0, "level": 12, "job": 0}]})");
    EXPECT_EQ(View(), expected);
    EXPECT_EQ(bob.Get("/v1/users/teams")["data"], expected);
}

TEST_F(TeamsTest, CreationChecksItsInputAndSearchIsLiteral) {
    const TestPlayer player = NewPlayer();
    // Each entry breaks one rule: names of 2 and 13 characters, a name with punctuation, a
    // description of 61 characters, and a status that is neither 0 nor 1.
    for (const Json& terms :
         {Json{{"name", "ab"}}, Json{{"name", "Thirteen char"}}, Json{{"name", "a'; --"}},
          Json{{"name", "Larks"}, {"description", std::string(61, 'a')}}, Json{{"name", "Larks"}, {"status", 2}}})
        EXPECT_EQ(player.Post("/v1/team/create", terms)["code"], 400) << terms;
    EXPECT_EQ(leader.Post("/v1/team/create", {{"name", "Second"}})["code"], 5001);

    player.CreateTeam("Owls");
    EXPECT_THAT(Column(player.Get("/v1/team/list")["data"], "/name"),
                testing::UnorderedElementsAre("Night Owls", "Owls"));
    // The wildcards of SQL's LIKE must match as plain characters. Read as a pattern, "O_l" would
    // find Owls and "%%%" would find both teams.
    const std::pair<const char*, Json> searches[] = {
        {"owl", {"Owls", "Night Owls"}}, {"ht O", Json::array({"Night Owls"})}, {"%%%", Json::array()},
        {"O_l", Json::array()},          {"' OR 1=1 --", Json::array()},
    };
    for (const auto& [key, names] : searches)
        EXPECT_EQ(Column(player.Get("/v1/team/search", {{"name", key}})["data"], "/name"), names) << key;
}

TEST_F(TeamsTest, JoiningNeedsTheLevelRoomAndNoOtherTeam) {
    EXPECT_EQ(Join(NewPlayer(9)), 5001);
    EXPECT_EQ(Join(leader), 5001);
    // 47 members and the leader make 48, so two of the eight racing players fit under the limit of
    // 50. A third success would mean that two requests had counted the same free place.
    for (int i = 0; i < 47; ++i) NewMember(team);
    EXPECT_EQ(Race(8, [&](int) { return NewPlayer().Post("/v1/users/team/join", {{"team_id", team}}); }).size(), 2);
    EXPECT_EQ(View()["members"].size(), 50);
    EXPECT_EQ(leader.Get("/v1/team/list")["data"], Json::array());
}

TEST_F(TeamsTest, AClosedTeamDecidesOnApplications) {
    const TestPlayer member = NewMember(team), applicant = NewPlayer(), stranger = NewPlayer();
    stranger.CreateTeam("Others");
    leader.Post("/v1/team/update", {{"status", 1}});
    EXPECT_EQ(Join(applicant), 5201);
    // Applying twice gives the same code but leaves one application: the feed below has a single
    // entry of type 2 above two notices of type 1.
    EXPECT_EQ(Join(applicant), 5201);
    Json messages = Messages(member);
    EXPECT_EQ(Column(messages, "/type"), (Json{2, 1, 1}));
    EXPECT_EQ(messages[0]["user"]["id"], applicant.id);

    // Both are 404: the first because the player belongs to another team, the second because
    // messages[1] is a notice and not an application.
    EXPECT_EQ(Decide(stranger, "approve", messages[0]["id"]), 404);
    EXPECT_EQ(Decide(member, "approve", messages[1]["id"]), 404);
    // A plain member may decide too. The decision uses the application up, so the leader's
    // approval of the same id finds nothing.
    EXPECT_EQ(Decide(member, "reject", messages[0]["id"]), 0);
    EXPECT_EQ(Decide(leader, "approve", messages[0]["id"]), 404);
    // The rejection is reported once, as 5202; the attempt after it files a new application and
    // gives 5201 again.
    EXPECT_EQ(Join(applicant), 5202);

    EXPECT_EQ(Join(applicant), 5201);
    EXPECT_EQ(Decide(member, "approve", Messages(member)[0]["id"]), 0);
    EXPECT_EQ(Column(Messages(applicant), "/body/sub_type"), (Json{100, 100, 100}));

    // The team is still closed, so this player gets no further than applying and is free to found
    // a team. Doing so withdraws the application, which leaves the three notices.
    const TestPlayer impatient = NewMember(team);
    impatient.CreateTeam("My Own");
    EXPECT_EQ(Column(Messages(member), "/type"), (Json{1, 1, 1}));
}

TEST_F(TeamsTest, RolesLimitWhatMembersMayDo) {
    const TestPlayer first = NewMember(team), second = NewMember(team), plain = NewMember(team), outsider = NewPlayer();
    EXPECT_EQ(Appoint(leader, first, 1), 0);
    EXPECT_EQ(Appoint(leader, second, 1), 0);
    // Appointing second sets first back to 0, since a team has one deputy at a time.
    EXPECT_EQ(Jobs(), (Json{2, 0, 1, 0}));

    // Initialisers in braces run from left to right. Each of these has to be refused, or it would
    // change the roles that the next one is tried with.
    const int refused[] = {Kick(plain, first),
                           Kick(second, leader),
                           Kick(leader, leader),
                           Appoint(second, plain, 1),
                           Appoint(plain, plain, 2),
                           Appoint(leader, leader, 0),
                           plain.Post("/v1/team/update", {{"status", 1}})["code"]};
    EXPECT_THAT(refused, testing::Each(403));
    EXPECT_EQ(Kick(leader, outsider), 404);
    EXPECT_EQ(Appoint(leader, plain, 3), 400);

    EXPECT_EQ(second.Post("/v1/team/update", {{"description", ""}})["code"], 0);
    EXPECT_EQ(Kick(second, plain), 0);
    EXPECT_EQ(Appoint(leader, second, 0), 0);
    EXPECT_EQ(Jobs(), (Json{2, 0, 0}));
    // Appointing another player to job 2 hands the leadership over: the old leader drops to 0 in
    // the same step.
    EXPECT_EQ(Appoint(leader, first, 2), 0);
    EXPECT_EQ(Jobs(), (Json{0, 2, 0}));

    // The kicked player sends no parameters, so 5200 rather than 400 shows that membership is
    // checked before the input.
    for (const char* path : {"/v1/users/teams", "/v1/users/messages"}) EXPECT_EQ(plain.Get(path)["code"], 5200) << path;
    for (const char* path :
         {"/v1/team/update", "/v1/users/messages", "/v1/users/helps", "/v1/users/team/leave", "/v1/users/team/kick",
          "/v1/users/team/job", "/v1/users/team/approve", "/v1/users/team/reject"})
        EXPECT_EQ(plain.Post(path)["code"], 5200) << path;
}

TEST_F(TeamsTest, LeadershipPassesOnUntilTheTeamEnds) {
    const TestPlayer weak = NewMember(team, 10), strong = NewMember(team, 90), deputy = NewMember(team, 30);
    // The deputy inherits first, although strong has the higher level. Once there is no deputy,
    // level decides, and strong at 90 goes before weak, who joined earlier.
    Appoint(leader, deputy, 1);
    leader.Post("/v1/users/team/leave");
    EXPECT_EQ(Jobs(), (Json{0, 0, 2}));
    EXPECT_EQ(Messages(weak)[0]["body"]["sub_type"], 101);
    deputy.Post("/v1/users/team/leave");
    EXPECT_EQ(Jobs(), (Json{0, 2}));
    EXPECT_EQ(View()["level"], 100);

    strong.Post("/v1/users/team/leave");
    EXPECT_EQ(weak.Post("/v1/users/team/leave")["code"], 0);
    EXPECT_TRUE(View().is_null());
    EXPECT_EQ(leader.Get("/v1/leaderboards")["data"]["team"]["world"]["top"], Json::array());
    // The name is free again once the team is gone, but its id is not given out a second time.
    EXPECT_NE(leader.CreateTeam("Night Owls"), team);
}

TEST_F(TeamsTest, AsksWaitOutTheCooldown) {
    EXPECT_EQ(leader.Post("/v1/users/messages", {{"type", "3"}})["code"], 400);
    EXPECT_EQ(leader.Post("/v1/users/messages", {{"type", "1"}})["data"]["next_time"], kStart + 4 * 3600);
    server.Advance(4h - 90s);
    // The message is the number of seconds left. The ask types share one cooldown: type 1 started
    // it, and type 2 has to wait for it.
    EXPECT_EQ(leader.Post("/v1/users/messages", {{"type", "2"}}), (Json{{"code", 5001}, {"message", "90"}}));
    server.Advance(90s);
    Ask(leader, "2");
}

TEST_F(TeamsTest, MessagesAreBoundedAndTheirTimesDiffer) {
    server.Reconfigure(R"({"ask_cooldown_seconds": 0})");
    for (int i = 0; i < 104; ++i) leader.Post("/v1/users/messages", {{"type", 1}});
    // The clock goes back an hour before the notice is written. A time taken straight from the
    // clock would sort the notice below the asks, so it has to be placed after the newest message
    // instead.
    server.Advance(-1h);
    NewMember(team);

    const Json messages = Messages(leader);
    EXPECT_EQ(messages[0]["body"]["sub_type"], 100);
    std::vector<double> times = Column(messages, "/create_time");
    EXPECT_TRUE(std::is_sorted(times.rbegin(), times.rend()));
    std::set<std::string> texts;
    // Times are compared as text of 15 digits, because doubles that differ only beyond those would
    // look the same to a reader of the text.
    for (const double time : times) texts.insert(fmt::format("{:.15g}", time));
    EXPECT_EQ(times.size(), 101);  // The latest 100 asks, and the notice that came after them.
    EXPECT_EQ(texts.size(), 101);
}

TEST_F(TeamsTest, ComingAndGoingWipesNoAsksOrApplications) {
    const Json ask = Ask(leader, "1");
    leader.Post("/v1/team/update", {{"status", 1}});
    const TestPlayer applicant = NewPlayer();
    applicant.Post("/v1/users/team/join", {{"team_id", team}});
    leader.Post("/v1/team/update", {{"status", 0}});
    const TestPlayer churner = NewPlayer();
    // 60 rounds write 120 notices, more than are kept. The limit counts notices by themselves, so
    // the older application and ask are not pushed out.
    for (int i = 0; i < 60; ++i) {
        Join(churner);
        churner.Post("/v1/users/team/leave");
    }

    const Json messages = Messages(leader);
    EXPECT_EQ(messages.size(), 102);  // The latest 100 notices, and the two below them.
    EXPECT_EQ(messages.back()["type"], 4);
    EXPECT_EQ(messages[messages.size() - 2]["type"], 2);
    EXPECT_EQ(Help(NewMember(team), ask)["code"], 0);
}

TEST_F(TeamsTest, AHelpPaysTheHelperAndFillsTheInbox) {
    const TestPlayer bob = NewMember(team), stranger = NewPlayer();
    stranger.CreateTeam("Others");
    const Json ask = Ask(bob, "2");
    EXPECT_EQ(Help(bob, ask)["code"], 403);
    EXPECT_EQ(Help(stranger, ask)["code"], 404);
    EXPECT_EQ(Help(leader, ask)["data"], Pay(5));

    // is_clicked depends on the reader: true for the leader, who has helped, and false for Bob,
    // who asked.
    Json body = Messages(leader)[0]["body"];
    EXPECT_EQ(body["is_clicked"], true);
    EXPECT_EQ(body["data"]["current_amount"], 1);
    EXPECT_EQ(body["data"]["type"], 2);
    EXPECT_EQ(body["data"]["user"]["id"], bob.id);
    EXPECT_EQ(Messages(bob)[0]["body"]["is_clicked"], false);

    // A help counts for five days: one second before the end it is still in the totals, and
    // exactly at the end it is out.
    server.Advance(5 * 24h - 1s);
    EXPECT_EQ(View()["help"], 1);
    EXPECT_EQ(Column(View()["members"], "/help"), (Json{1, 0}));
    server.Advance(1s);
    EXPECT_EQ(View()["help"], 0);

    // Leaving the team does not cost Bob his gift. The record is his own, so the leader gets 404
    // for it, and it disappears from the list once it is paid.
    bob.Post("/v1/users/team/leave");
    EXPECT_EQ(Help(NewMember(team), ask)["code"], 404);
    EXPECT_EQ(bob.Get("/v1/users/help-records")["data"],
              Json::parse(R"([{"id": 1, "user": {"nickname": "Ann"}, "type": 2}])"));
    EXPECT_EQ(leader.Post("/v1/users/help-record/receive", {{"help_record_id", "1"}})["code"], 404);
    EXPECT_EQ(bob.Post("/v1/users/help-record/receive", {{"help_record_id", "1"}})["data"], Pay(0, 0, 1));
    EXPECT_EQ(bob.Get("/v1/users/help-records")["data"], Json::array());
}

TEST_F(TeamsTest, HelpsAndGiftsPayOnceUnderConcurrentRequests) {
    std::vector<TestPlayer> helpers;
    for (int i = 0; i < 6; ++i) helpers.push_back(NewMember(team));
    const Json ask = Ask(leader, "1");
    EXPECT_EQ(Race(6, [&](int) { return Help(helpers[0], ask); }).size(), 1);
    // i / 2 sends each helper twice. Helper 0 has already helped, and two of the others get
    // through, as an ask takes three helps altogether.
    EXPECT_EQ(Race(12, [&](int i) { return Help(helpers[i / 2], ask); }).size(), 2);

    int tips = 0;
    // Even i below 9 go for record 1 and odd ones for record 2; the last three requests collect
    // everything and are the only way to record 3. However they interleave, three gifts of one tip
    // each add up to 3.
    const auto collect = [&](int i) {
        return i < 9 ? leader.Post("/v1/users/help-record/receive", {{"help_record_id", 1 + i % 2}})
                     : leader.Post("/v1/users/help-record/receive-all");
    };
    for (const Json& paid : Race(12, collect)) tips += paid["tip_count"].get<int>();
    EXPECT_EQ(tips, 3);
}

TEST_F(TeamsTest, AClaimAskedAgainByItsTokenGetsTheSameAnswerAndNothingMore) {
    const TestPlayer bob = NewMember(team);
    const Json ask = Ask(leader, "1");
    const auto help = [&](const char* token) {
        return bob.Post("/v1/users/helps", {{"help_id", ask}, {"claim", token}});
    };
    const Json paid = help("1c1");
    EXPECT_EQ(paid["data"], Pay(5));
    EXPECT_EQ(help("1c1"), paid);
    EXPECT_EQ(help("1c2")["code"], 409) << "a new claim of the same help";
    EXPECT_EQ(help("one; two")["code"], 400);

    // With Bob's help this makes two gifts for the first token to collect. The third help comes
    // after it and is left for the second token.
    Help(NewMember(team), ask);
    const auto collectAll = [&](const char* token) {
        return leader.Post("/v1/users/help-record/receive-all", {{"claim", token}})["data"];
    };
    EXPECT_EQ(collectAll("7c1"), Pay(0, 2));
    Help(NewMember(team), ask);
    EXPECT_EQ(collectAll("7c1"), Pay(0, 2)) << "the gift that came later is not the claim's";
    EXPECT_EQ(collectAll("7c2"), Pay(0, 1));
    EXPECT_EQ(bob.Post("/v1/users/help-record/receive-all", {{"claim", "7c1"}})["data"], Pay(0))
        << "a token is the claim of one player";

    const TestPlayer founder = NewPlayer();
    const auto found = [&](const char* token, bool again) {
        return founder.Post("/v1/team/create", {{"name", "Larks"}, {"claim", token}, {"again", again}})["code"];
    };
    // With again set, the request asks after an earlier claim instead of making one. The 404 also
    // closes the token, so a first request that arrives late can't found the team after the player
    // was told that it failed.
    EXPECT_EQ(found("9c1", true), 404);
    EXPECT_EQ(found("9c1", false), 404) << "a claim that was asked about is not granted after";
    EXPECT_EQ(found("9c2", false), 0);
    EXPECT_EQ(found("9c2", true), 0);
    EXPECT_EQ(found("9c3", false), 5001) << "in a team already";

    // Answers to claims have to outlive the process, or a player who asks again after a server
    // restart would lose the reward.
    server.Stop();
    server.Start();
    EXPECT_EQ(help("1c1"), paid);
}

}  // namespace
}  // namespace orvandel
