/*
 * Declares the facade that `TeamManager` holds as its static `teamSystem`. It has no fields, so
 * the state behind its answers lives in the service, and the overrides are grouped by the
 * interface they come from.
 */
#pragma once

#include "teams/service/ITeamSystem.h"

namespace orvandel {

/// The team facade: each operation is handed straight to the team service.
class MyTeam final : public ITeamSystem {
public:
    void GetUserTeam(TeamCallback callback) override;

    void SendChatRequest(ChatType type, DoneCallback callback) override;
    void GetTeamChatList(ChatListCallback callback) override;
    // Can turn from false to true with time alone, as the wait runs out; no callback tells of
    // that.
    bool CanRequest() override;
    std::string RequestPropResetTime() override;
    void HelpClick(const TeamChatData& data, RecieveCallback callback) override;

    // The service drops calls while its lock on the random list is held, so not every call gets an
    // answer.
    void GetRandomTeams(TeamListCallback callback) override;
    void RequestTeamInfo(const std::string& teamID, TeamCallback callback) override;
    void RequestJoinTeam(int teamId, DoneCallback callback) override;

    void CreateTeam(const TeamInfo& info, DoneCallback callback) override;
    void ReqeusetRecieveAllRecoredProp(RecieveCallback callback) override;

    void ExitTeam(DoneCallback callback) override;
    void KickMember(int memberId, DoneCallback callback) override;
    void ChangeMemberJob(int memberId, TeamJobType jobType, DoneCallback callback) override;
    void RequestUpdateTeam(const TeamInfo& info, DoneCallback callback) override;
    void RequestApprove(int messageId, DoneCallback callback) override;
    void RequestReject(int messageId, DoneCallback callback) override;

    void SearchTeams(const std::string& teamName, TeamListCallback callback) override;
};

}  // namespace orvandel
