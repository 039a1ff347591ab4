/*
 * Fills the star tournament's popups from one server answer and handles the claim in the finished
 * one. RequestActivity leads to GetMemberCallBack, which builds a row per player, remembers the
 * player's own and then calls DoLaterSuccessCallBack. The finished popup uses that hook to set its
 * head and buttons. A successful claim opens the way on through RewardCallBack, and OnNextClick
 * closes the popup and drops the activity.
 */
#include "social/activities/ActivityPersonCollect.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ShownName.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "social/activities/ActivitySystemManager.h"
#include "social/leaderboard/Leaderboard_GetSprite.h"
#include "social/standings/RowList.h"

namespace orvandel {
namespace {

void GiveMedal(const RewardModel& reward) {
    GameManager::Instance().homeUI->AddFlyItem(reward.coins, reward.tip, reward.freeze);
}

}  // namespace

void ActivityPersonCell::Init(const PersonModel& personModel) {
    if (personModel.isMyself) {
        ShowAsOwn();
        starCount->outlineColor = rewardText->outlineColor = kOwnOutline;
        playerNameText->color = kOwnName;
        lineGo->sprite = lineGreenSprite;
    }
    countryFlag->sprite = Leaderboard_GetSprite::GetCountryFlags(personModel.country);
    ShowPlace(personModel.rank);
    starCount->SetText(std::to_string(personModel.star));
    playerNameText->SetText(ShownName(personModel.name));
    RefreshMedal(personModel.reward);
}

// Shows at most one amount, the first that is not zero in the order coins, freeze, tip: with
// freeze 2 and tip 1 the row reads "2" beside the freeze sprite. An empty reward hides the medal
// and the line and leaves the text as it was.
void ActivityPersonCell::RefreshMedal(const RewardModel& reward) {
    medalImage->GetNode().SetActive(reward.isHaveReward());
    lineGo->GetNode().SetActive(reward.isHaveReward());
    for (const auto& [amount, sprite] :
         {std::pair(reward.coins, &goldSprite), {reward.freeze, &freezeSprite}, {reward.tip, &ideaSprite}}) {
        if (amount == 0) continue;
        medalImage->sprite = *sprite;
        return rewardText->SetText(std::to_string(amount));
    }
}

void ActivityPersonCollect::RequestActivity() {
    ActivitySystemManager::activityRequest->GetPersonActivityInfo(
        activityModel->id, Bind<&ActivityPersonCollect::GetMemberCallBack>(*this));
}

void ActivityPersonCollect::GetMemberCallBack(bool result, const PersonBattleModel& model) {
    if (!TakeAnswer(result)) return;
    for (const PersonModel& player : model.players) {
        auto& cell = content->Add<ActivityPersonCell>(personCell);
        cell.Init(player);
        if (!player.isMyself) continue;
        myselfModel = player;
        playerInScrollRect = cell.GetNode();
        playerCell->Init(player);
    }
    mainView->SetActive(true);
    // Comes last because the finished popup reads myselfModel, which the loop above sets.
    DoLaterSuccessCallBack(model);
}

// Checked at every frame, since scrolling moves the row in and out of view. While there is no such
// row, before the answer or for a player outside the standings, the copy stays hidden.
void ActivityPersonCollect::OnFrame() {
    playerCell->GetNode().Parent()->SetActive(playerInScrollRect && !content->ShowsWhole(*playerInScrollRect));
}

void ActivityPersonCollecting::OnCloseClick() { Popups().CloseActivity_PersonCollecting(); }

void ActivityPersonCollectFinish::OnCloseClick() { Popups().CloseActivity_PersonCollectFinished(); }

void ActivityPersonCollectFinish::DoLaterSuccessCallBack(const PersonBattleModel& model) {
    // Must come before RewardCallBack, which shows the next button again. The other way round, a
    // reward already claimed would leave only a claim button that no longer reacts.
    RefreshButtonShow();
    SetRewardUI(myselfModel.rank, myselfModel.reward);
    // Claimed at an earlier opening: the server would refuse, and there would be no way on.
    if (model.receiveAward) RewardCallBack(true);
}

void ActivityPersonCollectFinish::RefreshButtonShow() {
    const bool hasReward = myselfModel.reward.isHaveReward();
    claimButton->GetNode().SetActive(hasReward);
    nextButton->GetNode().SetActive(!hasReward);
    claimButton->onClick.Subscribe(Bind<&ActivityPersonCollectFinish::OnClaimClick>(*this));
    nextButton->onClick.Subscribe(Bind<&ActivityPersonCollectFinish::OnNextClick>(*this));
}

void ActivityPersonCollectFinish::OnClaimClick() {
    BaseEventManager::Track("star_tournament_end_click_claim");
    BaseEventManager::TrackThinkingData("star_tournament_end_click", {{"has_reward", true}});
    OpenLoading();
    // The app owns this callback, so the reward still reaches the home page when the popup has
    // gone before the answer. Only the popup's own update depends on the Ref.
    const auto onAnswer = [popup = Ref(*this)](bool result, const RewardModel& reward) {
        if (result) GiveMedal(reward);
        if (popup) popup->RewardCallBack(result);
    };
    ActivitySystemManager::activityRequest->GetPersonActivityReward(activityModel->id, {App::Owner(), onAnswer});
}

// A failed claim leaves the claim button usable for another try. After a success it stays visible
// but inert, and the next button joins it.
void ActivityPersonCollectFinish::RewardCallBack(bool result) {
    CloseLoading();
    if (!result) {
        ExDebug::Debug("The star tournament's reward could not be claimed.", Tags::Activity);
        return;
    }
    claimButton->SetInteractable(false);
    nextButton->GetNode().SetActive(true);
}

void ActivityPersonCollectFinish::OnNextClick() {
    BaseEventManager::Track("star_tournament_end_click_continue");
    BaseEventManager::TrackThinkingData("star_tournament_end_click", {{"has_reward", false}});
    OnCloseClick();
    // OnCloseClick alone keeps the result in the cached list; this takes it out and asks for a new
    // list.
    GameManager::activityManager->GetReward(activityModel->id);
}

}  // namespace orvandel
