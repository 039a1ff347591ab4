/*
 * Fills and drives the two sheets about a team. The join sheet opens with the record it is given,
 * fetches the full one by its id, shows it with the members, and sends a join request whose answer
 * updates the page, analytics and the home tab. The sheet of the player's own team reads what the
 * page holds and leads on to the popups for leaving and editing. Both show their facts through
 * ShowFacts, but take level and helps from different places.
 */
#include "teams/popups/TeamSheets.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ShownName.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/layout/HomeLayout.h"
#include "teams/badges/TeamSystem_Flag.h"
#include "teams/members/Team_Mumber.h"
#include "teams/page/TeamSystemPanel.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

using enum TeamSystemPanel::TeamPanel;
using Tab = HomeLayout::TabType;

// False as long as there is no home layout, so callers need no test of their own.
bool IsHomeOn(Tab tab) { return HomeLayout::Existing() && HomeLayout::Existing()->IsCurrent(tab); }

std::string_view JoinSource() {
    // The tab is tested first, so the team page is asked for its panel just while the team tab is
    // current. A join from anywhere else counts as "rank".
    if (!IsHomeOn(Tab::team)) return "rank";
    return TeamSystemPanel::Instance().currentPanelType == SearchPanel ? "search" : "team_list";
}

}  // namespace

void TeamSheet::ShowFacts(const TeamInfo& team, int64_t level, int64_t helps) {
    flagImage->Show(team.badgeId);
    teamNameText->SetText(ShownName(team.teamName));
    descText->SetText(team.teamDescription);
    descText->GetNode().SetActive(!team.teamDescription.empty());
    mumberText->SetText(team.SizeText());
    teamLevelText->SetText(std::to_string(level));
    teamHelpsText->SetText(std::to_string(helps));
    requiredLevelText->SetText(std::to_string(team.requiredLevel));
    typeText->SetTerm(team.teamClosed ? "Closed" : "Open");
    // A team may come without a country, and the lookup then gets an empty code.
    countryText->SetText(GameManager::Instance().countryTool.GetFullCountryName(team.countryName.value_or("")));
}

void JoinTeam::Init(const TeamInfo& teamInfo) {
    // Serves until the answer replaces it: the fetch takes its id from here, and after a failed
    // fetch OnJoinClick still checks the level and joins with this record.
    representativeTeam = teamInfo;
    closeButton->onClick.Subscribe(Bind<&PopUpManager::CloseTeamInfo_Join>(Popups()));
    joinButton->onClick.Subscribe(*this, [this, id = teamInfo.id] { OnJoinClick(id); });
    RefreshView();
}

void JoinTeam::RefreshView() {
    Loading->SetActive(true);
    IGetRandomTeamList& teams = *TeamSystemPanel::teamSystem;
    teams.RequestTeamInfo(std::to_string(representativeTeam.id), Bind<&JoinTeam::GetJoinTeamMembers>(*this));
}

void JoinTeam::GetJoinTeamMembers(bool result, const TeamInfo& team) {
    Loading->SetActive(false);
    failedNote->SetActive(!result);
    if (!result) return TeamSystemPanel::ActionCallBackFailed(RandomTeamsPanel);
    representativeTeam = team;
    ShowMembers(*content, rowTemplate, team.memberList);
    // Adds up the members in place of the record's own totals: members of level 120 and 80 with 3
    // and 5 helps show 200 and 8.
    int64_t levels = 0, helps = 0;
    for (const TeamMemberData& member : team.memberList) {
        levels += member.level;
        helps += member.helpCount;
    }
    ShowFacts(team, levels, helps);
}

void JoinTeam::OnJoinClick(int teamId) {
    // Stops before the event and the request. A player at exactly the required level passes.
    if (GameManager::Instance().maxLevelID < representativeTeam.requiredLevel)
        return TeamManager::ToastJoinTeamLevelLimit();
    BaseEventManager::TrackIncludeTD("team_click_join", Pairs{"source", JoinSource()});
    Loading->SetActive(true);
    IGetRandomTeamList& teams = *TeamSystemPanel::teamSystem;
    teams.RequestJoinTeam(teamId, {App::Owner(), std::bind_front(JoinCallBack, Ref(this), representativeTeam)});
}

// The team is a copy bound at the click, so it stays usable after the popup has closed.
void JoinTeam::JoinCallBack(const Ref<JoinTeam>& popup, const TeamInfo& team, bool success) {
    if (popup) popup->Loading->SetActive(false);
    if (!success) return TeamSystemPanel::ActionCallBackFailed(RandomTeamsPanel);
    BaseEventManager::TDSet("current_team_id", team.id);
    BaseEventManager::TDSet("current_team_name", team.teamName);
    if (TeamSystemPanel* page = TeamSystemPanel::Existing()) page->UpdateMyInfo_CompulsionRequest();
    if (popup) Popups().CloseTeamInfo_Join();
    // For a closed team success can mean an application that waits for approval, so the home
    // screen stays on its tab and listeners hear of waiting, not of joining.
    if (team.teamClosed) return TeamSystemPanel::OnPlayerWaitedTeam->Raise();
    if (IsHomeOn(Tab::rank)) HomeLayout::Instance().ToIndex(static_cast<int>(Tab::team));
    TeamSystemPanel::OnPlayerJoinedTeam->Raise();
}

void MyTeamInfo::OnCreate() {
    closeButton->onClick.Subscribe(Bind<&PopUpManager::CloseTeamInfo_Myteam>(Popups()));
    // Neither this closure nor the next captures the popup, so closing it as the last step leaves
    // them nothing to touch.
    leaveButton->onClick.Subscribe(*this, [] {
        Popups().OpenLeaveTeam();
        Popups().CloseTeamInfo_Myteam();
    });
    updateButton->onClick.Subscribe(*this, [] {
        BaseEventManager::TrackIncludeTD("team_click_update");
        Popups().OpenTeamEditPopup();
        Popups().CloseTeamInfo_Myteam();
    });

    const TeamInfo team = TeamSystemPanel::OwnTeam();
    // Uses the totals the server sent with the team, so no member list is needed here.
    ShowFacts(team, team.totalLevel, team.weeklyHelp);
    const TeamJobType job = TeamSystemPanel::OwnJob();
    updateButton->GetNode().SetActive(job == TeamJobType::leader || job == TeamJobType::co_leader);
}

}  // namespace orvandel
