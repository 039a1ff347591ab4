/*
 * Loads the player's team, from the server or from a cached copy in the preferences, and decides
 * which tabs and which sub-panel the page shows. Either source leads to OnPlayerTeamGet, which
 * updates the shared state, builds the sub-panels on the first load and lets CheckHaveTeam open
 * one of them. The wish to stay on a sub-panel is carried through a load in isOpeningPanel, so it
 * has to be set before the load starts.
 */
#include "teams/page/TeamSystemPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/data/GameUserData.h"
#include "core/net/RequestManager.h"
#include "core/ui/UIDragEventPass.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "teams/page/TeamSystemBase.h"
#include "teams/page/Team_TabButton.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

using enum TeamSystemPanel::TeamPanel;

std::string_view NameOf(TeamSystemPanel::TeamPanel panel) {
    // Indexed by the enum value, so the names must keep the order of TeamPanel.
    constexpr std::string_view kNames[] = {"RandomTeamsPanel", "CreatePanel", "SearchPanel", "ChatPanel",
                                           "MyTeamPanel",      "TeamSystem",  "NullPanel"};
    return kNames[static_cast<size_t>(panel)];
}

void WriteCache(const TeamInfo& team) { App::Prefs().SetString(TeamSystemPanel::GetPlayerTeamKey, ToJson(team)); }

std::optional<TeamInfo> ReadCache() {
    const Value stored = ParseJson(App::Prefs().GetString(TeamSystemPanel::GetPlayerTeamKey)).value_or(Value());
    TeamInfo team;
    int misfits = 0;
    // A cache that is absent or cannot be parsed becomes an empty value and fails the id test. A
    // single misfit rejects the whole team, so a half-read one never reaches the page.
    if (!stored["id"].IsNumber() || !FromValue(stored, team, &misfits) || misfits > 0) return std::nullopt;
    return team;
}

}  // namespace

void TeamSystemBase::OnPanelOpen() {
    ExDebug::Debug("OnPanelOpen:" + GetNode().name, Tags::TeamSystem);
    RefreshView();
}

void TeamSystemBase::OnPanelLeave() { ExDebug::Debug("OnPanelLeave:" + GetNode().name, Tags::TeamSystem); }

void RemoveRows(Node& content) {
    for (Node* row : content.Children()) row->DestroyNow();
}

std::vector<TeamMemberData> TeamSystemPanel::SortList(std::vector<TeamMemberData> list) {
    // Levels 5, 9, 5 of members A, B, C give B, A, C.
    std::ranges::stable_sort(list, std::greater(), &TeamMemberData::level);
    return list;
}

void TeamSystemPanel::ActionCallBackFailed(TeamPanel panelName) {
    ExDebug::Debug(fmt::format("A request of {} failed", NameOf(panelName)), ExDebug::kRed, Tags::TeamSystem);
}

void TeamSystemPanel::RefreshCurrentView() {
    TeamSystemPanel* page = Existing();
    if (!page) return;
    page->UpdateMyInfo();
    // Read only after the reload, which may have opened another sub-panel.
    if (page->currentPanel) page->currentPanel->RefreshView();
}

void TeamSystemPanel::OnCreate() {
    Singleton::OnCreate();
    TeamManager::Instance().teamPanel = this;
    RequestManager::OnNoTeamAnswer->Subscribe(Bind<&TeamSystemPanel::OnNoTeamAnswer>(*this));
}

void TeamSystemPanel::OnFirstFrame() {
    CheckUnlock();
    // Joining or leaving makes the cached team out of date, so both events go to the server and
    // not to the cache.
    OnPlayerJoinedTeam->Subscribe(Bind<&TeamSystemPanel::UpdateMyInfo_CompulsionRequest>(*this));
    OnPlayerLeaveTeam->Subscribe(Bind<&TeamSystemPanel::UpdateMyInfo_CompulsionRequest>(*this));
}

void TeamSystemPanel::CheckUnlock() {
    if (GameManager::Instance().IsUnlockTeam()) UpdateMyInfo();
}

void TeamSystemPanel::UpdateMyInfo() {
    isOpeningPanel = currentPanelType;
    GetUserTeam();
    if (!*PlayerIsHaveTeam) {
        isOpeningPanel = currentPanelType;  // Once more, since the server's answer is a second load.
        UpdateMyInfo_CompulsionRequest();
    } else if (currentPanel && currentPanelType == ChatPanel) {
        currentPanel->RefreshView();
    }
}

void TeamSystemPanel::UpdateMyInfo_ChangeTab() {
    // With NullPanel, CheckHaveTeam picks the default: chat for a member, the team list for anyone
    // else.
    isOpeningPanel = NullPanel;
    GetUserTeam();
}

void TeamSystemPanel::ChangeMyTeamInfo(const TeamInfo& createTeamInfo) {
    if (!*myTeam) return;
    TeamInfo& team = **myTeam;
    team.requiredLevel = createTeamInfo.requiredLevel;
    team.teamClosed = createTeamInfo.teamClosed;
    team.teamDescription = createTeamInfo.teamDescription;
    // Without this the next load from the cache would bring the old terms back.
    WriteCache(team);
}

void TeamSystemPanel::OnPlayerWasKicked() {
    // The cached team has to go as well, or the next LoadTeamFromLocal would restore the
    // membership.
    App::Prefs().DeleteKey(GetPlayerTeamKey);
    if (std::exchange(*PlayerIsHaveTeam, false)) {
        myData->reset();
        myTeam->reset();
    }
    TeamManager::Instance().userTeamData.reset();
    InstantiateUI();
    CheckHaveTeam();
}

void TeamSystemPanel::OnNoTeamAnswer() {
    // For a player already known to have no team the answer changes nothing, so the open sub-panel
    // is not reset.
    if (*PlayerIsHaveTeam) OnPlayerWasKicked();
}

void TeamSystemPanel::GetUserTeam() {
    // The flag is static and spent when the request is sent, so a page built again in the same run
    // starts from the cache.
    if (std::exchange(*isFirstRequest, false))
        OnFirstGetTeam();
    else
        LoadTeamFromLocal();
}

void TeamSystemPanel::OnFirstGetTeam() {
    teamSystem->GetUserTeam(Bind<&TeamSystemPanel::GetMyTeamInfoCallBack>(*this));
}

void TeamSystemPanel::GetMyTeamInfoCallBack(bool result, const TeamInfo& team) {
    // A failure leaves the cache, the shared team and the open sub-panel as they were.
    if (!result) return ActionCallBackFailed(TeamSystem);
    WriteCache(team);
    OnPlayerTeamGet(team);
}

void TeamSystemPanel::LoadTeamFromLocal() {
    if (const std::optional<TeamInfo> team = ReadCache())
        OnPlayerTeamGet(*team);
    else
        ExDebug::Debug("No team is cached", ExDebug::kRed, Tags::TeamSystem);
}

void TeamSystemPanel::OnPlayerTeamGet(const TeamInfo& team) {
    *myTeam = team;
    *PlayerIsHaveTeam = team.id >= 0;
    // Has to follow the two assignments above, which it reads, and precede the opening of a
    // sub-panel, which may ask for OwnJob. An id of 0 counts as a team, -1 does not.
    UpdateMyMemberData();
    InstantiateUI();
    CheckHaveTeam();
}

void TeamSystemPanel::UpdateMyMemberData() {
    // Cleared first, so that no earlier job remains if the player is not in the new list.
    myData->reset();
    if (!*PlayerIsHaveTeam) return;
    for (const TeamMemberData& member : (*myTeam)->memberList)
        if (member.id == GameUserData::Instance().GetUserUid()) *myData = member;
}

void TeamSystemPanel::InstantiateUI() {
    if (std::exchange(isInit, true)) return;
    // The bar must be visible before CheckHaveTeam runs: a tab under a hidden parent is not active
    // in the scene, and the wished sub-panel would be dropped for the default.
    buttonsLayer->SetActive(true);
    for (size_t i = 0; i < kPanelCount; ++i) {
        const auto panel = static_cast<TeamPanel>(i);
        childPanels.emplace_back(ChildPanelTransform->Instantiate(panelTemplates[i]));
        TabOf(panel).onClick.Subscribe(*this, [this, panel] { PressTeamPanel(panel); });
    }
    // Comes after the loop, as it reaches only the lists that exist by then.
    AddScrollEnableHelp();
    CheckHaveTeam();
}

// So that a sideways swipe which begins on a list still turns the home screen's page.
void TeamSystemPanel::AddScrollEnableHelp() {
    for (ScrollView* list : ChildPanelTransform->GetAllInChildren<ScrollView>(true))
        list->GetNode().GetOrAdd<UIDragEventPass>();
}

Button& TeamSystemPanel::TabOf(TeamPanel panel) const {
    // In the order of TeamPanel. TeamSystem and NullPanel have no tab, and at() throws for them.
    return *std::array{teamButton, createButton, searchButton, chatButton, myTeamButton}.at(static_cast<size_t>(panel));
}

void TeamSystemPanel::CheckHaveTeam() {
    const bool isMember = *PlayerIsHaveTeam;
    // The search tab is in neither list, so it stays for players with and without a team.
    for (TeamPanel panel : {RandomTeamsPanel, CreatePanel}) TabOf(panel).GetNode().SetActive(!isMember);
    for (TeamPanel panel : {ChatPanel, MyTeamPanel}) TabOf(panel).GetNode().SetActive(isMember);

    // NullPanel is tested first because TabOf would throw on it. A wished sub-panel whose tab has
    // just been hidden gives way to the default: someone who was on MyTeamPanel and lost the team
    // lands on RandomTeamsPanel.
    if (isOpeningPanel == NullPanel || !TabOf(isOpeningPanel).GetNode().IsActiveInScene())
        OpenPanel(isMember ? ChatPanel : RandomTeamsPanel);
    else
        OpenPanel(std::exchange(isOpeningPanel, NullPanel));
}

void TeamSystemPanel::OpenPanel(TeamPanel teamPanel) {
    const auto index = static_cast<size_t>(teamPanel);
    for (size_t i = 0; i < childPanels.size(); ++i) {
        childPanels[i]->SetActive(i == index);
        buttonCanvasGroups[i]->ChangeButtonState(i == index);
    }
    // Cleared before OnPanelOpen, so that a loading status set by the opening sub-panel is not
    // wiped out. The first call also removes the lock note.
    statusView->ChangeStatus(TeamStatus::none);
    if (currentPanel) currentPanel->OnPanelLeave();
    // Both fields are set before OnPanelOpen, so code that runs during the opening already sees
    // the new sub-panel. A value beyond the sub-panels leaves none open.
    currentPanel = index < childPanels.size() ? childPanels[index]->Get<TeamSystemBase>() : nullptr;
    currentPanelType = teamPanel;
    if (currentPanel) currentPanel->OnPanelOpen();
}

void TeamSystemPanel::PressTeamPanel(TeamPanel teamPanel) {
    OpenPanel(teamPanel);
    std::string tab(NameOf(teamPanel));
    // Only the first event carries the suffix, as in "SearchPanel_True"; the second sends the
    // plain name and the membership as a separate value.
    if (teamPanel == SearchPanel) tab += *PlayerIsHaveTeam ? "_True" : "_False";
    BaseEventManager::Track("switch_subtab", {{"tab", tab}});
    BaseEventManager::TrackThinkingData("team_switch_subtab",
                                        Pairs{"tab", NameOf(teamPanel), "is_join", *PlayerIsHaveTeam});
}

}  // namespace orvandel
