/*
 * Six abstract interfaces divide the team service, and `ITeamSystem` joins them, so that one
 * object can serve each screen through the narrow type it needs. Requests answer through a
 * callback handed in with the call; only the two questions about the booster wait return their
 * answer directly.
 */
#pragma once

#include "teams/protocol/TeamCallbacks.h"

// What the team screens may ask of the team service, one narrow interface for each kind of screen. Every check, toast
// and rule of completion is `TeamManager`'s.
namespace orvandel {

class IMyTeamData {
public:
    virtual ~IMyTeamData() = default;
    virtual void GetUserTeam(TeamCallback callback) = 0;
};

class IChat {
public:
    virtual ~IChat() = default;
    virtual void SendChatRequest(ChatType type, DoneCallback callback) = 0;
    virtual void GetTeamChatList(ChatListCallback callback) = 0;
    // Decided from the stored end of the wait, without a request to the server.
    virtual bool CanRequest() = 0;
    virtual std::string RequestPropResetTime() = 0;
    virtual void HelpClick(const TeamChatData& data, RecieveCallback callback) = 0;
};

class IGetRandomTeamList {
public:
    virtual ~IGetRandomTeamList() = default;
    virtual void GetRandomTeams(TeamListCallback callback) = 0;
    // The id is text here but a number in `RequestJoinTeam`, so a caller that holds one form has
    // to convert it for the other.
    virtual void RequestTeamInfo(const std::string& teamID, TeamCallback callback) = 0;
    virtual void RequestJoinTeam(int teamId, DoneCallback callback) = 0;
};

class ICreateTeam {
public:
    virtual ~ICreateTeam() = default;
    virtual void CreateTeam(const TeamInfo& info, DoneCallback callback) = 0;
    virtual void ReqeusetRecieveAllRecoredProp(RecieveCallback callback) = 0;
};

class IMyteam {
public:
    virtual ~IMyteam() = default;
    virtual void ExitTeam(DoneCallback callback) = 0;
    virtual void KickMember(int memberId, DoneCallback callback) = 0;
    virtual void ChangeMemberJob(int memberId, TeamJobType jobType, DoneCallback callback) = 0;
    virtual void RequestUpdateTeam(const TeamInfo& info, DoneCallback callback) = 0;
    virtual void RequestApprove(int messageId, DoneCallback callback) = 0;
    virtual void RequestReject(int messageId, DoneCallback callback) = 0;
};

class ITeamSearchList {
public:
    virtual ~ITeamSearchList() = default;
    virtual void SearchTeams(const std::string& teamName, TeamListCallback callback) = 0;
};

// The bases share no common root and no method name, so an implementation overrides each method
// once and converts to any base without ambiguity.
class ITeamSystem : public IMyTeamData,
                    public IChat,
                    public IGetRandomTeamList,
                    public ICreateTeam,
                    public IMyteam,
                    public ITeamSearchList {};

}  // namespace orvandel
