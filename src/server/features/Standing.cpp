/*
 * Builds the ranked view of an activity as the caller sees it, together with the prize the caller
 * would get. The caller's participation picks the group or entrant to read, and the activity's
 * type picks the way to show it. Queries deliver rows already in order, so a rank is a row's place
 * among those kept; current names of players and roles in teams are then added from the store.
 * Nothing is written here.
 */
#include "server/features/Standing.h"

#include "server/features/Players.h"

namespace orvandel::server {
namespace {

/// A row of a player: an entrant of a star tournament, or a member of an entered team.
struct Person {
    int64_t rank = 0, id = 0, star = 0;
    std::string nickname, country;
};

// The entrant's id tells the caller's own team from the rest, while the team's id is what the
// answer shows. Name and badge are those written on entering; leader and co-leader are current.
struct TeamEntrant {
    int64_t rank = 0, entrantId = 0, teamId = 0, star = 0;
    std::string name;
    int64_t badgeId = 0, leaderId = 0, coLeaderId = 0;
};

class Prizes {
public:
    Prizes(Call& call, const Activity& activity) {
        // A prize is found by its place in the vector, so the order matters, and so does that
        // Begin numbers ranks from 1 without a gap.
        Rows rows =
            call.db.Query("SELECT gold, tips, freezes FROM prizes WHERE activity_id = ? ORDER BY rank", activity.id);
        for (Reward prize; rows.Next(prize.gold, prize.tips, prize.freezes);) byRank.push_back(prize);
    }

    // With three prizes, rank 3 gets byRank[2] and rank 4 an empty reward. Ranks must start at 1,
    // as 0 would index before the first.
    Reward For(int64_t rank) const { return rank <= std::ssize(byRank) ? byRank[rank - 1] : Reward(); }

private:
    std::vector<Reward> byRank;
};

/// `rows` give a player's id and stars; the names come from the players as the store has them, which spares the
/// database a page for each.
std::vector<Person> RankPeople(Call& call, Rows rows) {
    std::vector<Person> people;
    for (Person row{.rank = 1}; rows.Next(row.id, row.star);) {
        const auto player = call.store.FindPlayer(row.id);
        // The rank moves on only after a row is kept, so a player whom the store lacks leaves no
        // gap: the next one takes that rank.
        if (!player) continue;
        row.nickname = player->nickname;
        row.country = player->country;
        people.push_back(row);
        ++row.rank;
    }
    return people;
}

/// `rows` give an entrant's id, team, stars, name and badge; the roles come from the team, if it still exists.
std::vector<TeamEntrant> RankTeams(Call& call, Rows rows) {
    std::vector<TeamEntrant> teams;
    for (TeamEntrant row{.rank = 1}; rows.Next(row.entrantId, row.teamId, row.star, row.name, row.badgeId);
         ++row.rank) {
        const auto team = call.store.FindTeam(row.teamId);
        // A team that no longer exists keeps its place and its stars, with 0 for both roles.
        row.leaderId = team ? team->leaderId : 0;
        row.coLeaderId = team ? team->coLeaderId : 0;
        teams.push_back(row);
    }
    return teams;
}

// These stars are each member's own. They can add up to less than the team's, since leaving
// deletes the member's row but not what it added to the team.
std::vector<Person> MembersOf(Call& call, int64_t entrantId) {
    return RankPeople(
        call,
        call.db.Query("SELECT player_id, star FROM participants WHERE entrant_id = ? ORDER BY star DESC, player_id",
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
    // Of two entrants with 40 stars, the one who reached 40 first ranks higher. The id settles
    // what is still equal, so the order does not vary between readings.
    const auto people =
        RankPeople(call, call.db.Query("SELECT owner_id, star FROM entrants WHERE activity_id = ? AND group_number = ?"
                                       " ORDER BY star DESC, scored_at, id",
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
    const auto teams = RankTeams(call, call.db.Query("SELECT id, owner_id, star, name, badge_id FROM entrants"
                                                     " WHERE activity_id = ? AND group_number = ?"
                                                     " ORDER BY star DESC, scored_at, id",
                                                     activity.id, own.group));

    Reward ownPrize;
    JsonText rows = Array(teams, [&](const TeamEntrant& team) {
        const Reward prize = prizes.For(team.rank);
        const bool isOwn = team.entrantId == own.entrantId;
        if (isOwn) ownPrize = prize;
        const auto members = isOwn ? MembersOf(call, team.entrantId) : std::vector<Person>();
        // DescribeTeam puts the prize on members alone, and the other teams list none, so the
        // team's row gets it as well.
        return With(DescribeTeam(team, members, prize), {"reward", prize.ToJson()});
    });
    return {std::move(rows), ownPrize};
}

Standing TeamChest(Call& call, const Activity& activity, const Participation& own) {
    const TeamEntrant team =
        RankTeams(call,
                  call.db.Query("SELECT id, owner_id, star, name, badge_id FROM entrants WHERE id = ?", own.entrantId))
            .at(0);
    // The chest is all or nothing: with a target of 500, 499 stars give an empty reward and 500
    // the prize of rank 1.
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
    // The 0 fills the column that RankPeople reads as stars, so members are ranked by id alone.
    const auto members =
        RankPeople(call, call.db.Query("SELECT id, 0 FROM players WHERE team_id = ? ORDER BY id", team.id));
    return {With(DescribeTeam(entrant, members, {}), {"max_star", activity.target})};
}

}  // namespace

std::optional<Participation> FindParticipation(Call& call, const Activity& activity) {
    Participation own;
    // The join fetches the group, which belongs to the entrant. The column activity_id needs its
    // prefix because both tables have it.
    Rows rows = call.db.Query(
        "SELECT entrant_id, group_number, settled FROM participants p JOIN entrants e ON e.id = entrant_id"
        " WHERE player_id = ? AND p.activity_id = ?",
        call.player.id, activity.id);
    if (!rows.Next(own.entrantId, own.group, own.settled)) return std::nullopt;
    return own;
}

Standing ReadStanding(Call& call, const Activity& activity, const std::optional<Participation>& own) {
    // The chest comes first because it has something to show even without participation, while a
    // tournament needs a group to read.
    if (activity.type == ActivityType::TeamChest)
        return own ? TeamChest(call, activity, *own) : EmptyChest(call, activity);
    if (!own) return {EmptyArray()};
    return activity.type == ActivityType::StarTournament ? StarTournament(call, activity, *own)
                                                         : TeamTournament(call, activity, *own);
}

}  // namespace orvandel::server
