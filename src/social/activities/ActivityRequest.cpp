/*
 * Fetches activities and claims their rewards, turning each wire record into the model a screen
 * reads. Every public call hands its action to a Reply's Into together with a converter, so the
 * conversion happens between the server's answer and the caller. The list is also cleaned on that
 * way, and only one list request runs at a time. Views and claims have no such guard and differ
 * from each other by path, activity id and converter.
 */
#include "social/activities/ActivityRequest.h"

#include <algorithm>

#include "core/data/GameUserData.h"
#include "core/net/ServedClaim.h"
#include "protocol/Paths.h"
#include "social/activities/ActivityReplies.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

namespace path = protocol::path;
namespace wire = ActivityReplies;
using Activities = std::vector<ActivityModel>;

// The braces fill ActivityModel by position, so this order must follow the order of its fields.
Activities ToActivities(const std::vector<wire::Activity>& entries) {
    Activities models;
    for (const wire::Activity& entry : entries)
        models.push_back({entry.id, entry.type, static_cast<double>(entry.start_time),
                          static_cast<double>(entry.end_time), entry.has_participated_in});
    return models;
}

/// A team chest is shown to those who have no part in it too, as an invitation.
Activities ClearNoJoinData(Activities entries) {
    std::erase_if(entries, [](const auto& entry) { return !entry.isJoinIn && entry.type != ActivityType::teamChest; });
    return entries;
}

/// Keeps the newest of each kind, in the order in which the kinds first appear.
Activities ClearListErrorData(const Activities& entries) {
    // For person 4, chest 9, person 7 this gives person 7, chest 9: the later entry overwrites the
    // earlier one in place, because its id is higher. With equal ids the first one stays.
    Activities kept;
    for (const ActivityModel& entry : entries) {
        const auto same = std::ranges::find(kept, entry.type, &ActivityModel::type);
        if (same == kept.end())
            kept.push_back(entry);
        else if (entry.id > same->id)
            *same = entry;
    }
    return kept;
}

// Unjoined entries must go before the newest of each kind is chosen. With person 7 joined and
// person 8 not, this keeps 7; the other order would keep 8, then drop it and show nothing. Ended
// activities are not filtered by joining.
ActivityListModel ClearErrorData(const wire::ActivityListData& list) {
    return {ClearListErrorData(ClearNoJoinData(ToActivities(list.current))),
            ClearListErrorData(ToActivities(list.last))};
}

RewardModel ToReward(const wire::Reward& reward) { return {reward.gold, reward.tip_count, reward.freeze_count}; }

// Leaves the job at normal, since a person's record has none; ToTeam sets it afterwards for team
// members.
PersonModel ToPerson(const wire::Person& person) {
    return {.rank = person.rank,
            .name = person.user.nickname,
            .star = person.star,
            .country = person.user.country_code,
            .reward = ToReward(person.reward),
            .isMyself = person.user.id == GameUserData::Instance().GetUserUid()};
}

TeamModel ToTeam(const wire::TeamInfo& team) {
    TeamModel model{.rank = team.rank,
                    .teamName = team.name,
                    .badgeIndex = team.badge_id,
                    .currentStar = team.star,
                    .isMyself = team.id == TeamManager::Instance().GetMyTeamId()};
    for (const wire::Person& person : team.members) {
        PersonModel& member = model.members.emplace_back(ToPerson(person));
        if (person.user.id == team.leader_id) member.job = TeamJobType::leader;
        // Checked second, so a member whose id stands in both fields ends up as co-leader.
        if (person.user.id == team.coleader_id) member.job = TeamJobType::co_leader;
    }
    return model;
}

PersonBattleModel ToPersonBattle(const wire::PersonData& data) {
    PersonBattleModel model{.starTime = static_cast<double>(data.activity.start_time),
                            .endTime = static_cast<double>(data.activity.end_time),
                            .hasAward = data.has_award,
                            .receiveAward = data.has_receive_award};
    for (const wire::Person& person : data.activity_data) model.players.push_back(ToPerson(person));
    return model;
}

// Filled by position: the team goes into the TeamModel base, then the chest's own fields follow in
// the order of their declaration. Two neighbouring times or flags could be swapped here without an
// error from the compiler.
TeamChestModel ToTeamChest(const wire::TeamChessData& data) {
    return {ToTeam(data.activity_data),
            data.activity_data.max_star,
            static_cast<double>(data.activity.start_time),
            static_cast<double>(data.activity.end_time),
            data.has_award,
            data.has_receive_award};
}

TeamBattleModel ToTeamBattle(const wire::TeamBattleData& data) {
    TeamBattleModel model{.hasAward = data.has_award, .receiveAward = data.has_receive_award};
    for (const wire::BattleTeamInfo& entry : data.activity_data) {
        const BattleTeamModel team{ToTeam(entry), ToReward(entry.reward)};
        model.teamList.push_back(team);
        if (team.isMyself) model.myTeam = team;
    }
    // Taken from myTeam and not from the list, so a missing team needs no case of its own: the
    // members are then empty and the loop below finds nobody.
    model.myTeamMenbers = model.myTeam.members;
    for (const PersonModel& member : model.myTeamMenbers)
        if (member.isMyself) model.myModel = member;
    return model;
}

}  // namespace

void ActivityRequest::GetActivityList(Action<ActivityListModel> action) {
    // Sets the flag and tests its old value in one step, so the first caller passes and later ones
    // return until the answer is in.
    if (std::exchange(isRequestList, true)) return;
    // The app owns this wrapper, so clearing the flag does not depend on how long the asker lives.
    // The flag is cleared before the action runs, which lets the action ask for the list again.
    const Action<ActivityListModel> done(App::Owner(), [this, action](bool success, const ActivityListModel& list) {
        isRequestList = false;
        action(success, list);
    });
    requestManager.Get(path::kActivities, {}, wire::ActivityList::Into(done, ClearErrorData));
}

void ActivityRequest::GetPersonActivityInfo(int activityId, Action<PersonBattleModel> action) const {
    View(activityId, wire::PersonList::Into(std::move(action), ToPersonBattle));
}

void ActivityRequest::GetTeamBattleActivityInfo(int activityId, Action<TeamBattleModel> action) const {
    View(activityId, wire::TeamBattle::Into(std::move(action), ToTeamBattle));
}

void ActivityRequest::GetTeamChestActivityInfo(int activityId, Action<TeamChestModel> action) const {
    View(activityId, wire::TeamChest::Into(std::move(action), ToTeamChest));
}

// The id alone tells the server which activity is meant, so the caller must pair it with the
// converter for that activity's kind.
void ActivityRequest::View(int activityId, RequestCompletion completion) const {
    requestManager.Get(path::kViewActivity, {{"activity_id", activityId}}, std::move(completion));
}

void ActivityRequest::Claim(int activityId, Action<RewardModel> action) const {
    ServedClaim::Post(requestManager, path::kClaimAward, {{"activity_id", activityId}}, {},
                      wire::GetReward::Into(std::move(action), ToReward));
}

}  // namespace orvandel
