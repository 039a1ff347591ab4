/*
 * Lists activities, shows their standing and pays their awards, all around the `settled` flag of
 * the caller's row in participants. A finished activity stays in the list until that flag is set,
 * either by ViewActivity when there is nothing to win or by ClaimAward when it pays. An activity
 * counts as over from the very second of its end time: with an end of 1000 it can be claimed at
 * 1000, but not at 999.
 */
#include "server/features/Activities.h"

#include "server/features/Standing.h"

namespace orvandel::server {
namespace {

constexpr int64_t kListedResults = 20;

JsonText Describe(const Activity& activity, bool participated) {
    return Object({
        {"id", activity.id},
        {"type", static_cast<int>(activity.type)},
        {"start_time", activity.startTime},
        {"end_time", activity.endTime},
        {"has_participated_in", participated},
    });
}

Activity RequestedActivity(Call& call) {
    const auto activity = FindActivity(call, call.request.Id("activity_id"));
    if (!activity) throw Refusal(Code::NotFound, "no such activity");
    return *activity;
}

/// False when it was settled before.
bool Settle(Call& call, const Activity& activity) {
    // Test and change are one statement, so only the call that flips the flag gets true. Without a
    // participation no row matches, and the result is false too.
    return call.db.Run("UPDATE participants SET settled = 1 WHERE player_id = ? AND activity_id = ? AND NOT settled",
                       call.player.id, activity.id) > 0;
}

}  // namespace

Answer ListActivities(Call& call) {
    std::vector<Activity> running;
    for (const Slot slot : {Slot::Player, Slot::Team})
        if (const auto activity = RunningActivity(call, slot)) running.push_back(*activity);
    const auto finished = call.db.Numbers(
        "SELECT activity_id FROM participants JOIN activities a ON a.id = activity_id"
        " WHERE player_id = ? AND NOT settled AND end_time <= ? ORDER BY activity_id DESC LIMIT ?",
        call.player.id, call.Seconds(), kListedResults);

    const auto describeRunning = [&](const Activity& activity) {
        return Describe(activity, FindParticipation(call, activity).has_value());
    };
    // The query has read these ids from the caller's own participations, so `true` needs no
    // look-up.
    const auto describeFinished = [&](int64_t id) { return Describe(FindActivity(call, id).value(), true); };
    return {.data =
                Object({{"current", Array(running, describeRunning)}, {"last", Array(finished, describeFinished)}})};
}

Answer ViewActivity(Call& call) {
    const Activity activity = RequestedActivity(call);
    const auto participation = FindParticipation(call, activity);
    const Standing standing = ReadStanding(call, activity, participation);
    const bool isOver = activity.endTime <= call.Seconds();
    const bool hasAward = isOver && !standing.ownPrize.IsEmpty();
    // The result is ignored, because viewing again, or without having taken part, changes no row.
    if (isOver && !hasAward) Settle(call, activity);

    // `participation` is dereferenced only behind `hasAward`, so ReadStanding must give an empty
    // prize to those who did not take part.
    return {.data = Object({
                {"activity", Describe(activity, participation.has_value())},
                {"activity_data", standing.rows},
                {"has_award", hasAward},
                {"has_receive_award", hasAward && participation->settled},
            })};
}

Answer ClaimAward(Call& call) {
    const Activity activity = RequestedActivity(call);
    if (activity.endTime > call.Seconds()) throw Refusal(Code::Conflict, "the activity is still running");
    const auto participation = FindParticipation(call, activity);
    const Reward award = participation ? ReadStanding(call, activity, participation).ownPrize : Reward();
    if (award.IsEmpty()) throw Refusal(Code::NotFound, "no award");
    // Settling comes after every other check, so a refused claim leaves the activity open, and
    // before the answer, so a repeated claim meets Conflict instead of a second award.
    if (!Settle(call, activity)) throw Refusal(Code::Conflict, "claimed already");
    return {.data = award.ToJson()};
}

}  // namespace orvandel::server
