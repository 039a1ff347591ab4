#pragma once

#include "social/activities/ActivityPanelBase.h"
#include "social/standings/RankRow.h"

namespace orvandel {

class RowList;
class TeamBadge;

/// A team in the team tournament.
class ActivityTeamCell final : public RankRow {
public:
    void Init(const BattleTeamModel& teamCollect);

    Ref<TeamBadge> teamFlag;
    Ref<Text> teamNameText, starCountText, coinCountText;
};

/// A member of the player's team in the team tournament.
class ActivityTeam_MemberCell final : public RankRow {
public:
    void Init(const PersonModel& personModel);

    Ref<Text> starCountText;
    /// One group for each role, and the name in it.
    Ref<Node> commonGo, leaderGo, coLeaderGo;
    Ref<Text> commonNameText, leaderNameText, coLeaderText;
};

/// The standings of the team tournament, under two tabs: the teams, and the members of the player's own.
class ActivityTeamCollect : public ActivityPanelBase {
public:
    Template teamCollectCell, team_memberCollectCell;
    Ref<RowList> tourCellList, memberCellList;
    /// Each carries a `LeaderBoard_AreaButton`.
    Ref<Button> tournamentButton, myTeamButton;

protected:
    void OnFirstFrame() override;
    virtual void DoLaterCallBackSucceed(const TeamBattleModel&) {}

    bool isHaveReward = false;

private:
    void RequestActivity() override;
    void GetTeamInfoCallBack(bool result, const TeamBattleModel& model);
    void OnTourClick() { ButtonClickTool(true); }
    void OnMyTeamClick() { ButtonClickTool(false); }
    void ButtonClickTool(bool isTourClick);
};

class ActivityTeamCollecting final : public ActivityTeamCollect {
private:
    void OnCloseClick() override;
};

class ActivityTeamCollectFinish final : public ActivityTeamCollect, public ActivityResult {
public:
    Ref<Button> continueButton;

private:
    /// `popup` may have gone while the answer was on its way.
    static void PickRewardCallBack(Ref<ActivityTeamCollectFinish> popup, int activityId, bool result,
                                   const RewardModel& reward);

    void OnFirstFrame() override;
    void OnCloseClick() override;
    void DoLaterCallBackSucceed(const TeamBattleModel& model) override;
    void OnContinueClick();
    void CloseCallBack();
};

void BuildActivityTeamCollecting(Node& root);
void BuildActivityTeamCollectFinish(Node& root);

}  // namespace orvandel
