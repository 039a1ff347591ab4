#include "server/features/Leaderboards.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <unordered_map>

#include "server/features/Players.h"

namespace orvandel::server {
namespace {

constexpr size_t kHeadLength = 50;
constexpr size_t kNeighboursEachWay = 5;

/// Writes board rows. The boards share many players and teams, so each is read and described once.
class RowWriter {
public:
    explicit RowWriter(Store& source) : store(source) {}

    JsonText PlayerRow(int64_t rank, Ranking::Entry entry) {
        auto known = players.find(entry.id);
        if (known == players.end()) {
            const Player player = store.FindPlayer(entry.id).value();
            known =
                players.emplace(entry.id, User{DescribeUser(player.id, player.nickname, player.country), player.teamId})
                    .first;
        }
        return Object({
            {"uid", entry.id},
            {"rank", rank},
            {"level", entry.level},
            {"user", known->second.description},
            {"team", TeamDetail(known->second.teamId)},
        });
    }

    JsonText TeamRow(int64_t rank, Ranking::Entry entry) {
        return Object({{"team_id", entry.id}, {"rank", rank}, {"level", entry.level}, {"team", TeamDetail(entry.id)}});
    }

private:
    struct User {
        JsonText description;
        int64_t teamId;
    };

    static JsonText Describe(const std::optional<Team>& team) {
        if (!team) return Object({{"id", -1}});
        return Object({
            {"id", team->id},
            {"name", team->name},
            {"description", team->description},
            {"badge_id", team->badgeId},
            {"level", team->level},
            {"required_level", team->requiredLevel},
            {"status", team->closed ? 1 : 0},
            {"leader_id", team->leaderId},
            {"current_member", team->members},
            {"max_member", kTeamCapacity},
            {"country_code", team->country},
        });
    }

    const JsonText& TeamDetail(int64_t id) {
        const auto known = teams.find(id);
        return (known != teams.end() ? known : teams.emplace(id, Describe(store.FindTeam(id))).first)->second;
    }

    Store& store;
    std::unordered_map<int64_t, User> players;
    std::unordered_map<int64_t, JsonText> teams;
};

JsonText DescribeBoard(Ranking::Board board, std::optional<size_t> ownRank, auto writeRow) {
    const auto stretch = [&](size_t first, size_t end) {
        return Array(std::views::iota(first, std::min(end, board.size())),
                     [&](size_t rank) { return writeRow(rank, board[rank]); });
    };
    const bool belowHead = ownRank && *ownRank >= kHeadLength;
    return Object({
        {"top", stretch(0, kHeadLength)},
        {"nearby",
         belowHead ? stretch(std::max(*ownRank - kNeighboursEachWay, kHeadLength), *ownRank + kNeighboursEachWay + 1)
                   : EmptyArray()},
    });
}

/// `own` is the caller's player or team.
JsonText DescribeBoards(const Ranking& ranking, const std::string& country, const auto& own, auto writeRow) {
    const auto describe = [&](Ranking::Board board) {
        return DescribeBoard(board, Ranking::RankOn(board, own.id, own.level), writeRow);
    };
    return Object({{"world", describe(ranking.World())}, {"country", describe(ranking.Country(country))}});
}

}  // namespace

Answer ViewLeaderboards(Call& call) {
    RowWriter writer(call.store);
    const Player& player = call.player;
    const Team team = call.store.FindTeam(player.teamId).value_or(Team());
    return {.data = Object({
                {"player", DescribeBoards(call.store.PlayerRanking(), player.country, player,
                                          std::bind_front(&RowWriter::PlayerRow, &writer))},
                {"team", DescribeBoards(call.store.TeamRanking(), player.country, team,
                                        std::bind_front(&RowWriter::TeamRow, &writer))},
            })};
}

}  // namespace orvandel::server
