/*
 * Shows the player's own team and runs the bubble menu through which members are managed.
 * RefreshView takes an ordinary member's list from the shared team, while for other jobs it first
 * asks the server; both ways end in OnTeamMembersGet. A tap on a row stores selectMumber and
 * isDemote, and the menu's buttons read these later to choose the popup to open. The requests that
 * change a member are left to those popups.
 */
#include "teams/members/Team_MyTeamPanel.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ShownName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "teams/badges/TeamSystem_Flag.h"
#include "teams/members/Team_Mumber.h"
#include "teams/page/TeamSystemPanel.h"

namespace orvandel {

// The button is found upwards from its face, so promoteImage has to sit inside a Button: the
// result is used without a check.
Node& MyTeam_ChangeState::SecondButton() const { return promoteImage->GetNode().GetInParents<Button>()->GetNode(); }

void MyTeam_ChangeState::ChangeOnlyKick() { SecondButton().SetActive(false); }

void MyTeam_ChangeState::ShowSecondButton(bool demotes) {
    // An earlier ChangeOnlyKick may have switched the button off, and the same bubble serves every
    // row.
    SecondButton().SetActive(true);
    promoteImage->sprite = demotes ? demoteSprite : greenSprite;
    demoteGo->SetActive(demotes);
    remoteGo->SetActive(!demotes);
}

void MyTeam_ChangeState::SetPosition(Vec3 pos, Vec2 screenPos) {
    // On a screen 2400 high the limit is 1200: a finger at 1500 gets upPose, one at exactly 1200
    // gets downPose. The pose comes first, so that the position is set with the new pivot in
    // place.
    OnDirectionChange(screenPos.y > std::floor(Screen::Size().y / 2));
    GetNode().SetPosition(pos);
}

void MyTeam_ChangeState::OnDirectionChange(bool isUp) {
    const Pose& pose = isUp ? upPose : downPose;
    _verticalLayoutGroup->padding.top = pose.paddingTop;
    _verticalLayoutGroup->padding.bottom = pose.paddingBottom;
    bubble->sprite = isUp ? kickUpSprite : kickDownSprite;
    GetNode().SetPivot(pose.pivot);
    GetNode().InvalidateLayout();
}

void Team_MyTeamPanel::OnCreate() {
    myTeamInfo->onClick.Subscribe(Bind<&Team_MyTeamPanel::OnInfoClick>(*this));
    kickButton->onClick.Subscribe(Bind<&Team_MyTeamPanel::OnKickClick>(*this));
    promoteButton->onClick.Subscribe(Bind<&Team_MyTeamPanel::OnPromoteClick>(*this));
    // The menu stays where it is, and would come to point at another member.
    mumberContent->GetInParents<ScrollView>()->onValueChanged.Subscribe(*this, [this](Vec2) { Deselect(); });
}

void Team_MyTeamPanel::OnPanelOpen() {
    // For a leader or co-leader this may only send a request, so the header is then filled from
    // the team already held instead of waiting for the answer.
    TeamSystemBase::OnPanelOpen();
    ShowHeader(TeamSystemPanel::OwnTeam());
}

void Team_MyTeamPanel::RefreshView() {
    if (!*TeamSystemPanel::myTeam) return;
    const TeamInfo team = TeamSystemPanel::OwnTeam();
    if (TeamSystemPanel::OwnJob() == TeamJobType::normal) return OnTeamMembersGet(team);
    // Shown before the request goes out, since the callback hides it; the other order would leave
    // it on if the answer came at once.
    loading->SetActive(true);
    IGetRandomTeamList& teams = *TeamSystemPanel::teamSystem;
    teams.RequestTeamInfo(std::to_string(team.id), Bind<&Team_MyTeamPanel::GetJoinTeamMembers>(*this));
}

void Team_MyTeamPanel::GetJoinTeamMembers(bool result, const TeamInfo& team) {
    loading->SetActive(false);
    if (!result) return TeamSystemPanel::ActionCallBackFailed(TeamSystemPanel::TeamPanel::MyTeamPanel);
    // The player may have lost the team while the answer was on its way.
    if (team.id != TeamSystemPanel::OwnTeam().id) return;
    *TeamSystemPanel::myTeam = team;
    // The shared team is replaced before this, so IsHaveCoLeader searches the same list that the
    // rows show.
    OnTeamMembersGet(team);
}

void Team_MyTeamPanel::OnTeamMembersGet(const TeamInfo& team) {
    // The menu stands at the place of an old row, and selectMumber is a copy of old data, so
    // neither may outlive the list.
    Deselect();
    ShowHeader(team);
    ShowMembers(*mumberContent, rowTemplate, team.memberList);
}

void Team_MyTeamPanel::ShowHeader(const TeamInfo& team) {
    myTeamNameText->SetText(ShownName(team.teamName));
    myTeamMumberText->SetText(team.SizeText());
    flagImage->Show(team.badgeId);
}

void Team_MyTeamPanel::OnInfoClick() {
    BaseEventManager::TrackIncludeTD("team_myteam_click_info");
    Popups().OpenTeamInfo_Myteam();
}

void Team_MyTeamPanel::OnMumberClick(const Team_Mumber& clickMumber, bool isCo_leader) {
    const TeamMemberData& member = clickMumber.memberData;
    // A co-leader gets no menu for the leader.
    if (isCo_leader && member.job == TeamJobType::leader) return;
    // Members are compared by id, because the selection is a copy and not the row's own object.
    if (selectMumber && selectMumber->id == member.id) return Deselect();

    isDemote = member.job == TeamJobType::co_leader;
    if (isCo_leader)
        selectState->ChangeOnlyKick();
    else if (isDemote)
        selectState->ChangeDemote();
    else
        selectState->ChangePremote();
    selectState->Show();
    selectState->SetPosition(clickMumber.GetNode().Position(),
                             clickMumber.GetNode().GetInChildren<PressPoint>()->pixel);
    // Stored last, as the check above needs the previous selection. Being a copy, it stays valid
    // when the row is destroyed.
    selectMumber = member;
}

void Team_MyTeamPanel::Deselect() {
    selectState->Hide();
    selectMumber.reset();
}

void Team_MyTeamPanel::OnKickClick() {
    if (selectMumber) Popups().OpenKickMember(*selectMumber);
    selectState->Hide();
}

void Team_MyTeamPanel::OnPromoteClick() {
    selectState->Hide();
    if (!selectMumber) return;
    // Promoting while someone else is co-leader becomes a swap, which names both members; only a
    // team without a co-leader gets the plain promotion.
    if (isDemote)
        Popups().OpenDeomoteMember(*selectMumber);
    else if (const std::optional<std::string> coLeader = IsHaveCoLeader())
        Popups().OpenChangeCoLeader(*coLeader, *selectMumber);
    else
        Popups().OpenPromoteMember(*selectMumber);
}

std::optional<std::string> Team_MyTeamPanel::IsHaveCoLeader() {
    // OwnTeam returns by value, so the copy is kept in a variable for as long as the loop walks
    // its list.
    const TeamInfo team = TeamSystemPanel::OwnTeam();
    for (const TeamMemberData& member : team.memberList)
        if (member.job == TeamJobType::co_leader) return member.mumberName;
    return std::nullopt;
}

}  // namespace orvandel
