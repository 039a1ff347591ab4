// The popups of teams.
#include "core/popups/PopUpManager.h"

namespace orvandel {
namespace {

using enum PopShowType;

// TODO(teams): put each template function, void(Node& root), in place of its nullptr.
constexpr PopupTemplate kTeamInfoJoin{"teamInfo_join", Scale, nullptr};
constexpr PopupTemplate kTeamInfoMyteam{"teamInfo_Myteam", Scale, nullptr};
constexpr PopupTemplate kLeaveTeam{"leaveTeam", Scale, nullptr};
constexpr PopupTemplate kChooseTeamLogo{"ChooseTeamLogo", Scale, nullptr};
constexpr PopupTemplate kPromoteMember{"promoteMember", Scale, nullptr};
constexpr PopupTemplate kDeomoteMember{"deomoteMember", Scale, nullptr};
constexpr PopupTemplate kKickMember{"kickMember", Scale, nullptr};
constexpr PopupTemplate kChangeCoLeader{"changeCoLeader", Scale, nullptr};
constexpr PopupTemplate kTeamNameInput{"teamNameInput", Card, nullptr};
constexpr PopupTemplate kTeamEditPopup{"TeamEditPopup", Scale, nullptr};

}  // namespace

void PopUpManager::OpenTeamInfo_Join([[maybe_unused]] const TeamInfo& teamInfo) {
    // TODO(teams): if (auto* popup = OpenAs<JoinTeam>(kTeamInfoJoin)) popup->Init(teamInfo);
    Open(kTeamInfoJoin);
}
void PopUpManager::CloseTeamInfo_Join() { Close(kTeamInfoJoin); }

void PopUpManager::OpenTeamInfo_Myteam() { Open(kTeamInfoMyteam); }
void PopUpManager::CloseTeamInfo_Myteam() { Close(kTeamInfoMyteam); }

void PopUpManager::OpenLeaveTeam() { Open(kLeaveTeam); }
void PopUpManager::CloseLeaveTeam() { Close(kLeaveTeam); }

void PopUpManager::OpenChooseTeamLogo() { Open(kChooseTeamLogo); }
void PopUpManager::CloseChooseTeamLogo() { Close(kChooseTeamLogo); }

void PopUpManager::OpenPromoteMember([[maybe_unused]] const TeamMemberData& member) {
    // TODO(teams): if (auto* popup = OpenAs<PromoteMemberPopup>(kPromoteMember)) popup->Init(member);
    Open(kPromoteMember);
}
void PopUpManager::ClosePromoteMember() { Close(kPromoteMember); }

void PopUpManager::OpenDeomoteMember([[maybe_unused]] const TeamMemberData& member) {
    // TODO(teams): if (auto* popup = OpenAs<DeomoteMemberPopup>(kDeomoteMember)) popup->Init(member);
    Open(kDeomoteMember);
}
void PopUpManager::CloseDeomoteMember() { Close(kDeomoteMember); }

void PopUpManager::OpenKickMember([[maybe_unused]] const TeamMemberData& member) {
    // TODO(teams): if (auto* popup = OpenAs<KickMemberPopup>(kKickMember)) popup->Init(member);
    Open(kKickMember);
}
void PopUpManager::CloseKickMember() { Close(kKickMember); }

void PopUpManager::OpenChangeCoLeader([[maybe_unused]] const std::string& fromMemberName,
                                      [[maybe_unused]] const TeamMemberData& newMember) {
    // TODO(teams): if (auto* popup = OpenAs<ChangeCoLeader>(kChangeCoLeader)) popup->Init(fromMemberName, newMember);
    Open(kChangeCoLeader);
}
void PopUpManager::CloseChangeCoLeader() { Close(kChangeCoLeader); }

void PopUpManager::OpenTeamInput() { Open(kTeamNameInput); }
void PopUpManager::OpenSettingNameInput() {
    // TODO(teams): if (auto* popup = OpenAs<TeamInputPopup>(kTeamNameInput)) popup->isSetting = true;
    Open(kTeamNameInput);
}
void PopUpManager::CloseTeamInput() { Close(kTeamNameInput); }

void PopUpManager::OpenTeamEditPopup() { Open(kTeamEditPopup); }
void PopUpManager::CloseTeamEditPopup() { Close(kTeamEditPopup); }

}  // namespace orvandel
