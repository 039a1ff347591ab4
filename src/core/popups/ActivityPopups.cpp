// The popups of tournaments, team chests and leaderboards.
#include "core/popups/PopUpManager.h"

namespace orvandel {
namespace {

using enum PopShowType;

// TODO(social): put each template function, void(Node& root), in place of its nullptr.
constexpr PopupTemplate kActivityLeaderboard{"activityLeaderboard", Scale, nullptr};
constexpr PopupTemplate kActivityNoticeUI{"activityNoticeUI", Scale, nullptr, true};
constexpr PopupTemplate kAcivityInputName{"acivityInputName", Scale, nullptr};
constexpr PopupTemplate kActivityRewardUI{"activityRewardUI", Fade, nullptr};
constexpr PopupTemplate kLeaderSystem{"leaderSystem", Fade, nullptr};
constexpr PopupTemplate kPersonCollecting{"personCollecting", Scale, nullptr};
constexpr PopupTemplate kPersonCollectFinish{"personCollectFinish", Scale, nullptr};
constexpr PopupTemplate kTeamCollecting{"teamCollecting", Scale, nullptr};
constexpr PopupTemplate kTeamCollectFinish{"teamCollectFinish", Scale, nullptr};
constexpr PopupTemplate kTeamChesting{"teamChesting", Scale, nullptr};
constexpr PopupTemplate kTeamTreasureOpening{"teamTreasureOpening", Scale, nullptr};
constexpr PopupTemplate kTeamJoin{"teamJoin", Scale, nullptr};

}  // namespace

void PopUpManager::OpenActivityLeaderboard() { Open(kActivityLeaderboard); }
void PopUpManager::CloseActivityLeaderboard() { Close(kActivityLeaderboard); }

void PopUpManager::ShowActivityNoticeUI() { Open(kActivityNoticeUI); }
void PopUpManager::CloseActivityNoticeUI(bool isCover) { Close(kActivityNoticeUI, isCover); }

void PopUpManager::OpenNameInput() { Open(kAcivityInputName); }
void PopUpManager::CloseNameInput() { Close(kAcivityInputName); }

void PopUpManager::ShowActivityRewardUI() { Open(kActivityRewardUI); }
void PopUpManager::CloseActivityRewardUI() { Close(kActivityRewardUI); }

void PopUpManager::OpenLeaderSystem() { Open(kLeaderSystem); }

void PopUpManager::OpenActivity_PersonCollecting([[maybe_unused]] const ActivityModel& model) {
    // TODO(social): if (auto* popup = OpenAs<ActivityPersonCollecting>(kPersonCollecting))
    // popup->SetupWithModel(model);
    Open(kPersonCollecting);
}
void PopUpManager::CloseActivity_PersonCollecting() { Close(kPersonCollecting); }

void PopUpManager::OpenActivity_PersonCollectFinished([[maybe_unused]] const ActivityModel& model) {
    // TODO(social): if (auto* popup = OpenAs<ActivityPersonCollectFinish>(kPersonCollectFinish))
    // popup->SetupWithModel(model);
    Open(kPersonCollectFinish);
}
void PopUpManager::CloseActivity_PersonCollectFinished() { Close(kPersonCollectFinish); }

void PopUpManager::OpenActivity_TeamCollecting([[maybe_unused]] const ActivityModel& model) {
    // TODO(social): if (auto* popup = OpenAs<ActivityTeamCollecting>(kTeamCollecting)) popup->SetupWithModel(model);
    Open(kTeamCollecting);
}
void PopUpManager::CloseActivity_TeamCollecting() { Close(kTeamCollecting); }

void PopUpManager::OpenActivity_TeamCollectFinished([[maybe_unused]] const ActivityModel& model) {
    // TODO(social): if (auto* popup = OpenAs<ActivityTeamCollectFinish>(kTeamCollectFinish))
    // popup->SetupWithModel(model);
    Open(kTeamCollectFinish);
}
void PopUpManager::CloseActivity_TeamCollectFinished() { Close(kTeamCollectFinish); }

void PopUpManager::OpenActivityTeamChest([[maybe_unused]] const ActivityModel& model) {
    // TODO(social): if (auto* popup = OpenAs<ActivityTeamChest>(kTeamChesting)) popup->SetupWithModel(model);
    Open(kTeamChesting);
}
void PopUpManager::CloseActivityTeamChest(bool noCover) { Close(kTeamChesting, noCover); }

void PopUpManager::OpenActivity_TeamTreasureOpening([[maybe_unused]] const CommonRewardModel& reward) {
    // TODO(social): if (auto* popup = OpenAs<ActivityTeam_OpenTreasure>(kTeamTreasureOpening))
    // popup->InitReward(reward);
    Open(kTeamTreasureOpening);
}
void PopUpManager::CloseActivity_TeamTreasureOpening() { Close(kTeamTreasureOpening); }

void PopUpManager::OpenActivity_TeamJoin() { Open(kTeamJoin); }
void PopUpManager::CloseActivity_TeamJoin() { Close(kTeamJoin); }

}  // namespace orvandel
