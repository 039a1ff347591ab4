/*
 * Requests the four boards at once and converts the JSON answer into the models that the page and
 * rows use. The structs mirror the nesting of the answer: player or team, then world or country,
 * then top or nearby. Their Describe methods name the fields for the reader, and the conversion
 * runs down the same levels to the single row. The callback gets a model even on failure, made
 * from defaults when there is no data.
 */
#include "social/leaderboard/RankRequest.h"

#include "core/data/GameUserData.h"
#include "protocol/Paths.h"
#include "protocol/Records.h"
#include "social/standings/Reply.h"

namespace orvandel {
namespace {

namespace path = protocol::path;

/// A row is the player's own by its "uid"; this id is read and not used.
using RankPlayerDetailResponse = protocol::PlayerRecord<-1>;

/// The server says more about a team, which no row shows.
struct RankTeamDetailResponse {
    // ToPlayerModel reads a negative id as having no team, so this default must stay below 0.
    int id = -1;
    std::string name;
    int badge_id = 0;

    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("name", self.name);
        visit("badge_id", self.badge_id);
    }
};

struct RankPlayerResponse {
    int uid = -1;
    int rank = 0;
    int level = 0;
    RankPlayerDetailResponse user;
    RankTeamDetailResponse team;

    static void Describe(auto& self, auto& visit) {
        visit("uid", self.uid);
        visit("rank", self.rank);
        visit("level", self.level);
        visit("user", self.user);
        visit("team", self.team);
    }

    // The rank passes through unchanged, because the rows count from 0 as well: a rank of 2 earns
    // the third medal.
    LeaderboardPlayer ToPlayerModel() const {
        return {.country = user.country_code,
                .memberName = user.nickname,
                .memberTeam = team.name,
                .memberLevel = level,
                .teamId = team.id,
                .isMyself = uid == GameUserData::Instance().GetUserUid(),
                .isHaveTeam = team.id >= 0,
                .rankCount = rank};
    }
};

struct RankTeamResponse {
    int team_id = -1;
    int rank = 0;
    int level = 0;
    RankTeamDetailResponse team;

    static void Describe(auto& self, auto& visit) {
        visit("team_id", self.team_id);
        visit("rank", self.rank);
        visit("level", self.level);
        visit("team", self.team);
    }

    // The id is the row's own team_id, while name and badge come from the nested record. If that
    // record holds only defaults, the row keeps its id with an empty name and badge 0.
    LeaderboardTeam ToTeamModel() const {
        return {
            .flagId = team.badge_id, .teamId = team_id, .teamName = team.name, .teamLevel = level, .rankCount = rank};
    }
};

template <class Row>
struct TopNearbyResponse {
    std::vector<Row> top, nearby;

    static void Describe(auto& self, auto& visit) {
        visit("top", self.top);
        visit("nearby", self.nearby);
    }

    // Model follows from the method passed in, but List must be named by the caller. It has to be
    // an aggregate of two vectors, the top rows first. Order is kept, and an empty list stays
    // empty.
    template <class List, class Model>
    List ToList(Model (Row::*convert)() const) const {
        const auto convertAll = [&](const std::vector<Row>& rows) {
            std::vector<Model> models;
            for (const Row& row : rows) models.push_back((row.*convert)());
            return models;
        };
        return {convertAll(top), convertAll(nearby)};
    }
};

template <class Board>
struct AreaResponse {
    Board world, country;

    static void Describe(auto& self, auto& visit) {
        visit("world", self.world);
        visit("country", self.country);
    }
};

// Inherits Describe and so reads the same fields; it adds a conversion with the types filled in.
struct RankPlayerTopNearbyResponse : TopNearbyResponse<RankPlayerResponse> {
    auto ToPlayerList() const { return ToList<LeaderboardPlayerList>(&RankPlayerResponse::ToPlayerModel); }
};

struct RankTeamTopNearbyResponse : TopNearbyResponse<RankTeamResponse> {
    auto ToTeamList() const { return ToList<LeaderboardTeamList>(&RankTeamResponse::ToTeamModel); }
};

using RankPlayerAreaResponse = AreaResponse<RankPlayerTopNearbyResponse>;
using RankTeamAreaResponse = AreaResponse<RankTeamTopNearbyResponse>;

struct RankClassResponse {
    RankPlayerAreaResponse player;
    RankTeamAreaResponse team;

    static void Describe(auto& self, auto& visit) {
        visit("player", self.player);
        visit("team", self.team);
    }

    LeaderboardModel ToLeaderBoardModel() const {
        // Filled by position, in the member order of LeaderboardModel. World and country lists
        // share a type, so a swap would compile and show the wrong board.
        return {player.world.ToPlayerList(), player.country.ToPlayerList(), team.world.ToTeamList(),
                team.country.ToTeamList()};
    }
};

using RankResponse = Reply<RankClassResponse>;

}  // namespace

void RankRequest::RequestAllLeaderboardList(LeaderboardCallback callback) const {
    // An answer that cannot be parsed gives false and four empty boards. One with data and a code
    // other than 0 also gives false, but with its data converted.
    requestManager.Get(path::kLeaderboards, {},
                       RankResponse::Into(std::move(callback), &RankClassResponse::ToLeaderBoardModel));
}

}  // namespace orvandel
