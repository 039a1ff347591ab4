/*
 * Turns a team's members into ranked rows and passes a tap on a row to the team's panel.
 * ShowMembers sorts the members, and the place in that order is the rank that SetAttritube
 * receives. SetAttritube decides whether the row is the player's own, which selects the look that
 * Fill writes and later makes OnMumberClick ignore the tap.
 */
#include "teams/members/Team_Mumber.h"

#include "core/data/GameUserData.h"
#include "core/ui/ShownName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "teams/members/Team_MyTeamPanel.h"
#include "teams/page/TeamSystemPanel.h"

namespace orvandel {

void ShowMembers(Node& content, const Template& row, const std::vector<TeamMemberData>& members) {
    RemoveRows(content);
    int index = 0;
    for (const TeamMemberData& member : TeamSystemPanel::SortList(members))
        content.Instantiate(row).Get<Team_Mumber>()->SetAttritube(member, index++);
}

void Team_Mumber::OnCreate() { mumberButton->onClick.Subscribe(Bind<&Team_Mumber::OnMumberClick>(*this)); }

void Team_Mumber::SetAttritube(const TeamMemberData& teamMemberData, int index) {
    memberData = teamMemberData;
    // While myData is empty, no row counts as the player's own, even if the ids match.
    isMyInfo = TeamSystemPanel::myData->has_value() && memberData.id == GameUserData::Instance().GetUserUid();
    myselfGo->SetActive(isMyInfo);
    otherGo->SetActive(!isMyInfo);
    isMyInfo ? InitMyselfInfo(index) : InitOtherInfo(index);
}

void Team_Mumber::Fill(const Look& look, int index) const {
    const bool isLeader = memberData.job == TeamJobType::leader, isCoLeader = memberData.job == TeamJobType::co_leader;
    look.leader->SetActive(isLeader);
    look.coLeader->SetActive(isCoLeader);
    look.commonMember->SetActive(!isLeader && !isCoLeader);
    (isLeader     ? look.leaderNameText
     : isCoLeader ? look.coleaderNameText
                  : look.memberText)
        ->SetText(ShownName(memberData.mumberName));
    look.helpCountText->SetText(std::to_string(memberData.helpCount));
    look.levelText->SetText(std::to_string(memberData.level));

    // Indices 0 to 2 show a medal and an empty text; index 3 shows "4". The check also keeps the
    // sprite lookup inside the array.
    const bool hasMedal = index < std::ssize(rankSprites);
    look.RankingImage->SetEnabled(hasMedal);
    if (hasMedal) look.RankingImage->sprite = rankSprites[index];
    look.rankText->SetText(hasMedal ? "" : std::to_string(index + 1));
}

void Team_Mumber::OnMumberClick() {
    // Null when the row stands in a list outside the player's own team panel; a tap then does
    // nothing.
    auto* panel = GetNode().GetInParents<Team_MyTeamPanel>();
    const TeamJobType viewer = TeamSystemPanel::OwnJob();
    if (!panel || isMyInfo) return;
    // Common members cannot open the menu. The flag tells the panel that the viewer is a co-leader
    // and not the leader.
    if (viewer == TeamJobType::leader || viewer == TeamJobType::co_leader)
        panel->OnMumberClick(*this, viewer == TeamJobType::co_leader);
}

}  // namespace orvandel
