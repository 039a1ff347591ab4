/*
 * Keeps timed activities following each other in a slot and counts star gains toward them. A
 * report of stars finds the running activity, beginning the next one if the last has ended, and
 * tries to score. Only when the caller has no row in it does it try to enter the player or team
 * and score again. An entrant is what gets ranked, a player or a team, while a participant is one
 * player's share in an entrant.
 */
#include "server/features/Scoring.h"

namespace orvandel::server {
namespace {

constexpr int64_t kGroupSize = 50;

// With a previous end of 1000 and 600 seconds to last, a call at 1500 starts it at 1000. A call at
// 1600 starts it at 1600, since the earlier start would already be over.
int64_t Begin(Call& call, Slot slot, int64_t turn, const ActivityPlan& plan, int64_t previousEnd) {
    // Activities follow each other without a gap, unless nobody called for longer than one lasts.
    const int64_t start = previousEnd + plan.seconds > call.Seconds() ? previousEnd : call.Seconds();
    const int64_t id = call.db.Insert(
        "INSERT INTO activities (slot, turn, type, start_time, end_time, target) VALUES (?, ?, ?, ?, ?, ?)", slot, turn,
        plan.type, start, start + plan.seconds, plan.target);
    for (int64_t rank = 0; const Reward& prize : plan.rewards)
        call.db.Run("INSERT INTO prizes VALUES (?, ?, ?, ?, ?)", id, ++rank, prize.gold, prize.tips, prize.freezes);
    return id;
}

std::optional<int64_t> FindEntrant(Call& call, const Activity& activity, int64_t ownerId) {
    return call.db.Number("SELECT id FROM entrants WHERE activity_id = ? AND owner_id = ?", activity.id, ownerId);
}

/// Groups fill in the order of entering.
int64_t AddEntrant(Call& call, const Activity& activity, int64_t ownerId, const std::string& name, int64_t badgeId) {
    // The first entrant gets group 0, as max over no rows is null. Once that group holds 50, the
    // next entrant opens group 1.
    int64_t group =
        call.db.Number("SELECT max(group_number) FROM entrants WHERE activity_id = ?", activity.id).value_or(0);
    if (call.db.Number("SELECT count(*) FROM entrants WHERE activity_id = ? AND group_number = ?", activity.id,
                       group) >= kGroupSize)
        ++group;
    return call.db.Insert(
        "INSERT INTO entrants (activity_id, owner_id, group_number, name, badge_id) VALUES (?, ?, ?, ?, ?)",
        activity.id, ownerId, group, name, badgeId);
}

void EnrolMembers(Call& call, const Activity& activity, int64_t entrantId, int64_t teamId) {
    // The peak starts at each member's stored total, so only stars won from here on count. OR
    // IGNORE leaves the rows of members already enrolled as they are.
    call.db.Run(
        "INSERT OR IGNORE INTO participants (player_id, activity_id, entrant_id, peak)"
        " SELECT id, ?, ?, star FROM players WHERE team_id = ?",
        activity.id, entrantId, teamId);
}

void EnterPlayer(Call& call, const Activity& activity) {
    if (FindEntrant(call, activity, call.player.id)) return;
    call.db.Run("INSERT INTO participants (player_id, activity_id, entrant_id, peak) VALUES (?, ?, ?, ?)",
                call.player.id, activity.id, AddEntrant(call, activity, call.player.id, "", 0), call.player.star);
}

void EnterTeam(Call& call, const Activity& activity) {
    if (FindEntrant(call, activity, call.player.teamId)) return;
    const Team team = call.OwnTeam();
    EnrolMembers(call, activity, AddEntrant(call, activity, team.id, team.name, team.badgeId), team.id);
}

/// Only what exceeds the peak counts, so that reports that arrive twice or out of order count no star twice. False
/// when the caller does not take part.
bool Score(Call& call, const Activity& activity, int64_t starTotal) {
    int64_t entrantId = 0, peak = 0;
    if (!call.db
             .Query("SELECT entrant_id, peak FROM participants WHERE player_id = ? AND activity_id = ?", call.player.id,
                    activity.id)
             .Next(entrantId, peak))
        return false;
    // With a peak of 100, a total of 130 counts 30. The same 130 again, or a late 120, counts
    // nothing but still gives true, as the caller does take part.
    if (starTotal <= peak) return true;
    const int64_t gain = starTotal - peak;
    call.db.Run("UPDATE participants SET star = star + ?, peak = ? WHERE player_id = ? AND activity_id = ?", gain,
                starTotal, call.player.id, activity.id);
    // The time moves only on a gain, so it tells when the entrant reached its present stars, which
    // decides ties in the standing.
    call.db.Run("UPDATE entrants SET star = min(star + ?, ?), scored_at = ? WHERE id = ?", gain, kLargestNumber,
                call.milliseconds, entrantId);
    return true;
}

}  // namespace

std::optional<Activity> FindActivity(Call& call, int64_t id) {
    Activity activity{.id = id};
    Rows rows = call.db.Query("SELECT type, start_time, end_time, target FROM activities WHERE id = ?", id);
    if (!rows.Next(activity.type, activity.startTime, activity.endTime, activity.target)) return std::nullopt;
    return activity;
}

std::optional<Activity> RunningActivity(Call& call, Slot slot) {
    std::optional<NewestActivities::Newest> unknown;
    // A reference, so that what is assigned below lands in the cache. Without a cache it refers to
    // the local, and the database is read on each call.
    auto& newest = call.newestActivities ? call.newestActivities->Of(slot) : unknown;
    if (!newest) {
        NewestActivities::Newest last;
        Activity& activity = last.activity;
        call.db
            .Query(
                "SELECT id, turn, type, start_time, end_time, target FROM activities WHERE slot = ? ORDER BY id DESC"
                " LIMIT 1",
                slot)
            .Next(activity.id, last.turn, activity.type, activity.startTime, activity.endTime, activity.target);
        newest = last;
    }
    if (newest->activity.endTime > call.Seconds()) return newest->activity;
    const auto& rotation = call.config.RotationOf(slot);
    if (rotation.empty()) return std::nullopt;
    // A slot without any activity has turn -1 and so begins at 0; in a rotation of three, turn 2
    // is followed by 0.
    const int64_t turn = (newest->turn + 1) % std::ssize(rotation);
    const int64_t id = Begin(call, slot, turn, rotation[turn], newest->activity.endTime);
    newest = {FindActivity(call, id).value(), turn};
    return newest->activity;
}

void ScoreStars(Call& call, int64_t starTotal) {
    if (starTotal <= call.player.star) return;
    // Most reports come from those who have entered already.
    if (const auto activity = RunningActivity(call, Slot::Player); activity && !Score(call, *activity, starTotal)) {
        EnterPlayer(call, *activity);
        Score(call, *activity, starTotal);
    }
    if (const auto activity = call.player.teamId ? RunningActivity(call, Slot::Team) : std::nullopt;
        activity && !Score(call, *activity, starTotal)) {
        EnterTeam(call, *activity);
        Score(call, *activity, starTotal);
    }
}

// The newcomer's row in players must already bear the team's id, because EnrolMembers picks
// members by it. A team that has not entered is left alone, as its first stars enrol everyone.
void JoinTeamActivity(Call& call, const Team& team) {
    const auto activity = RunningActivity(call, Slot::Team);
    if (const auto entrant = activity ? FindEntrant(call, *activity, team.id) : std::nullopt)
        EnrolMembers(call, *activity, *entrant, team.id);
}

void LeaveTeamActivity(Call& call, const Player& player, const Team& team) {
    const auto activity = RunningActivity(call, Slot::Team);
    if (!activity) return;
    call.db.Run("DELETE FROM participants WHERE player_id = ? AND activity_id = ?", player.id, activity->id);
    // The count still includes the one who leaves, so 1 means that nobody remains.
    if (team.members == 1)
        call.db.Run("DELETE FROM entrants WHERE activity_id = ? AND owner_id = ?", activity->id, team.id);
}

}  // namespace orvandel::server
