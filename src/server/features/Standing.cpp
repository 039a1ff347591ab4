#include "server/features/Standing.h"

#include "server/features/Players.h"

namespace orvandel::server {
namespace {

/// A row of a player: an entrant of a star tournament, or a member of an entered team.
struct Person {
    int64_t rank = 0, id = 0, star = 0;
    std::string nickname, country;
};

struct TeamEntrant {
    int64_t rank = 0, entrantId = 0, teamId = 0, star = 0;
    std::string name;
    int64_t badgeId = 0, leaderId = 0, coLeaderId = 0;
};

class Prizes {
public:
    Prizes(Call& call, const Activity& activity) {
        Rows rows =
            call.db.Query("SELECT gold, tips, freezes FROM prizes WHERE activity_id = ? ORDER BY rank", activity.id);
        for (Reward prize; rows.Next(prize.gold, prize.tips, prize.freezes);) byRank.push_back(prize);
    }

    Reward For(int64_t rank) const { return rank <= std::ssize(byRank) ? byRank[rank - 1] : Reward(); }

private:
    std::vector<Reward> byRank;
};

std::vector<Person> RankPeople(Rows rows) {
    std::vector<Person> people;
    for (Person row{.rank = 1}; rows.Next(row.id, row.star, row.nickname, row.country); ++row.rank)
        people.push_back(row);
    return people;
}

std::vector<TeamEntrant> RankTeams(Rows rows) {
    std::vector<TeamEntrant> teams;
    for (TeamEntrant row{.rank = 1};
         rows.Next(row.entrantId, row.teamId, row.star, row.name, row.badgeId, row.leaderId, row.coLeaderId);
         ++row.rank)
        teams.push_back(row);
    return teams;
}

std::vector<Person> MembersOf(Call& call, int64_t entrantId) {
    return RankPeople(
        call.db.Query("SELECT id, m.star, nickname, country FROM participants m JOIN players ON id = player_id"
                      " WHERE entrant_id = ? ORDER BY m.star DESC, id",
                      entrantId));
}

JsonText DescribePerson(const Person& person, const Reward& reward) {
    return Object({
        {"rank", person.rank},
        {"star", person.star},
        {"user", DescribeUser(person.id, person.nickname, person.country)},
        {"reward", reward.ToJson()},
    });
}

/// Every member gets the team's prize.
JsonText DescribeTeam(const TeamEntrant& team, const std::vector<Person>& members, const Reward& prize) {
    return Object({
        {"id", team.teamId},
        {"rank", team.rank},
        {"name", team.name},
        {"badge_id", team.badgeId},
        {"leader_id", team.leaderId},
        {"coleader_id", team.coLeaderId},
        {"star", team.star},
        {"members", Array(members, [&](const Person& member) { return DescribePerson(member, prize); })},
    });
}

Standing StarTournament(Call& call, const Activity& activity, const Participation& own) {
    const Prizes prizes(call, activity);
    const auto people = RankPeople(
        call.db.Query("SELECT owner_id, e.star, nickname, country FROM entrants e JOIN players p ON p.id = owner_id"
                      " WHERE activity_id = ? AND group_number = ? ORDER BY e.star DESC, scored_at, e.id",
                      activity.id, own.group));

    Reward ownPrize;
    JsonText rows = Array(people, [&](const Person& person) {
        if (person.id == call.player.id) ownPrize = prizes.For(person.rank);
        return DescribePerson(person, prizes.For(person.rank));
    });
    return {std::move(rows), ownPrize};
}

/// The game shows only the caller's own team member by member, so the others come without theirs.
Standing TeamTournament(Call& call, const Activity& activity, const Participation& own) {
    const Prizes prizes(call, activity);
    const auto teams = RankTeams(
        call.db.Query("SELECT e.id, owner_id, star, e.name, e.badge_id, leader_id, coleader_id FROM entrants e"
                      " LEFT JOIN teams t ON t.id = owner_id WHERE activity_id = ? AND group_number = ?"
                      " ORDER BY star DESC, scored_at, e.id",
                      activity.id, own.group));

    Reward ownPrize;
    JsonText rows = Array(teams, [&](const TeamEntrant& team) {
        const Reward prize = prizes.For(team.rank);
        const bool isOwn = team.entrantId == own.entrantId;
        if (isOwn) ownPrize = prize;
        const auto members = isOwn ? MembersOf(call, team.entrantId) : std::vector<Person>();
        return With(DescribeTeam(team, members, prize), {"reward", prize.ToJson()});
    });
    return {std::move(rows), ownPrize};
}

Standing TeamChest(Call& call, const Activity& activity, const Participation& own) {
    const TeamEntrant team =
        RankTeams(
            call.db.Query("SELECT e.id, owner_id, star, e.name, e.badge_id, leader_id, coleader_id FROM entrants e"
                          " LEFT JOIN teams t ON t.id = owner_id WHERE e.id = ?",
                          own.entrantId))
            .at(0);
    const Reward prize = team.star >= activity.target ? Prizes(call, activity).For(1) : Reward();
    return {With(DescribeTeam(team, MembersOf(call, own.entrantId), prize), {"max_star", activity.target}), prize};
}

Standing EmptyChest(Call& call, const Activity& activity) {
    const Team team = call.OwnTeam();
    const TeamEntrant entrant{.rank = 1,
                              .teamId = team.id,
                              .name = team.name,
                              .badgeId = team.badgeId,
                              .leaderId = team.leaderId,
                              .coLeaderId = team.coLeaderId};
    const auto members = RankPeople(
        call.db.Query("SELECT id, 0, nickname, country FROM players WHERE team_id = ? ORDER BY id", team.id));
    return {With(DescribeTeam(entrant, members, {}), {"max_star", activity.target})};
}

}  // namespace

std::optional<Participation> FindParticipation(Call& call, const Activity& activity) {
    Participation own;
    Rows rows = call.db.Query(
        "SELECT entrant_id, group_number, settled FROM participants p JOIN entrants e ON e.id = entrant_id"
        " WHERE player_id = ? AND p.activity_id = ?",
        call.player.id, activity.id);
    if (!rows.Next(own.entrantId, own.group, own.settled)) return std::nullopt;
    return own;
}

Standing ReadStanding(Call& call, const Activity& activity, const std::optional<Participation>& own) {
    if (activity.type == ActivityType::TeamChest)
        return own ? TeamChest(call, activity, *own) : EmptyChest(call, activity);
    if (!own) return {EmptyArray()};
    return activity.type == ActivityType::StarTournament ? StarTournament(call, activity, *own)
                                                         : TeamTournament(call, activity, *own);
}

}  // namespace orvandel::server
