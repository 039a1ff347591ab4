/*
 * Runs the common life of an activity popup. SetupWithModel keeps the activity, opens the loading
 * view and sends the subclass's request, whose callback passes through TakeAnswer to end the wait.
 * Meanwhile a shown popup follows the shared tick through RefreshTime, which does nothing until a
 * model is set.
 */
#include "social/activities/ActivityPanelBase.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/ui/ExtensionMethod.h"
#include "core/util/ExDebug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/activities/ActivitySystemManager.h"

namespace orvandel {

void ActivityPanelBase::OnShow() {
    GameManager::OnCountDownOne->Subscribe(Bind<&ActivityPanelBase::RefreshTime>(*this));
}

void ActivityPanelBase::OnHide() { GameManager::OnCountDownOne->Unsubscribe(*this); }

void ActivityPanelBase::OnFirstFrame() {
    closeButton->onClick.Subscribe(Bind<&ActivityPanelBase::OnCloseClick>(*this));
}

void ActivityPanelBase::SetupWithModel(const std::optional<ActivityModel>& model) {
    activityModel = model;
    if (!activityModel) return OpenError();
    OpenLoading();
    // Fills the countdown now instead of at the next tick. For an activity already over, OnFinish
    // therefore runs before the request goes out.
    RefreshTime();
    RequestActivity();
}

bool ActivityPanelBase::TakeAnswer(bool success) {
    CloseLoading();
    if (success) return true;
    ExDebug::Debug("A request of " + GetNode().name + " has failed.", Tags::Activity);
    OpenError();
    return false;
}

void ActivityPanelBase::RefreshTime() {
    if (!activityModel) return;
    if (timeText) timeText->SetText(ActivitySystemManager::GetLeftTime(activityModel->endTime));
    if (ActivitySystemManager::HasEnded(*activityModel)) {
        isFinish = true;
        OnFinish();
    }
    if (!clockPoint) return;
    // The first tick may come before the hand has landed, which would leave it askew for good.
    Tween::KillAll(*clockPoint, true);
    Tween::LocalRotate(*clockPoint, {0, 0, clockPoint->LocalEuler().z - 90}, 0.83f).Eased(Ease::OutBack);
}

void ActivityResult::SetRewardUI(int rank, const RewardModel& reward) const {
    rankText->SetText(rank >= 1 ? "#" + std::to_string(rank) : "");
    const int amounts[] = {reward.coins, reward.tip, reward.freeze};
    // With no amount set this ends one past the array, at index 3, the sprite for nothing, and
    // *first is then not read. A reward of 0 coins and 2 tips gives index 1 and the text " 2".
    const int* first = std::ranges::find_if(amounts, [](int amount) { return amount != 0; });
    ExtensionMethod::ChangeSprite(*rewardImage, rewardSprites[first - amounts], !reward.isHaveReward());
    rewardCount->SetText(reward.isHaveReward() ? " " + std::to_string(*first) : "");
}

}  // namespace orvandel
