/*
 * Answers requests to see, find, create and edit teams. Each view goes through one description of
 * a team, which a single-team view fills with members and a list leaves without them. Creating and
 * editing read the same set of terms; creating then passes the caller on to the membership code as
 * the first member.
 */
#include "server/features/Teams.h"

#include "server/features/Membership.h"

namespace orvandel::server {
namespace {

constexpr int64_t kOfferedTeams = 20;
constexpr int64_t kMostSearchResults = 50;
constexpr int64_t kHighestBadge = 999;
constexpr size_t kLongestTeamName = 12;

// The call is needed for its week, since the help shown is that of the current week.
JsonText DescribeTeam(const Call& call, const Team& team, JsonText members) {
    return Object({
        {"id", team.id},
        {"name", team.name},
        {"description", team.description},
        {"level", team.level},
        {"badge_id", team.badgeId},
        {"current_member", team.members},
        {"max_member", kTeamCapacity},
        {"help", team.helps.In(call.Week())},
        {"required_level", team.requiredLevel},
        {"status", team.closed},
        {"country_code", team.country},
        {"members", std::move(members)},
    });
}

Answer TeamWithMembers(Call& call, const Team& team) {
    // The ids alone are in the index; the rows come from the store, which spares the database a page for each.
    std::vector<Player> members;
    for (const int64_t id : call.db.Numbers("SELECT id FROM players WHERE team_id = ? ORDER BY id", team.id))
        if (auto member = call.store.FindPlayer(id)) members.push_back(std::move(*member));

    const auto describe = [&](const Player& member) {
        return Object({
            {"id", member.id},
            {"nickname", member.nickname},
            {"help", member.helps.In(call.Week())},
            {"level", member.level},
            {"job", static_cast<int>(team.JobOf(member.id))},
        });
    };
    return {.data = DescribeTeam(call, team, Array(members, describe))};
}

// Teams keep the order of the ids, so any ranking is the query's. An id without a team makes
// value() throw, so the ids must come from a query just made.
Answer TeamList(Call& call, const std::vector<int64_t>& ids) {
    return {.data = Array(
                ids, [&](int64_t id) { return DescribeTeam(call, call.store.FindTeam(id).value(), EmptyArray()); })};
}

// Each term has the team's present value to fall back on. Name and badge are not among them, so
// UpdateTeam leaves both as they were.
void ReadTerms(Team& team, const Request& request) {
    team.description = request.Words("description", 0, 60, team.description);
    team.requiredLevel = request.Number("required_level", kHighestLevel, team.requiredLevel);
    team.closed = request.Flag("status", team.closed);
}

/// Scattered by the caller and the moment alone, so that a run on a virtual clock repeats.
int64_t RandomUpTo(const Call& call, int64_t most) {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    // The product wraps around as unsigned arithmetic, and the shift keeps its better mixed upper
    // half. Adding 1 makes `most` itself possible and keeps the divisor above 0 when there are no
    // teams.
    return ((call.player.id * kGoldenRatio + call.milliseconds) * kGoldenRatio >> 32) % (most + 1);
}

}  // namespace

Answer ViewOwnTeam(Call& call) {
    const auto team = call.store.FindTeam(call.player.teamId);
    return team ? TeamWithMembers(call, *team) : Answer{Code::NoTeam, "not in a team"};
}

Answer ViewTeam(Call& call) {
    const auto team = call.store.FindTeam(call.request.Id("team_id"));
    if (!team) throw Refusal(Code::NotFound, "no such team");
    return TeamWithMembers(call, *team);
}

Answer OfferTeams(Call& call) {
    const int64_t start = RandomUpTo(call, call.db.Number("SELECT max(id) FROM teams").value_or(0));
    // With start 7 and ids up to 10, this takes 8 to 10 and then goes round to 1 to 7, passing
    // over full teams, until 20 are found. So a high start still fills the list.
    return TeamList(call, call.db.Numbers("SELECT id FROM teams WHERE id > ?1 AND members < ?2 UNION ALL "
                                          "SELECT id FROM teams WHERE id <= ?1 AND members < ?2 LIMIT ?3",
                                          start, kTeamCapacity, kOfferedTeams));
}

Answer SearchTeams(Call& call) {
    const std::string key = call.request.Text("name");
    if (key.empty()) throw Refusal(Code::BadRequest, "name must not be empty");
    // No name holds any other character, and this leaves LIKE none of its wildcards.
    if (key.size() > kLongestTeamName || !Request::IsWords(key)) return {.data = EmptyArray()};
    // Each match holds the key, so the shortest name has the least besides it and counts as the
    // closest.
    return TeamList(call, call.db.Numbers("SELECT id FROM teams WHERE id IN (SELECT id FROM teams WHERE name LIKE ?)"
                                          " ORDER BY length(name), level DESC, id LIMIT ?",
                                          '%' + key + '%', kMostSearchResults));
}

Answer CreateTeam(Call& call) {
    // Checked before anything is stored, as Admit itself asks nothing. For the same reason a
    // required level above the founder's own does not shut the founder out.
    RequireNoTeam(call.player);
    const std::string name = call.request.Words("name", 3, kLongestTeamName);
    Team team = call.store.AddTeam(name, call.player.country, call.request.Number("badge_id", kHighestBadge, 0));
    ReadTerms(team, call.request);
    team.leaderId = call.player.id;
    call.store.Save(team);
    Admit(call, call.player, team);
    return {};
}

Answer UpdateTeam(Call& call) {
    Team team = call.OwnTeam();
    if (team.JobOf(call.player.id) == Job::Normal)
        throw Refusal(Code::Forbidden, "only the leader and the co-leader edit a team");
    ReadTerms(team, call.request);
    call.store.Save(team);
    return {};
}

}  // namespace orvandel::server
