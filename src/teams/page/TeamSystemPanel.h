#pragma once

#include <array>

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"
#include "teams/page/StatusView.h"
#include "teams/service/TeamManager.h"

namespace orvandel {

class Button;
class TeamSystemBase;
class Team_TabButton;

enum class TeamStatus { islock, loading, failed, noresult, none };
using TeamStatusView = StatusView<TeamStatus::none>;

/// The team page of the home screen. It loads the player's team into the team service's state, which it also shows
/// under the same names. Only the home layout with teams has one, so reach it through `Existing`.
class TeamSystemPanel final : public Singleton<TeamSystemPanel> {
public:
    /// The first five are the sub-panels. `TeamSystem` names the page itself in the log.
    enum class TeamPanel { RandomTeamsPanel, CreatePanel, SearchPanel, ChatPanel, MyTeamPanel, TeamSystem, NullPanel };
    static constexpr size_t kPanelCount = 5;
    static constexpr std::string_view GetPlayerTeamKey = StoredKeys::PlayerTeam;

    // The team service's state; see `TeamManager`.
    static inline PerRun<MyTeam>& teamSystem = TeamManager::teamSystem;
    static inline PerRun<std::optional<TeamInfo>>& myTeam = TeamManager::myTeam;
    static inline PerRun<std::optional<TeamMemberData>>& myData = TeamManager::myData;
    static inline PerRun<bool>& PlayerIsHaveTeam = TeamManager::PlayerIsHaveTeam;

    static inline StaticEvent<> OnPlayerLeaveTeam;
    static inline StaticEvent<> OnPlayerJoinedTeam;
    /// The player has applied to a closed team.
    static inline StaticEvent<> OnPlayerWaitedTeam;

    /// `myTeam`, or an empty team with a negative id.
    static TeamInfo OwnTeam() { return myTeam->value_or(TeamInfo{.id = TeamInfo::kNoTeam}); }
    static TeamJobType OwnJob() { return myData->value_or(TeamMemberData{}).job; }
    /// By level, highest first; equals keep their order.
    static std::vector<TeamMemberData> SortList(std::vector<TeamMemberData> list);
    static void ActionCallBackFailed(TeamPanel panelName);
    /// `UpdateMyInfo`, and then the open sub-panel once more.
    static void RefreshCurrentView();

    /// Loads the player's team once teams are unlocked.
    void CheckUnlock();
    /// Reloads the team and keeps the open sub-panel. A member's team comes from the server once a run, and after that
    /// from the cache; for anyone else the server is asked each time.
    void UpdateMyInfo();
    /// Reloads the team and returns to the default sub-panel.
    void UpdateMyInfo_ChangeTab();
    /// Always asks the server.
    void UpdateMyInfo_CompulsionRequest() { OnFirstGetTeam(); }
    /// Takes over the description and the terms of joining after an edit.
    void ChangeMyTeamInfo(const TeamInfo& createTeamInfo);
    /// The server has said that the player is in no team.
    void OnPlayerWasKicked();

    void LoadingStart() { statusView->ChangeStatus(TeamStatus::loading); }
    void LoadingFinish(bool success) { statusView->ChangeStatus(success ? TeamStatus::none : TeamStatus::failed); }
    void LoadingNoResult() { statusView->ChangeStatus(TeamStatus::noresult); }

    void OpenPanel(TeamPanel teamPanel);
    void PressTeamPanel(TeamPanel teamPanel);
    /// Shows the tabs of a player with or without a team, and opens one of them.
    void CheckHaveTeam();

    TeamPanel currentPanelType = TeamPanel::RandomTeamsPanel;
    Ref<Button> teamButton, createButton, searchButton, chatButton, myTeamButton;
    /// These two are in the order of `TeamPanel`.
    std::array<Template, kPanelCount> panelTemplates;
    std::array<Ref<Team_TabButton>, kPanelCount> buttonCanvasGroups;
    Ref<Node> ChildPanelTransform;
    Ref<TeamStatusView> statusView;
    /// The tab bar, hidden until the first team is loaded.
    Ref<Node> buttonsLayer;

private:
    static inline PerRun<bool> isFirstRequest{true};

    void OnCreate() override;
    void OnFirstFrame() override;

    void GetUserTeam();
    void OnFirstGetTeam();
    /// A server's answer says that the player is in no team.
    void OnNoTeamAnswer();
    void GetMyTeamInfoCallBack(bool result, const TeamInfo& team);
    void LoadTeamFromLocal();
    void OnPlayerTeamGet(const TeamInfo& team);
    static void UpdateMyMemberData();
    void InstantiateUI();
    void AddScrollEnableHelp();
    Button& TabOf(TeamPanel panel) const;

    /// The sub-panel to reopen after the next load.
    TeamPanel isOpeningPanel = TeamPanel::NullPanel;
    std::vector<Ref<Node>> childPanels;
    Ref<TeamSystemBase> currentPanel;
    bool isInit = false;
};

void BuildTeamPage(Node& root);

}  // namespace orvandel
