/*
 * Fills the team tournament's two lists, the teams and the player's fellow members, and settles
 * the reward once it has ended. The base class requests the standings, adds a row for each team
 * and member, then hands the model to a hook. The running popup leaves that hook empty; the
 * finished one uses it to show place and prize. Its button either claims from the server or just
 * closes, and a granted claim and a plain close both end in GetReward on the activity manager.
 */
#include "social/activities/ActivityTeamCollect.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ShownName.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "social/activities/ActivitySystemManager.h"
#include "social/leaderboard/LeaderBoard_AreaButton.h"
#include "social/standings/RowList.h"
#include "teams/badges/TeamSystem_Flag.h"

namespace orvandel {

void ActivityTeamCell::Init(const BattleTeamModel& teamCollect) {
    if (teamCollect.isMyself) {
        ShowAsOwn();
        starCountText->outlineColor = coinCountText->outlineColor = kOwnOutline;
        teamNameText->color = kOwnName;
    }
    teamFlag->Show(teamCollect.badgeIndex);
    starCountText->SetText(std::to_string(teamCollect.currentStar));
    coinCountText->SetText(std::to_string(teamCollect.reward.coins));
    teamNameText->SetText(ShownName(teamCollect.teamName));
    ShowPlace(teamCollect.rank);
}

void ActivityTeam_MemberCell::Init(const PersonModel& personModel) {
    starCountText->SetText(std::to_string(personModel.star));
    ShowPlace(personModel.rank);
    commonGo->SetActive(personModel.job == TeamJobType::normal);
    leaderGo->SetActive(personModel.job == TeamJobType::leader);
    coLeaderGo->SetActive(personModel.job == TeamJobType::co_leader);
    // The name goes into the three role groups alike; just the group of the member's role is
    // shown, so the others do no harm.
    for (const Ref<Text>& name : {commonNameText, leaderNameText, coLeaderText}) {
        name->SetText(ShownName(personModel.name));
        if (personModel.isMyself) name->color = kOwnName;
    }
    if (!personModel.isMyself) return;
    ShowAsOwn();
    starCountText->outlineColor = kOwnOutline;
}

void ActivityTeamCollect::OnFirstFrame() {
    ActivityPanelBase::OnFirstFrame();
    tournamentButton->onClick.Subscribe(Bind<&ActivityTeamCollect::OnTourClick>(*this));
    myTeamButton->onClick.Subscribe(Bind<&ActivityTeamCollect::OnMyTeamClick>(*this));
    // Starts on the teams tab, so that buttons and lists agree from the first.
    OnTourClick();
}

void ActivityTeamCollect::RequestActivity() {
    ActivitySystemManager::activityRequest->GetTeamBattleActivityInfo(
        activityModel->id, Bind<&ActivityTeamCollect::GetTeamInfoCallBack>(*this));
}

void ActivityTeamCollect::GetTeamInfoCallBack(bool result, const TeamBattleModel& model) {
    if (!TakeAnswer(result)) return;
    // Must be set before the hook at the end, whose override picks the button's caption by it.
    isHaveReward = model.hasAward;
    for (const BattleTeamModel& team : model.teamList) tourCellList->Add<ActivityTeamCell>(teamCollectCell).Init(team);
    for (const PersonModel& member : model.myTeamMenbers)
        memberCellList->Add<ActivityTeam_MemberCell>(team_memberCollectCell).Init(member);
    DoLaterCallBackSucceed(model);
}

// The two buttons and the two lists get opposite states, so one list shows at a time and its
// button matches it.
void ActivityTeamCollect::ButtonClickTool(bool isTourClick) {
    tournamentButton->GetNode().Get<LeaderBoard_AreaButton>()->ChangeState(isTourClick);
    myTeamButton->GetNode().Get<LeaderBoard_AreaButton>()->ChangeState(!isTourClick);
    tourCellList->GetNode().SetActive(isTourClick);
    memberCellList->GetNode().SetActive(!isTourClick);
}

void ActivityTeamCollecting::OnCloseClick() { Popups().CloseActivity_TeamCollecting(); }

void ActivityTeamCollectFinish::OnFirstFrame() {
    ActivityTeamCollect::OnFirstFrame();
    continueButton->onClick.Subscribe(Bind<&ActivityTeamCollectFinish::OnContinueClick>(*this));
}

void ActivityTeamCollectFinish::OnCloseClick() { Popups().CloseActivity_TeamCollectFinished(); }

void ActivityTeamCollectFinish::DoLaterCallBackSucceed(const TeamBattleModel& model) {
    if (isHaveReward) continueButton->GetNode().GetInChildren<Text>()->SetText("Claim");
    // The place is the team's, but the prize comes from the player's own model.
    SetRewardUI(model.myTeam.rank, model.myModel.reward);
}

void ActivityTeamCollectFinish::OnContinueClick() {
    // Disabled first, so that a second press cannot send another claim.
    continueButton->SetInteractable(false);
    if (isHaveReward) {
        BaseEventManager::Track("team_tournament_end_click_claim");
        OpenLoading();
        // The id is bound in as well, since a popup that has gone cannot supply it.
        ActivitySystemManager::activityRequest->GetTeamBattleActivityReward(
            activityModel->id, {App::Owner(), std::bind_front(PickRewardCallBack, Ref(*this), activityModel->id)});
    } else {
        BaseEventManager::Track("team_tournament_end_click_continue");
        CloseCallBack();
    }
    BaseEventManager::TrackThinkingData("team_tournament_end_click", {{"has_reward", isHaveReward}});
}

void ActivityTeamCollectFinish::PickRewardCallBack(Ref<ActivityTeamCollectFinish> popup, int activityId, bool result,
                                                   const RewardModel& reward) {
    if (popup) popup->TakeAnswer(result);
    if (!result) return;
    // CloseCallBack makes the same GetReward call itself, so a granted claim reaches the manager
    // once whether or not the popup is still there.
    popup ? popup->CloseCallBack() : GameManager::activityManager->GetReward(activityId);
    GameManager::Instance().homeUI->AddFlyItem(reward.coins, reward.tip, reward.freeze);
}

void ActivityTeamCollectFinish::CloseCallBack() {
    OnCloseClick();
    GameManager::activityManager->GetReward(activityModel->id);
}

}  // namespace orvandel
