/*
 * Forwards the screens' calls to the `TeamManager` singleton, changing names where the two differ.
 * Nothing is stored or checked here, so the service's outcome comes through unchanged: a refused
 * request completes with false, and a random list or search that the service drops doesn't
 * complete.
 */
#include "teams/service/MyTeam.h"

#include "teams/service/TeamManager.h"

namespace orvandel {

void MyTeam::GetUserTeam(TeamCallback callback) { TeamManager::Instance().RequestUserTeam(callback); }

void MyTeam::SendChatRequest(ChatType type, DoneCallback callback) {
    TeamManager::Instance().RequestSentChat(type, callback);
}

void MyTeam::GetTeamChatList(ChatListCallback callback) { TeamManager::Instance().RequestChatList(callback); }

// The service answers from a stored date in a static method, so no instance is involved.
bool MyTeam::CanRequest() { return TeamManager::CanRequestProp(); }

std::string MyTeam::RequestPropResetTime() { return TeamManager::RequestPropResetTime(); }

// Only the help id goes on; the rest of the entry, such as its time, plays no part in the request.
void MyTeam::HelpClick(const TeamChatData& data, RecieveCallback callback) {
    TeamManager::Instance().RequestHelpMember(data.helpId, callback);
}

void MyTeam::GetRandomTeams(TeamListCallback callback) { TeamManager::Instance().RequestRandomTeam(callback); }

void MyTeam::RequestTeamInfo(const std::string& teamID, TeamCallback callback) {
    TeamManager::Instance().RequestTeamInfo(teamID, callback);
}

void MyTeam::RequestJoinTeam(int teamId, DoneCallback callback) {
    TeamManager::Instance().RequestJoinTeam(teamId, callback);
}

// The price is no argument here, because the service adds `kFoundingPrice` itself.
void MyTeam::CreateTeam(const TeamInfo& info, DoneCallback callback) {
    TeamManager::Instance().RequestCreatTeam(info, callback);
}

// The service makes no check for a team before this one, so it is also sent for a player who has
// none.
void MyTeam::ReqeusetRecieveAllRecoredProp(RecieveCallback callback) {
    TeamManager::Instance().RequestRecieveAllRecoredProp(callback);
}

void MyTeam::ExitTeam(DoneCallback callback) { TeamManager::Instance().RequestExitTeam(callback); }

void MyTeam::KickMember(int memberId, DoneCallback callback) {
    TeamManager::Instance().RequestKickMember(memberId, callback);
}

void MyTeam::ChangeMemberJob(int memberId, TeamJobType jobType, DoneCallback callback) {
    TeamManager::Instance().RequestChangeMemberJob(memberId, jobType, callback);
}

void MyTeam::RequestUpdateTeam(const TeamInfo& info, DoneCallback callback) {
    TeamManager::Instance().RequestUpdateTeam(info, callback);
}

void MyTeam::RequestApprove(int messageId, DoneCallback callback) {
    TeamManager::Instance().RequestApprove(messageId, callback);
}

void MyTeam::RequestReject(int messageId, DoneCallback callback) {
    TeamManager::Instance().RequestReject(messageId, callback);
}

void MyTeam::SearchTeams(const std::string& teamName, TeamListCallback callback) {
    TeamManager::Instance().RequestSearchTeam(teamName, callback);
}

}  // namespace orvandel
