/*
 * Runs the team chest's popups: progress and claim, the opening, and the prompt to join a team.
 * The answer to the activity request fills the member rows and is kept, so that the view can be
 * set again when the activity finishes. Pressing the open button asks the server for the reward;
 * success closes this popup and opens the next one with the amounts. There the reward is recorded
 * as owed before it is shown, and flown in on collecting or hiding.
 */
#include "social/activities/ActivityTeamChest.h"

#include <fmt/format.h>

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/data/CommonConfig.h"
#include "core/data/CommonRewardModel.h"
#include "core/data/OwedReward.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "core/ui/ShownName.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/layout/HomeLayout.h"
#include "home/page/HomeUI.h"
#include "social/activities/ActivitySystemManager.h"
#include "social/leaderboard/Leaderboard_GetSprite.h"
#include "social/standings/RowList.h"
#include "teams/badges/TeamSystem_Flag.h"

namespace orvandel {

void Activity_TeamChestCell::Init(const PersonModel& memberData) {
    const int rank = memberData.rank;
    // Ranks count from 1 and sprites from 0, so rank 1 takes sprite 0. The numeral stays empty up
    // to kMedalCount, where the sprite stands alone.
    ShowRankMark(Leaderboard_GetSprite::GetRankSprite(rank - 1), rank > kMedalCount ? std::to_string(rank) : "");
    nameText->SetText(ShownName(memberData.name));
    starText->SetText(std::to_string(memberData.star));
    leader->SetActive(memberData.job == TeamJobType::leader);
    coLeader->SetActive(memberData.job == TeamJobType::co_leader);
    if (!memberData.isMyself) return;
    ShowAsOwn(kOwnDarkOutline);
    starBg->sprite = starGreenSprite;
    starText->outlineColor = kOwnDarkOutline;
    nameText->color = leader->GetInChildren<Text>()->color = coLeader->GetInChildren<Text>()->color = kOwnName;
}

void ActivityTeamChest::RequestActivity() {
    ActivitySystemManager::activityRequest->GetTeamChestActivityInfo(
        activityModel->id, Bind<&ActivityTeamChest::GetTeamInfoCallBack>(*this));
}

void ActivityTeamChest::GetTeamInfoCallBack(bool result, const TeamChestModel& info) {
    if (!TakeAnswer(result)) return;
    mainView->SetActive(true);
    flagImage->Show(info.badgeIndex);
    teamNameText->SetText(ShownName(info.teamName));
    InitTheMembers(info);
}

void ActivityTeamChest::InitTheMembers(const TeamChestModel& teamInfo) {
    // The copy outlives the answer: ChangeType reads it again from OnFinish, when `teamInfo` is no
    // longer at hand.
    currnetInfo = teamInfo;
    for (const PersonModel& member : teamInfo.members) content->Add<Activity_TeamChestCell>(memberCell).Init(member);
    // Surplus stars are cut off for display: 130 stars towards 100 read "100/100".
    const int target = teamInfo.targetStart, stars = std::min(teamInfo.currentStar, target);
    starText->SetText(fmt::format("{}/{}", stars, target));
    // A target of zero would mean dividing by zero, so it counts as full; 30 of 120 stars fill
    // 0.25 of the bar.
    starProgress->fillAmount = target > 0 ? Clamp01(static_cast<float>(stars) / static_cast<float>(target)) : 1;
    ChangeType();
    if (!isFinish) return;
    ClearLocalList();
    BaseEventManager::TrackThinkingData("team_chest_end_click", {{"has_reward", teamInfo.hasAward}});
}

// Sets the view from the kept answer and `isFinish`. An award not yet received brings the button,
// one received brings the finish text, and without an award the progress stays. OnFinish may call
// this before an answer has come, and then nothing changes.
void ActivityTeamChest::ChangeType() {
    if (!currnetInfo) return;
    const TeamChestModel& chest = *currnetInfo;
    const bool canOpen = chest.hasAward && !chest.receiveAward;
    openButton->SetActive(canOpen);
    topView->SetActive(!canOpen);
    emptyObj->SetActive(!canOpen);
    topCover->SetActive(chest.currentStar >= chest.targetStart);
    finishText->SetActive(chest.hasAward && chest.receiveAward);

    // The way out needs both a collected reward and an ended activity; otherwise the rules keep
    // the foot.
    const bool isOver = chest.receiveAward && isFinish;
    continueBtn->SetActive(isOver);
    tableBg->SetActive(isOver);
    bottomCover->SetActive(!isOver);
}

void ActivityTeamChest::ClearLocalList() const { GameManager::activityManager->GetReward(activityModel->id); }

void ActivityTeamChest::PressOpen() {
    BaseEventManager::Track("team_chest_finished_click_open");
    OpenLoading();
    // The callback belongs to the app and holds the popup by a Ref, so a reward granted after the
    // popup has gone is still handled.
    ActivitySystemManager::activityRequest->GetTeamChestActivityReward(
        activityModel->id, {App::Owner(), std::bind_front(Reward, Ref(*this))});
}

void ActivityTeamChest::Reward(Ref<ActivityTeamChest> popup, bool success, const RewardModel& reward) {
    if (popup) popup->CloseLoading();
    if (!success) return;
    // The server lists a chest until it is claimed, so only now can its button move on.
    GameManager::activityManager->RefreshActivity();
    // Without the popup there is no opening to show, so the amounts go straight to the home page.
    if (!popup) return GameManager::Instance().homeUI->AddFlyItem(reward.coins, reward.tip, reward.freeze);
    Popups().CloseActivityTeamChest(true);
    Popups().OpenActivity_TeamTreasureOpening({.coins = reward.coins, .tip = reward.tip, .freeze = reward.freeze});
}

void ActivityTeamChest::OnCloseClick() { Popups().CloseActivityTeamChest(false); }

void ActivityTeam_OpenTreasure::OnCreate() {
    openButton->onClick.Subscribe(Bind<&ActivityTeam_OpenTreasure::OpenthisPanel>(*this));
}

void ActivityTeam_OpenTreasure::InitReward(const CommonRewardModel& rewardModel) {
    // Owed before anything is shown, so that OnHide or OnQuit can settle it even if the chest is
    // not opened.
    OwedReward::Activity.Owe({.coins = rewardModel.coins, .tip = rewardModel.tip, .freeze = rewardModel.freeze});
    const auto prepare = [](Node& item, Text& text, int amount) {
        // An amount of zero hides its item. The others start at scale 0, ready for ShowContents to
        // grow them: 50 coins, 0 tips and 1 freeze leave two items, "+50" and "+1".
        item.SetActive(amount != 0);
        item.SetLocalScale(0.0f);
        text.SetText("+" + std::to_string(amount));
    };
    prepare(*goldTramsform, *goldCountText, rewardModel.coins);
    prepare(*ideaTransform, *ideaCountText, rewardModel.tip);
    prepare(*freezeTransform, *freezeText, rewardModel.freeze);
}

void ActivityTeam_OpenTreasure::OpenthisPanel() {
    AudioManager::Instance().PlaySound(CommonConfig::model.openChest, 1);
    Node& chest = treasureImage->GetNode();
    Tween::LocalMove(chest, {0, -103, 0}, 0.2f);
    // The chest is squeezed first; the open sprite comes in when that ends, 0.2 seconds later.
    Tween::Scale(chest, {0.8f, 1, 1}, 0.2f).OnComplete(Bind<&ActivityTeam_OpenTreasure::ShowContents>(*this));
    ExtensionMethod::Text_ChangeLanguage(*openButton->GetNode().GetInChildren<Text>(), "Claim", "<size=110>",
                                         "</size>");
    // The same button now collects. Without the Clear, the next press would run the opening again
    // as well.
    openButton->onClick.Clear();
    openButton->onClick.Subscribe(Bind<&ActivityTeam_OpenTreasure::Collect>(*this));
}

void ActivityTeam_OpenTreasure::ShowContents() {
    treasureImage->sprite = openSprite;
    Tween::Scale(treasureImage->GetNode(), 1.0f, 0.2f);
    for (const Ref<Node>& item : {goldTramsform, ideaTransform, freezeTransform}) Tween::Scale(*item, 1.0f, 0.3f);
}

void ActivityTeam_OpenTreasure::Collect() {
    openButton->SetInteractable(false);
    OwedReward::Activity.FlyIn();
    Popups().CloseActivity_TeamTreasureOpening();
}

void ActivityTeam_OpenTreasure::OnHide() { OwedReward::Activity.FlyIn(); }
void ActivityTeam_OpenTreasure::OnQuit() { OwedReward::Activity.Credit(); }

void Activity_TeamJoin::OnFirstFrame() {
    BaseEventManager::Track("home_click_team_chest_not_join");
    joinTeamButton->onClick.Subscribe(Bind<&Activity_TeamJoin::Join>(*this));
    closeButton->onClick.Subscribe(*this, [] { Popups().CloseActivity_TeamJoin(); });
}

void Activity_TeamJoin::Join() {
    BaseEventManager::Track("team_chest_click_join");
    BaseEventManager::TrackThinkingData("team_chest_click_join");
    // Without an existing home layout there is no tab to change, and the prompt just closes.
    if (auto* layout = HomeLayout::Existing()) layout->ChangeGameTab(HomeLayout::TabType::team);
    Popups().CloseActivity_TeamJoin();
}

}  // namespace orvandel
