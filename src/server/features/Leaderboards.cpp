/*
 * Builds four boards, players and teams in the world and in one country, each cut to its head and
 * the rows around the caller. ViewLeaderboards works in two steps: inside LookAtRankings it only
 * copies ranks and entries into Excerpts, and afterwards a RowWriter looks up names and teams and
 * writes the JSON. Ranks count from 0 throughout.
 */
#include "server/features/Leaderboards.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "server/features/Players.h"

namespace orvandel::server {
namespace {

constexpr size_t kHeadLength = 50;
constexpr size_t kNeighboursEachWay = 5;

/// The rows of one board that the caller gets.
struct Excerpt {
    struct Row {
        size_t rank;
        Ranking::Entry entry;
    };
    // `nearby` begins at rank 50 or later, so it never repeats a row of `top`. It is empty when
    // the caller stands in the head or has no rank.
    std::vector<Row> top, nearby;
};

struct Excerpts {
    Excerpt world, country;
};

/// Writes board rows. The boards share many players and teams, so each is described once.
class RowWriter {
public:
    explicit RowWriter(Store& source) : store(source) {}

    JsonText PlayerRow(int64_t rank, Ranking::Entry entry) {
        auto known = players.find(entry.id);
        if (known == players.end()) {
            // Every player on a board must be in the store, or `value()` throws.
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
        // Only the id is kept, so that player rows and team rows share the descriptions in
        // `teams`.
        int64_t teamId;
    };

    static JsonText Describe(const std::optional<Team>& team) {
        // A player without a team still gets a team object, with -1 as its id.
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
        // A team that was not found is remembered as well. The returned reference stays valid
        // while the map grows, because an unordered_map does not move its elements.
        return (known != teams.end() ? known : teams.emplace(id, Describe(store.FindTeam(id))).first)->second;
    }

    Store& store;
    std::unordered_map<int64_t, User> players;
    std::unordered_map<int64_t, JsonText> teams;
};

Excerpt CutBoard(Ranking::Board board, int64_t ownId, int64_t ownLevel) {
    // Gives the ranks from `first` up to but not including `end`, and fewer when the board is
    // shorter.
    const auto stretch = [&](size_t first, size_t end) {
        std::vector<Excerpt::Row> rows;
        for (size_t rank = first; rank < std::min(end, board.size()); ++rank) rows.push_back({rank, board[rank]});
        return rows;
    };
    Excerpt excerpt{.top = stretch(0, kHeadLength)};
    // No rank is treated as 0, which lies in the head and so gives no neighbours. Rank 60 gives 55
    // to 65, while rank 52 gives 50 to 57, as the lower end stops at the head. A rank of at least
    // 50 also keeps the unsigned subtraction from wrapping.
    if (const size_t own = Ranking::RankOn(board, ownId, ownLevel).value_or(0); own >= kHeadLength)
        excerpt.nearby = stretch(std::max(own - kNeighboursEachWay, kHeadLength), own + kNeighboursEachWay + 1);
    return excerpt;
}

/// `own` is the caller's player or team.
Excerpts CutBoards(const Ranking& ranking, const std::string& country, const auto& own) {
    return {CutBoard(ranking.World(), own.id, own.level), CutBoard(ranking.Country(country), own.id, own.level)};
}

JsonText DescribeBoards(const Excerpts& boards, auto writeRow) {
    const auto row = [&](const Excerpt::Row& place) { return writeRow(place.rank, place.entry); };
    const auto describe = [&](const Excerpt& board) {
        return Object({{"top", Array(board.top, row)}, {"nearby", Array(board.nearby, row)}});
    };
    return Object({{"world", describe(boards.world)}, {"country", describe(boards.country)}});
}

}  // namespace

Answer ViewLeaderboards(Call& call) {
    const auto cut = [&](const Ranking& players, const Ranking& teams) {
        const Player player = call.store.FindPlayer(call.player.id).value();
        const Team team = call.store.FindTeam(player.teamId).value_or(Team());
        // The team board is that of the player's country, not of the team's. A caller without a
        // team is looked up as an empty Team.
        return std::pair(CutBoards(players, player.country, player), CutBoards(teams, player.country, team));
    };
    const auto [players, teams] = call.store.LookAtRankings(cut);

    // One writer serves both halves and is bound by pointer; binding the object itself would copy
    // its caches, and teams would be described twice.
    RowWriter writer(call.store);
    return {.data = Object({
                {"player", DescribeBoards(players, std::bind_front(&RowWriter::PlayerRow, &writer))},
                {"team", DescribeBoards(teams, std::bind_front(&RowWriter::TeamRow, &writer))},
            })};
}

}  // namespace orvandel::server
