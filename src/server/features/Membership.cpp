/*
 * Moves players into and out of teams and hands out the roles within them. Joining an open team
 * and approving an application both end in Admit, while leaving and kicking both end in Dismiss,
 * which also finds a new leader or removes an empty team. These two keep the player, the team
 * activity and the chat in step, but check nothing themselves, so their callers must do so first.
 */
#include "server/features/Membership.h"

#include "server/features/Chat.h"
#include "server/features/Scoring.h"

namespace orvandel::server {
namespace {

// Checked when joining and again on approval, since the applicant may have found another team, or
// this one may have filled up, in the meantime.
void RequireAdmissible(const Player& player, const Team& team) {
    RequireNoTeam(player);
    if (player.level < team.requiredLevel) throw Refusal(Code::Message, "Your level is not enough for this team!");
    if (team.members >= kTeamCapacity) throw Refusal(Code::Message, "This team is full!");
}

/// Removes the application that the request names, and returns who made it.
Player TakeApplication(Call& call, const Team& team) {
    // Matching team and type keeps the id from naming another team's application or some other
    // message.
    const int64_t id = call.request.Id("message_id");
    const auto applicant = call.db.Number("SELECT player_id FROM messages WHERE id = ? AND team_id = ? AND type = ?",
                                          id, team.id, MessageType::Application);
    if (!applicant) throw Refusal(Code::NotFound, "no such application");
    call.db.Run("DELETE FROM messages WHERE id = ?", id);
    return call.store.FindPlayer(*applicant).value();
}

Player TargetMember(Call& call, const Team& team) {
    auto member = call.store.FindPlayer(call.request.Id("target_uid"));
    if (!member || member->teamId != team.id) throw Refusal(Code::NotFound, "no such member");
    return std::move(*member);
}

void Assign(Team& team, int64_t playerId, Job job) {
    // The old role is cleared first, so nobody is leader and co-leader at once: making co-leader 7
    // the leader leaves the co-leader's place empty. A former leader or co-leader who is replaced
    // becomes a normal member. Saving is left to the caller.
    if (team.coLeaderId == playerId) team.coLeaderId = 0;
    if (job == Job::CoLeader) team.coLeaderId = playerId;
    if (job == Job::Leader) team.leaderId = playerId;
}

void Dismiss(Call& call, Player player, Team team) {
    player.teamId = 0;
    player.helps = {};
    // Saved before the query below, so that the one who leaves is not found as the strongest
    // member.
    call.store.Save(player);
    LeaveTeamActivity(call, player, team);

    const auto strongest =
        call.db.Number("SELECT id FROM players WHERE team_id = ? ORDER BY level DESC, id LIMIT 1", team.id);
    // The last member has left, so there is nobody to lead the team or to read a notice.
    if (!strongest) return call.store.RemoveTeam(team.id);

    Assign(team, player.id, Job::Normal);
    // The co-leader inherits; without one it is the member of the highest level, and of the lowest
    // id among equals.
    if (team.leaderId == player.id) Assign(team, team.coLeaderId ? team.coLeaderId : *strongest, Job::Leader);
    call.store.Save(team);
    WithdrawMessages(call, player, MessageType::Ask);
    PostNotice(call, team, player, Notice::Left);
}

}  // namespace

void RequireNoTeam(const Player& player) {
    if (player.teamId) throw Refusal(Code::Message, "You must leave your team before joining a new one!");
}

void Admit(Call& call, Player player, const Team& team) {
    player.teamId = team.id;
    call.store.Save(player);
    JoinTeamActivity(call, team);
    // Applications to other teams go too, so none of them can be approved later.
    WithdrawMessages(call, player, MessageType::Application);
    PostNotice(call, team, player, Notice::Joined);
}

Answer JoinTeam(Call& call) {
    const auto team = call.store.FindTeam(call.request.Id("team_id"));
    if (!team) throw Refusal(Code::Message, "This team no longer exists!");
    RequireAdmissible(call.player, *team);

    // A rejection is told once: reading it deletes it, and the next attempt is judged anew.
    if (call.db.Run("DELETE FROM rejections WHERE team_id = ? AND player_id = ?", team->id, call.player.id))
        return {Code::Rejected, "the application was rejected"};
    if (team->closed) {
        PostApplication(call, *team);
        return {Code::Waiting, "the application waits for approval"};
    }
    Admit(call, call.player, *team);
    return {};
}

Answer ApproveApplication(Call& call) {
    const Team team = call.OwnTeam();
    const Player applicant = TakeApplication(call, team);
    RequireAdmissible(applicant, team);
    Admit(call, applicant, team);
    return {};
}

Answer RejectApplication(Call& call) {
    const Team team = call.OwnTeam();
    call.db.Run("INSERT OR IGNORE INTO rejections VALUES (?, ?)", team.id, TakeApplication(call, team).id);
    return {};
}

Answer LeaveTeam(Call& call) {
    Dismiss(call, call.player, call.OwnTeam());
    return {};
}

Answer KickMember(Call& call) {
    const Team team = call.OwnTeam();
    const Player member = TargetMember(call, team);
    // Equal roles are refused as well, which also stops callers from kicking themselves.
    if (team.JobOf(call.player.id) <= team.JobOf(member.id))
        throw Refusal(Code::Forbidden, "only a higher role may kick");
    Dismiss(call, member, team);
    return {};
}

Answer ChangeJob(Call& call) {
    Team team = call.OwnTeam();
    const Player member = TargetMember(call, team);
    // Leaders cannot change their own role, so a team is never left without one; they step down by
    // making another member the leader.
    if (team.leaderId != call.player.id || member.id == call.player.id)
        throw Refusal(Code::Forbidden, "only the leader gives roles, and only to others");
    Assign(team, member.id, static_cast<Job>(call.request.Number("job", static_cast<int>(Job::Leader))));
    call.store.Save(team);
    return {};
}

}  // namespace orvandel::server
