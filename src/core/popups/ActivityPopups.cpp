// The popups of tournaments, team chests and leaderboards.
#include "core/popups/PopUpManager.h"
#include "social/activities/ActivityPersonCollect.h"
#include "social/activities/ActivityTeamChest.h"
#include "social/activities/ActivityTeamCollect.h"
#include "social/leaderboard/LeaderBoardSystemPanel.h"
#include "social/tournament/RankPopUI.h"
#include "social/tournament/TournamentPopups.h"

namespace orvandel {
namespace {

using enum PopShowType;

// Declared ahead of the templates because kLeaderSystem refers to it, while its body in turn
// closes kLeaderSystem.
void BuildLeaderSystem(Node& root);

// The name in each template is what Close searches for among the open popups, so it must differ
// from template to template, or closing one could take another.
constexpr PopupTemplate kActivityLeaderboard{"activityLeaderboard", Scale, BuildRankPopUI};
// Stackable: it waits while another stackable popup is listed, and a second copy is refused while
// the first is still listed.
constexpr PopupTemplate kActivityNoticeUI{"activityNoticeUI", Scale, BuildActivityNotification, true};
// The spelling is part of the popup's name, which reaches the listeners of ShowPopAction and
// ClosePopAction.
constexpr PopupTemplate kAcivityInputName{"acivityInputName", Scale, BuildRankInputUI};
// A Fade popup belongs to no family, so opening it does not raise the cover and closing it does
// not move the cover.
constexpr PopupTemplate kActivityRewardUI{"activityRewardUI", Fade, BuildActivityRewardUI};
constexpr PopupTemplate kLeaderSystem{"leaderSystem", Fade, BuildLeaderSystem};
constexpr PopupTemplate kPersonCollecting{"personCollecting", Scale, BuildActivityPersonCollecting};
constexpr PopupTemplate kPersonCollectFinish{"personCollectFinish", Scale, BuildActivityPersonCollectFinish};
constexpr PopupTemplate kTeamCollecting{"teamCollecting", Scale, BuildActivityTeamCollecting};
constexpr PopupTemplate kTeamCollectFinish{"teamCollectFinish", Scale, BuildActivityTeamCollectFinish};
constexpr PopupTemplate kTeamChesting{"teamChesting", Scale, BuildActivityTeamChest};
constexpr PopupTemplate kTeamTreasureOpening{"teamTreasureOpening", Scale, BuildActivityTeamOpenTreasure};
constexpr PopupTemplate kTeamJoin{"teamJoin", Scale, BuildActivityTeamJoin};

// The closing callback is tied to the popup's own root. It is also how this popup gets closed, as
// only an opening method stands beside it below.
void BuildLeaderSystem(Node& root) {
    BuildLeaderBoardPopup(root, {root, [] { Popups().Close(kLeaderSystem); }});
}

}  // namespace

void PopUpManager::OpenActivityLeaderboard() { Open(kActivityLeaderboard); }
// When no popup of that name is open, Close finds no node and does nothing.
void PopUpManager::CloseActivityLeaderboard() { Close(kActivityLeaderboard); }

void PopUpManager::ShowActivityNoticeUI() { Open(kActivityNoticeUI); }
// The flag arrives in Close as noCover: true leaves the cover as it is, false hands it to the next
// popup of the family or fades it out.
void PopUpManager::CloseActivityNoticeUI(bool isCover) { Close(kActivityNoticeUI, isCover); }

void PopUpManager::OpenNameInput() { Open(kAcivityInputName); }
void PopUpManager::CloseNameInput() { Close(kAcivityInputName); }

void PopUpManager::ShowActivityRewardUI() { Open(kActivityRewardUI); }
void PopUpManager::CloseActivityRewardUI() { Close(kActivityRewardUI); }

void PopUpManager::OpenLeaderSystem() { Open(kLeaderSystem); }

void PopUpManager::OpenActivity_PersonCollecting(const ActivityModel& model) {
    // The model arrives only after OpenAs has returned the popup, so the builder cannot rely on
    // it. A null result, when nothing was opened, skips the setup.
    if (auto* popup = OpenAs<ActivityPersonCollecting>(kPersonCollecting)) popup->SetupWithModel(model);
}
void PopUpManager::CloseActivity_PersonCollecting() { Close(kPersonCollecting); }

void PopUpManager::OpenActivity_PersonCollectFinished(const ActivityModel& model) {
    if (auto* popup = OpenAs<ActivityPersonCollectFinish>(kPersonCollectFinish)) popup->SetupWithModel(model);
}
void PopUpManager::CloseActivity_PersonCollectFinished() { Close(kPersonCollectFinish); }

void PopUpManager::OpenActivity_TeamCollecting(const ActivityModel& model) {
    if (auto* popup = OpenAs<ActivityTeamCollecting>(kTeamCollecting)) popup->SetupWithModel(model);
}
void PopUpManager::CloseActivity_TeamCollecting() { Close(kTeamCollecting); }

void PopUpManager::OpenActivity_TeamCollectFinished(const ActivityModel& model) {
    if (auto* popup = OpenAs<ActivityTeamCollectFinish>(kTeamCollectFinish)) popup->SetupWithModel(model);
}
void PopUpManager::CloseActivity_TeamCollectFinished() { Close(kTeamCollectFinish); }

void PopUpManager::OpenActivityTeamChest(const ActivityModel& model) {
    if (auto* popup = OpenAs<ActivityTeamChest>(kTeamChesting)) popup->SetupWithModel(model);
}
// Passing true suits a caller that wants the cover to stay up, since Close then neither moves nor
// fades it.
void PopUpManager::CloseActivityTeamChest(bool noCover) { Close(kTeamChesting, noCover); }

void PopUpManager::OpenActivity_TeamTreasureOpening(const CommonRewardModel& reward) {
    // This popup is filled from a reward and not from an activity model.
    if (auto* popup = OpenAs<ActivityTeam_OpenTreasure>(kTeamTreasureOpening)) popup->InitReward(reward);
}
void PopUpManager::CloseActivity_TeamTreasureOpening() { Close(kTeamTreasureOpening); }

void PopUpManager::OpenActivity_TeamJoin() { Open(kTeamJoin); }
void PopUpManager::CloseActivity_TeamJoin() { Close(kTeamJoin); }

}  // namespace orvandel
