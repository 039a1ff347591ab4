/*
 * Decides which activity each place on the home page shows, and runs the buttons that lead to the
 * popups. Init shows the stored list first and then asks the server; a successful answer replaces
 * the list, is stored and goes through CheckLocalData again. That step picks one activity per
 * place, and ShowActivityButton hands each to its button. From there a button counts down by
 * itself and chooses its popup when pressed.
 */
#include "social/activities/ActivitySystemManager.h"

#include <algorithm>

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/util/ExDebug.h"
#include "core/util/QentCommonUtil.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

double SecondsUntil(double unixSeconds) { return QentCommonUtil::TimeSubNow(CommonUtil::TimeToDateTime(unixSeconds)); }

// The two trackers get the end in different forms: for a finished star tournament the first
// receives "home_click_star_tournament_end", the second the plain name with is_end true.
void TrackTournamentClick(const std::string& eventName, bool isEnd) {
    BaseEventManager::Track(isEnd ? eventName + "_end" : eventName);
    BaseEventManager::TrackThinkingData(eventName, {{"is_end", isEnd}});
}

}  // namespace

// Zero seconds left counts as ended, in step with GetLeftTime, which shows "Finished" from the
// same moment.
bool ActivitySystemManager::HasEnded(const ActivityModel& activity) { return SecondsUntil(activity.endTime) <= 0; }

std::string ActivitySystemManager::GetLeftTime(double endTime) {
    const double seconds = SecondsUntil(endTime);
    return seconds > 0 ? QentCommonUtil::FormatTimeTwo(seconds) : App::Translate("Finished");
}

void ActivitySystemManager::Init() {
    isInit = GlobalConfig::IsShowTeamSystem();
    if (!isInit) return;
    const HomeUI& home = *GameManager::Instance().homeUI;
    // The buttons must be in place before ShowActivityButton, which uses all three unchecked.
    personBtn = home.personBattleBtn;
    teamChestBtn = home.teamChestBtn;
    teamBattleBtn = home.teamBattleBtn;
    // CheckLocalData returns early when there is no stored list, so this call makes sure that
    // buttons without an activity are hidden.
    ShowActivityButton();
    ReadActivityListModel();
    CheckLocalData();
    RefreshActivity();
}

void ActivitySystemManager::RefreshActivity() {
    if (!isInit || !GameUserData::Instance().HasLogin()) return;
    activityRequest->GetActivityList({App::Owner(), std::bind_front(&ActivitySystemManager::RefreshComplete, this)});
}

void ActivitySystemManager::RefreshComplete(bool success, const ActivityListModel& model) {
    // A failure keeps the list and the buttons as they are, so the cached activities stay in use.
    if (!success) return;
    localListModel = model;
    SaveToLocal();
    CheckLocalData();
}

void ActivitySystemManager::GetReward(int targetId) {
    if (localListModel) {
        for (auto* list : {&localListModel->currentActivity, &localListModel->lastActivity}) {
            const auto entry = std::ranges::find(*list, targetId, &ActivityModel::id);
            if (entry == list->end()) continue;
            list->erase(entry);
            ExDebug::Debug("Dropped activity " + std::to_string(targetId), Tags::Activity);
        }
        // Stored before the new request, so the activity does not return from the cache at the
        // next launch if that request fails.
        SaveToLocal();
    }
    RefreshActivity();
}

void ActivitySystemManager::ReadActivityListModel() {
    localListModel =
        RequestApiManager::JsonDeserializeObject<ActivityListModel>(App::Prefs().GetString(LocalActivityListKey));
}

// Needs a list in localListModel, as it is read unchecked; both callers make sure of that.
void ActivitySystemManager::SaveToLocal() const {
    const std::string json = ToJson(*localListModel);
    Log::Info("json:\n" + json);
    App::Prefs().SetString(LocalActivityListKey, json);
}

ActivitySystemManager::AbstractType ActivitySystemManager::TypeToAbstractType(ActivityType type) {
    switch (type) {
        case ActivityType::person: return AbstractType::person;
        case ActivityType::teamBattle:
        case ActivityType::teamChest: return AbstractType::team;
        default: return AbstractType::none;
    }
}

// Picks one activity per place. Among the running ones the first in the list wins, as try_emplace
// leaves a taken place alone; ended ones then overwrite. With chest 12 and battle 11 running, the
// team's place shows chest 12, but once battle 9 is among the ended ones it shows battle 9.
void ActivitySystemManager::CheckLocalData() {
    if (!isInit || !localListModel) return;
    currentActivityDic.clear();
    for (const ActivityModel& running : localListModel->currentActivity)
        currentActivityDic.try_emplace(TypeToAbstractType(running.type), running);
    // A result keeps its button from the next activity until the player has seen it.
    for (const ActivityModel& ended : localListModel->lastActivity)
        currentActivityDic[TypeToAbstractType(ended.type)] = ended;
    ShowActivityButton();
}

void ActivitySystemManager::ShowActivityButton() const {
    // All are hidden first, because a place may have lost its activity or passed from the chest to
    // the battle, which have separate buttons.
    for (const auto& button : {personBtn, teamChestBtn, teamBattleBtn}) button->GetNode().SetActive(false);
    for (const auto& [place, model] : currentActivityDic) ShowEachActivityButton(model);
}

void ActivitySystemManager::ShowEachActivityButton(const ActivityModel& model) const {
    if (model.type == ActivityType::person) personBtn->SetupWithModel(model);
    if (model.type == ActivityType::teamBattle) teamBattleBtn->SetupWithModel(model);
    if (model.type == ActivityType::teamChest) teamChestBtn->SetupWithModel(model);
}

void ActivityButton::OnShow() { GameManager::OnCountDownOne->Subscribe(Bind<&ActivityButton::SetTimeText>(*this)); }
void ActivityButton::OnHide() { GameManager::OnCountDownOne->Unsubscribe(*this); }

void ActivityButton::SetupWithModel(const ActivityModel& model) {
    // The button may have been hidden by ShowActivityButton just before; showing it also lets it
    // follow the tick.
    GetNode().SetActive(true);
    activityModel = model;
    SetTimeText();
}

void ActivityButton::SetTimeText() {
    if (activityModel) timeText->SetText(ActivitySystemManager::GetLeftTime(activityModel->endTime));
}

void ActivityButton::PressBtn() {
    if (!activityModel) return;
    const ActivityModel model = *activityModel;
    // Judged by the clock at the press, not by the list the activity came from. One that ran out
    // since the last answer already opens its finished popup.
    const bool isEnd = ActivitySystemManager::HasEnded(model);
    PopUpManager& popups = Popups();
    if (model.type == ActivityType::teamChest) {
        // A team id above 0 means that the player is in a team. The chest's popup is chosen by
        // this alone, whether or not the chest has ended.
        const bool isJoin = TeamManager::Instance().GetMyTeamId() > 0;
        BaseEventManager::Track("home_click_team_chest");
        BaseEventManager::TrackThinkingData("home_click_team_chest", {{"is_join", isJoin}});
        isJoin ? popups.OpenActivityTeamChest(model) : popups.OpenActivity_TeamJoin();
    } else if (model.type == ActivityType::teamBattle) {
        TrackTournamentClick("home_click_team_tournament", isEnd);
        isEnd ? popups.OpenActivity_TeamCollectFinished(model) : popups.OpenActivity_TeamCollecting(model);
    } else if (model.type == ActivityType::person) {
        TrackTournamentClick("home_click_star_tournament", isEnd);
        isEnd ? popups.OpenActivity_PersonCollectFinished(model) : popups.OpenActivity_PersonCollecting(model);
    }
}

}  // namespace orvandel
