/*
 * Lists the gifts waiting for the player, has them collected singly or all together, and credits
 * what the server answers. Refresh requests the list, OnGiftsGet matches the rows to it, and
 * StatusFinish derives the page's status from the outcome and the number of rows. Both ways of
 * collecting end in the static GetReward, which books the reward first and touches the page only
 * if it still exists. The children of `content` are the shared state: badge count, status and
 * removal all go by them.
 */
#include "teams/inbox/InboxView.h"

#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "core/ui/ShownName.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/ui/Text.h"
#include "home/layout/HomeBadgeManager.h"
#include "home/layout/HomeLayout.h"
#include "home/wallet/AnimMoveTool.h"
#include "teams/page/TeamSystemBase.h"
#include "teams/page/TeamSystemPanel.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

constexpr float kSecondFlightDelay = 0.4f;

HomeBadgeManager& Badges() { return *HomeLayout::Instance().badgeManager; }

void Fly(Node& page, AnimMoveTool::AnimType type, int count) {
    // Without a node of that name in the scene there is no flight. The reward does not depend on
    // it, as GetReward has booked it before.
    if (Node* target = Scene::FindNamed("CoinBG"))
        AnimMoveTool::ShowAnim_Treasure(page, *target, type, {}, count, &Popups().GetNode());
}

}  // namespace

void InboxCell::SetupModel(const RecieveList& model, InboxView& view) {
    // Must run before currentModel is replaced, since Shows compares with the old gift. A refresh
    // that puts the same gift into this cell keeps the flag, so a running request cannot be sent
    // twice from it.
    if (!Shows(model.helpId)) isRequesting = false;
    currentModel = model;
    inboxView = view;
    nameText->SetText(ShownName(model.name));
    for (const auto& part : {tipIcon, descTip}) part->SetActive(model.propType == ChatType::prop_tip);
    for (const auto& part : {freezeIcon, descFreeze}) part->SetActive(model.propType == ChatType::prop_freeze);
}

void InboxCell::PressGet() {
    if (std::exchange(isRequesting, true)) return;
    const int helpId = currentModel.helpId;
    // Keeps the id by value. If the cell shows another gift when a failure arrives, that gift's
    // own flag must stay as it is.
    const auto onAnswer = [cell = Ref(this), page = inboxView, helpId](bool success, const RecieveModel& reward) {
        if (success)
            InboxView::GetReward(page, reward, helpId);
        else if (cell && cell->Shows(helpId))
            cell->isRequesting = false;
    };
    // Owned by the app and not by the cell, so that a reward is credited even if the cell has been
    // destroyed meanwhile.
    TeamManager::Instance().RequestReceiveProp(helpId, {App::Owner(), onAnswer});
}

void InboxView::Refresh() {
    if (!GameUserData::Instance().HasLogin() || !GetNode().IsActiveInScene()) return StatusFinish(false);
    StatusLoading();
    TeamManager::Instance().RequestReceivePropList(Bind<&InboxView::OnGiftsGet>(*this));
}

void InboxView::WeakRefresh() {
    if (!Badges().inboxBadge->IsActive() && GetNode().IsActiveInScene()) Refresh();
}

void InboxView::OnGiftsGet(bool success, const std::vector<RecieveList>& gifts) {
    if (success) {
        // With 5 rows and 3 gifts, Child(3) is destroyed twice. The removal has to take effect at
        // once, or ChildCount would never fall and the loop would not end.
        const int count = static_cast<int>(gifts.size());
        while (content->ChildCount() < count) content->Instantiate(inboxCell);
        while (content->ChildCount() > count) content->Child(count).DestroyNow();
        for (int i = 0; i < count; ++i) content->Child(i).Get<InboxCell>()->SetupModel(gifts[i], *this);
        UpdateBadge();
    }
    // After a failure the earlier rows and their status stay; Failed appears just on an empty
    // page.
    StatusFinish(success);
}

void InboxView::PressGetAll() {
    if (std::exchange(isRequesting, true)) return;
    const auto onAnswer = [page = Ref(this)](bool success, const RecieveModel& reward) {
        if (success) GetReward(page, reward, std::nullopt);
        if (page) page->OnAllCollected(success);
    };
    TeamManager::Instance().RequestRecieveAllRecoredProp({App::Owner(), onAnswer});
}

// The badge is left alone here, because the delayed step in GetReward updates it.
void InboxView::OnAllCollected(bool success) {
    isRequesting = false;
    if (success) {
        RemoveRows(*content);
        StatusNoResult();
    } else {
        ExDebug::Debug("The gifts could not be collected", Tags::TeamSystem);
    }
}

void InboxView::GetReward(const Ref<InboxView>& page, const RecieveModel& model, std::optional<int> helpId) {
    GameUserData& player = GameUserData::Instance();
    player.TrackPropsChange(PropChangeReason::TeamHelp, model.tipCount, model.freezeCount);
    player.AddRewardModel({.tip = model.tipCount, .freeze = model.freezeCount});
    if (!page) return;

    Fly(page->GetNode(), AnimMoveTool::AnimType::Freeze, model.freezeCount);
    // On the service's time, because the page's stops when a level begins, and the cell must go all the same.
    ExtensionMethod::MyInvoke(TeamManager::Instance(), kSecondFlightDelay, [page, model, helpId] {
        // The page may have been destroyed during the delay, so it is checked a second time.
        if (!page) return;
        Fly(page->GetNode(), AnimMoveTool::AnimType::Tip, model.tipCount);
        if (helpId) page->RemoveCell(*helpId);
        page->UpdateBadge();
    });
}

void InboxView::RemoveCell(int helpId) {
    for (Node* cell : content->Children())
        if (cell->Get<InboxCell>()->Shows(helpId)) cell->DestroyNow();
    // Once the last gift is gone, this switches the page to its empty status.
    StatusFinish(true);
}

void InboxView::UpdateBadge() const { Badges().SetInboxBadgeWithCount(content->ChildCount()); }

void InboxView::PressGoTeam() { HomeLayout::Instance().ChangeGameTab(HomeLayout::TabType::team); }

void InboxView::StatusLoading() {
    // Rows that are already there stay in view during a refresh.
    if (content->ChildCount() == 0) statusView->ChangeStatus(InboxStatus::Loading);
}

void InboxView::StatusFinish(bool success) {
    // Has to precede StatusNoResult, which hides the head again for a player without a team.
    headObj->SetActive(true);
    const bool hasGifts = content->ChildCount() > 0;
    if (success && hasGifts) statusView->ChangeStatus(InboxStatus::Result);
    if (success && !hasGifts) StatusNoResult();
    if (!success && !hasGifts) statusView->ChangeStatus(InboxStatus::Failed);
}

void InboxView::StatusNoResult() {
    const bool isMember = *TeamSystemPanel::PlayerIsHaveTeam;
    statusView->ChangeStatus(isMember ? InboxStatus::NoResult : InboxStatus::NoTeam);
    if (!isMember) headObj->SetActive(false);
}

}  // namespace orvandel
