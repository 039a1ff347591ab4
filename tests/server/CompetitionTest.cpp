#include <random>

#include "server/ServerFixture.h"
#include "server/store/Ranking.h"

namespace orvandel {
namespace {

TEST(RankingTest, StaysInBoardOrderThroughRandomMoves) {
    server::Ranking ranking;
    std::map<int64_t, int64_t> levels;
    std::mt19937 random(3);
    for (int round = 0; round < 1000; ++round) {
        server::Ranking::Move move{.id = static_cast<int64_t>(random() % 20)};
        move.country = move.id % 2 ? "US" : "DE";
        if (const auto known = levels.extract(move.id)) move.from = known.mapped();
        if (random() % 5) move.to = levels[move.id] = random() % 6;
        ranking.Apply(move);

        ASSERT_EQ(ranking.World().size(), levels.size());
        ASSERT_EQ(ranking.Country("US").size() + ranking.Country("DE").size(), levels.size());
        for (const auto& own : levels) {
            const size_t ahead = std::ranges::count_if(levels, [&](const auto& other) {
                return other.second > own.second || (other.second == own.second && other.first < own.first);
            });
            ASSERT_EQ(server::Ranking::RankOn(ranking.World(), own.first, own.second), ahead);
        }
    }
}

using LeaderboardTest = ServerFixture;

TEST_F(LeaderboardTest, BoardsHaveAHeadAndTheCallersNeighbours) {
    std::vector<TestPlayer> players;
    for (int rank = 0; rank < 60; ++rank) players.push_back(NewPlayer(100 - rank));
    const auto world = [&](int rank) { return players[rank].Get("/v1/leaderboards")["data"]["player"]["world"]; };

    EXPECT_EQ(world(49)["top"].size(), 50);
    EXPECT_EQ(world(49)["nearby"], Json::array());
    EXPECT_EQ(Column(world(50)["nearby"], "/rank"), (Json{50, 51, 52, 53, 54, 55}));
    EXPECT_EQ(Column(world(58)["nearby"], "/level"), (Json{47, 46, 45, 44, 43, 42, 41}));

    players[58].Post("/v1/user/modify", {{"level", 200}, {"nickname", "Ann"}});
    EXPECT_EQ(world(58)["top"][0], Json::parse(R"({"uid": 59, "rank": 0, "level": 200, "team": {"id": -1},
                                                   "user": {"id": 59, "nickname": "Ann", "country_code": "US"}})"));
}

TEST_F(LeaderboardTest, TeamsAndCountriesSurviveARestart) {
    const TestPlayer american = NewPlayer(50);
    const int eagles = american.CreateTeam("Eagles", {{"status", 1}});
    server.Reconfigure(R"({"country": "DE"})");
    const TestPlayer german = NewPlayer(30);
    const int bears = german.CreateTeam("Bears");
    NewMember(bears, 10).Post("/v1/user/modify", {{"level", 25}});

    Json boards = german.Get("/v1/leaderboards")["data"];
    EXPECT_EQ(Column(boards["player"]["world"]["top"], "/team/name"), (Json{"Eagles", "Bears", "Bears"}));
    EXPECT_EQ(Column(boards["player"]["country"]["top"], "/level"), (Json{30, 25}));
    EXPECT_EQ(Column(boards["team"]["world"]["top"], "/team_id"), (Json{bears, eagles}));
    EXPECT_EQ(Column(boards["team"]["world"]["top"], "/team/status"), (Json{0, 1}));
    EXPECT_EQ(Column(boards["team"]["country"]["top"], "/level"), Json::array({55}));

    server.Stop();
    server.Start();
    EXPECT_EQ(german.Get("/v1/leaderboards")["data"], boards);
}

TEST_F(LeaderboardTest, BoardsAgreeWithTheirRowsWhileOthersWrite) {
    const TestPlayer reader = NewPlayer();
    Race(8, [&](int thread) {
        for (int round = 1; round <= 25; ++round) {
            if (thread % 2) {
                const TestPlayer founder = NewPlayer(round);
                founder.CreateTeam("Mayflies");
                founder.Post("/v1/user/modify", {{"level", 100 + round}});
                founder.Post("/v1/users/team/leave");
                continue;
            }
            Json answer = reader.Get("/v1/leaderboards");
            EXPECT_EQ(answer["code"], 0);
            for (Json& row : answer["data"]["team"]["world"]["top"]) EXPECT_EQ(row["level"], row["team"]["level"]);
        }
        return Json::object();
    });
}

class ActivitiesTest : public ServerFixture {
protected:
    static constexpr auto kLength = 72h;
    enum Type { kStarTournament = 1, kTeamTournament = 2, kTeamChest = 3 };

    Json List(const TestPlayer& player, const char* which) { return player.Get("/v1/activities")["data"][which]; }

    Json Running(const TestPlayer& player, Type type) {
        for (const Json& activity : List(player, "current"))
            if (activity["type"] == type) return activity["id"];
        return nullptr;
    }

    bool IsPending(const TestPlayer& player, const Json& id) {
        return std::ranges::count(Column(List(player, "last"), "/id").get<std::vector<int>>(), id.get<int>()) > 0;
    }
    Json View(const TestPlayer& player, const Json& id) {
        return player.Get("/v1/activity/view", {{"activity_id", id}})["data"];
    }
    Json Claim(const TestPlayer& player, const Json& id) {
        return player.Post("/v1/activity/acquire-award", {{"activity_id", id}});
    }

    const TestPlayer ann = client.Register({{"star", 1000}}), bob = NewPlayer();
};

TEST_F(ActivitiesTest, OneOfEachKindAlwaysRuns) {
    EXPECT_EQ(Column(List(ann, "current"), "/type"), (Json{kStarTournament, kTeamChest}));
    server.Advance(kLength + 5h);
    Json current = List(ann, "current");
    EXPECT_EQ(Column(current, "/type"), (Json{kStarTournament, kTeamTournament}));
    EXPECT_EQ(current[0]["start_time"], kStart + 72 * 3600);
    EXPECT_EQ(current[0]["has_participated_in"], false);
    EXPECT_EQ(List(ann, "last"), Json::array());

    server.Advance(1000h);
    EXPECT_EQ(List(ann, "current")[1]["end_time"], kStart + (72 + 5 + 1000 + 72) * 3600);
    server.Reconfigure(R"({"schedule": {"player": [], "team": []}})");
    server.Advance(kLength);
    ann.CollectStars(1);
    EXPECT_EQ(List(ann, "current"), Json::array());
}

TEST_F(ActivitiesTest, OnlyGrowthInsideTheWindowCounts) {
    for (const int total : {1030, 1010, 1030, 1040}) ann.Post("/v1/user/modify", {{"star", total}});
    const Json first = Running(ann, kStarTournament);
    EXPECT_EQ(List(ann, "current")[0]["has_participated_in"], true);
    server.Advance(kLength);
    ann.CollectStars(7);
    EXPECT_EQ(View(ann, first)["activity_data"][0]["star"], 40);
    EXPECT_EQ(View(ann, Running(ann, kStarTournament))["activity_data"][0]["star"], 7);
}

TEST_F(ActivitiesTest, EachActivityCountsFromItsOwnPeak) {
    // Ann's tournament has counted her up to 1010 stars, but her new team's chest counts from the 1005 she had on
    // joining, so one report gains the two by different amounts.
    ann.Post("/v1/user/modify", {{"star", 1010}});
    ann.Post("/v1/user/modify", {{"star", 1005}});
    const int team = bob.CreateTeam("Owls");
    bob.CollectStars(1);
    ann.Join(team);
    ann.Post("/v1/user/modify", {{"star", 1020}});

    EXPECT_EQ(View(ann, Running(ann, kStarTournament))["activity_data"][0]["star"], 20);
    const Json chest = View(ann, Running(ann, kTeamChest))["activity_data"];
    EXPECT_EQ(chest["star"], 16);
    EXPECT_EQ(Column(chest["members"], "/star"), (Json{15, 1}));
}

TEST_F(ActivitiesTest, GroupsHoldFiftyAndTheEarlierWinsATie) {
    ann.CollectStars(1);
    for (int i = 0; i < 49; ++i) NewPlayer().CollectStars(5);
    bob.CollectStars(9);
    server.Advance(1s);
    ann.CollectStars(4);

    const Json id = Running(ann, kStarTournament), rows = View(ann, id)["activity_data"];
    ASSERT_EQ(rows.size(), 50);
    EXPECT_EQ(rows[49]["user"]["id"], ann.id);
    EXPECT_EQ(rows[49]["rank"], 50);
    EXPECT_EQ(Column(View(bob, id)["activity_data"], "/rank"), Json::array({1}));
}

TEST_F(ActivitiesTest, AResultStaysUntilClaimedOrSeen) {
    server.Reconfigure(R"({"star_tournament": {"rewards": [{"gold": 9, "tip_count": 2}]}})");
    ann.CollectStars(20);
    bob.CollectStars(10);
    const Json id = Running(ann, kStarTournament);
    EXPECT_EQ(View(ann, id)["has_award"], false);
    EXPECT_EQ(View(bob, id)["has_award"], false);
    EXPECT_NE(Claim(ann, id)["code"], 0);

    server.Reconfigure("{}");
    server.Advance(10 * kLength);
    EXPECT_TRUE(IsPending(bob, id));
    EXPECT_NE(Claim(bob, id)["code"], 0);
    EXPECT_NE(Claim(NewPlayer(), id)["code"], 0);
    EXPECT_EQ(View(bob, id)["has_award"], false);
    EXPECT_FALSE(IsPending(bob, id));

    EXPECT_EQ(View(ann, id)["has_award"], true);
    EXPECT_TRUE(IsPending(ann, id));
    EXPECT_EQ(Race(8, [&](int) { return Claim(ann, id); }), Json::array({Pay(9, 2)}));
    EXPECT_EQ(View(ann, id)["has_receive_award"], true);
    EXPECT_FALSE(IsPending(ann, id));
}

TEST_F(ActivitiesTest, AFullChestPaysThoseWhoAreMembersAtTheEnd) {
    server.Reconfigure(R"({"team_chest": {"target": 100}})");
    const Json id = Running(ann, kTeamChest);
    EXPECT_EQ(ann.Get("/v1/activity/view", {{"activity_id", id}})["code"], 5200);
    const int team = ann.CreateTeam("Owls");
    Json chest = View(ann, id)["activity_data"];
    EXPECT_EQ((Json{chest["name"], chest["star"], chest["max_star"], chest["members"].size()}),
              (Json{"Owls", 0, 100, 1}));

    ann.CollectStars(30);
    bob.Join(team);
    bob.CollectStars(70);
    bob.Post("/v1/users/team/leave");
    bob.CreateTeam("Larks");
    bob.CollectStars(99);
    const TestPlayer late = NewMember(team);
    server.Advance(kLength);

    chest = View(ann, id)["activity_data"];
    EXPECT_EQ(chest["star"], 100);
    EXPECT_EQ(Column(chest["members"], "/star"), (Json{30, 0}));
    EXPECT_NE(Claim(bob, id)["code"], 0);
    EXPECT_NE(Claim(NewMember(team), id)["code"], 0);
    for (const TestPlayer& member : {ann, late}) EXPECT_EQ(Claim(member, id)["data"], Pay(200, 2, 2));
}

TEST_F(ActivitiesTest, ATeamTournamentRanksTeamsAndOutlivesThem) {
    server.Reconfigure(R"({"schedule": {"team": ["team_tournament"]}})");
    const int owls = ann.CreateTeam("Owls", {{"badge_id", 40}});
    const TestPlayer deputy = NewMember(owls), quitter = NewPlayer();
    ann.Post("/v1/users/team/job", {{"target_uid", deputy.id}, {"job", 1}});
    bob.CreateTeam("Larks");
    quitter.CreateTeam("Gone");
    for (const auto& [player, stars] : {std::pair(ann, 10), {deputy, 15}, {bob, 30}, {quitter, 99}})
        player.CollectStars(stars);
    quitter.Post("/v1/users/team/leave");
    const Json id = Running(ann, kTeamTournament);

    server.Advance(kLength);
    bob.Post("/v1/users/team/leave");
    Json teams = View(ann, id)["activity_data"];
    EXPECT_EQ(Column(teams, "/name"), (Json{"Larks", "Owls"}));
    EXPECT_EQ(Column(teams, "/reward/gold"), (Json{400, 250}));
    Json& own = teams[1];
    EXPECT_EQ((Json{own["id"], own["rank"], own["star"], own["badge_id"], own["leader_id"], own["coleader_id"]}),
              (Json{owls, 2, 25, 40, ann.id, deputy.id}));
    EXPECT_EQ(Column(own["members"], "/user/id"), (Json{deputy.id, ann.id}));
    EXPECT_EQ(own["members"][1]["reward"], Pay(250));
    EXPECT_EQ(Claim(ann, id)["data"], Pay(250));
    EXPECT_EQ(Claim(bob, id)["data"], Pay(400));
}

}  // namespace
}  // namespace orvandel
