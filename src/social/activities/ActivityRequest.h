#pragma once

#include "core/net/RequestManager.h"
#include "social/activities/ActivityModels.h"

namespace orvandel {

/// The one client of the server's activities. Each action gets the success and a model, which is empty on failure.
class ActivityRequest {
public:
    template <class Model>
    using Action = Callback<bool, const Model&>;

    /// The newest activity of each kind. While one such request is on its way, another is dropped unanswered.
    void GetActivityList(Action<ActivityListModel> action);

    void GetPersonActivityInfo(int activityId, Action<PersonBattleModel> action) const;
    void GetTeamBattleActivityInfo(int activityId, Action<TeamBattleModel> action) const;
    void GetTeamChestActivityInfo(int activityId, Action<TeamChestModel> action) const;

    // The server pays each reward once, so the action's owner must outlast the screen that asked, and what it credits
    // is stored with the end of the claim (`ServedClaim`).
    void GetPersonActivityReward(int activityId, Action<RewardModel> action) const { Claim(activityId, action); }
    void GetTeamBattleActivityReward(int activityId, Action<RewardModel> action) const { Claim(activityId, action); }
    void GetTeamChestActivityReward(int activityId, Action<RewardModel> action) const { Claim(activityId, action); }

private:
    void View(int activityId, RequestCompletion completion) const;
    void Claim(int activityId, Action<RewardModel> action) const;

    RequestManager requestManager;
    bool isRequestList = false;
};

}  // namespace orvandel
