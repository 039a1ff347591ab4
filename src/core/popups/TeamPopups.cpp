// The popups of teams.
#include "core/popups/PopUpManager.h"
#include "teams/list/Team_CreatTeamPanel.h"
#include "teams/popups/ConfirmPopups.h"
#include "teams/popups/TeamInputPopups.h"
#include "teams/popups/TeamSheets.h"

namespace orvandel {
namespace {

using enum PopShowType;

// The component type given to OpenAs below must be one that the row's builder puts in the tree.
// Otherwise the popup still opens, but its Init is skipped without a message.
constexpr PopupTemplate kTeamInfoJoin{"teamInfo_join", Scale, BuildJoinTeam};
constexpr PopupTemplate kTeamInfoMyteam{"teamInfo_Myteam", Scale, BuildMyTeamInfo};
constexpr PopupTemplate kLeaveTeam{"leaveTeam", Scale, BuildLeaveTeam};
constexpr PopupTemplate kChooseTeamLogo{"ChooseTeamLogo", Scale, BuildSelectTeamLogo};
constexpr PopupTemplate kPromoteMember{"promoteMember", Scale, BuildPromoteMember};
constexpr PopupTemplate kDeomoteMember{"deomoteMember", Scale, BuildDeomoteMember};
constexpr PopupTemplate kKickMember{"kickMember", Scale, BuildKickMember};
constexpr PopupTemplate kChangeCoLeader{"changeCoLeader", Scale, BuildChangeCoLeader};
// The only Card row of this table. Card popups use the cover but stay out of the list behind
// HasScalePopup, so this one does not make the level stand still.
constexpr PopupTemplate kTeamNameInput{"teamNameInput", Card, BuildTeamInputPopup};
constexpr PopupTemplate kTeamEditPopup{"TeamEditPopup", Scale, BuildTeamEditPopup};

}  // namespace

void PopUpManager::OpenTeamInfo_Join(const TeamInfo& teamInfo) {
    // The popup is already built and listed when Init receives the team, so the builder has to
    // manage without its data.
    if (auto* popup = OpenAs<JoinTeam>(kTeamInfoJoin)) popup->Init(teamInfo);
}
void PopUpManager::CloseTeamInfo_Join() { Close(kTeamInfoJoin); }

void PopUpManager::OpenTeamInfo_Myteam() { Open(kTeamInfoMyteam); }
void PopUpManager::CloseTeamInfo_Myteam() { Close(kTeamInfoMyteam); }

void PopUpManager::OpenLeaveTeam() { Open(kLeaveTeam); }
void PopUpManager::CloseLeaveTeam() { Close(kLeaveTeam); }

void PopUpManager::OpenChooseTeamLogo() { Open(kChooseTeamLogo); }
void PopUpManager::CloseChooseTeamLogo() { Close(kChooseTeamLogo); }

void PopUpManager::OpenPromoteMember(const TeamMemberData& member) {
    // Promoting, demoting and kicking follow one pattern, but each has its own row and component
    // type, and the two have to be changed together.
    if (auto* popup = OpenAs<PromoteMemberPopup>(kPromoteMember)) popup->Init(member);
}
void PopUpManager::ClosePromoteMember() { Close(kPromoteMember); }

void PopUpManager::OpenDeomoteMember(const TeamMemberData& member) {
    if (auto* popup = OpenAs<DeomoteMemberPopup>(kDeomoteMember)) popup->Init(member);
}
void PopUpManager::CloseDeomoteMember() { Close(kDeomoteMember); }

void PopUpManager::OpenKickMember(const TeamMemberData& member) {
    if (auto* popup = OpenAs<KickMemberPopup>(kKickMember)) popup->Init(member);
}
void PopUpManager::CloseKickMember() { Close(kKickMember); }

void PopUpManager::OpenChangeCoLeader(const std::string& fromMemberName, const TeamMemberData& newMember) {
    // Init takes the name of the present member first and the data of the new one second, in the
    // same order as this function.
    if (auto* popup = OpenAs<ChangeCoLeader>(kChangeCoLeader)) popup->Init(fromMemberName, newMember);
}
void PopUpManager::CloseChangeCoLeader() { Close(kChangeCoLeader); }

// Shares its row with OpenSettingNameInput and leaves isSetting at the component's own default.
void PopUpManager::OpenTeamInput() { Open(kTeamNameInput); }
void PopUpManager::OpenSettingNameInput() {
    // The same popup, told apart only by this flag, which is set once Open has returned. Code that
    // runs during building cannot rely on it.
    if (auto* popup = OpenAs<TeamInputPopup>(kTeamNameInput)) popup->isSetting = true;
}
// Serves both ways of opening, since Close goes by the name "teamNameInput" alone.
void PopUpManager::CloseTeamInput() { Close(kTeamNameInput); }

void PopUpManager::OpenTeamEditPopup() { Open(kTeamEditPopup); }
void PopUpManager::CloseTeamEditPopup() { Close(kTeamEditPopup); }

}  // namespace orvandel
