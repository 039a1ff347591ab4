/*
 * Shows teams as rows, either those the server offers or those a search finds, and opens a team's
 * popup from its row. Both panels send their request through TeamSystemPanel::teamSystem and get
 * the answer in RefreshCallBack, which reports a failure under its own panel or passes the teams
 * to ShowTeams. A row keeps a copy of its team for the later click.
 */
#include "teams/list/TeamListPanels.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ShownName.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "teams/badges/TeamSystem_Flag.h"
#include "teams/page/TeamSystemPanel.h"

namespace orvandel {
namespace {

using enum TeamSystemPanel::TeamPanel;

// Builds the rows anew in the order of `teams`; an empty list leaves none. `content` must lie
// inside a ScrollView.
void ShowTeams(Node& content, const Template& row, const std::vector<TeamInfo>& teams) {
    RemoveRows(content);
    for (const TeamInfo& team : teams) content.Instantiate(row).Get<TeamList_Team>()->SetAttritube(team);
    content.GetInParents<ScrollView>()->SetVerticalPosition(1);
}

}  // namespace

void TeamList_Team::OnCreate() { joinButton->onClick.Subscribe(Bind<&TeamList_Team::OnJoinClick>(*this)); }

void TeamList_Team::SetAttritube(const TeamInfo& team) {
    representativeTeam = team;
    nameText->SetText(ShownName(team.teamName));
    teamMumberText->SetText(team.SizeText());
    teamIcon->Show(team.badgeId);
    waittingGo->SetActive(team.isWaiting);
}

void TeamList_Team::OnJoinClick() {
    // Both lists use this row, so the open panel decides which event is tracked. A panel other
    // than RandomTeamsPanel counts as the search.
    const bool isOffered = TeamSystemPanel::Instance().currentPanelType == RandomTeamsPanel;
    BaseEventManager::Track(isOffered ? "team_random_click_join" : "team_search_click_join");
    Popups().OpenTeamInfo_Join(representativeTeam);
}

void Team_TeamListPanel::RefreshView() {
    IGetRandomTeamList& teams = *TeamSystemPanel::teamSystem;
    teams.GetRandomTeams(Bind<&Team_TeamListPanel::RefreshCallBack>(*this));
}

void Team_TeamListPanel::RefreshCallBack(bool result, const std::vector<TeamInfo>& teams) {
    // A failure hides the note as well, since it does not tell whether there are teams. It also
    // returns before ShowTeams, so the earlier rows stay.
    emptyNote->SetActive(result && teams.empty());
    if (!result) return TeamSystemPanel::ActionCallBackFailed(RandomTeamsPanel);
    ShowTeams(*contentTransform, rowTemplate, teams);
}

void Team_SearchTeamPanel::OnCreate() {
    searchButton->onClick.Subscribe(Bind<&Team_SearchTeamPanel::OnSearchClick>(*this));
    clearButton->onClick.Subscribe(*this, [this] { searchInput->SetText({}); });
}

void Team_SearchTeamPanel::OnSearchClick() {
    BaseEventManager::TrackIncludeTD("team_click_search");
    ITeamSearchList& search = *TeamSystemPanel::teamSystem;
    search.SearchTeams(searchInput->GetText(), Bind<&Team_SearchTeamPanel::RefreshCallBack>(*this));
}

void Team_SearchTeamPanel::RefreshCallBack(bool result, const std::vector<TeamInfo>& teams) {
    if (!result) return TeamSystemPanel::ActionCallBackFailed(SearchPanel);
    ShowTeams(*contentTrans, rowTemplate, teams);
}

}  // namespace orvandel
