#pragma once

#include "core/net/RequestManager.h"
#include "teams/protocol/TeamCallbacks.h"
#include "teams/protocol/TeamReplies.h"

namespace orvandel {

/// One operation for each endpoint of the team API. It keeps no state, never retries, and completes exactly once.
class TeamRequest {
public:
    static constexpr int isNoTeamCode = RequestManager::isNoTeamCode;
    static constexpr int isWaiitingCode = RequestManager::isWaiitingCode;
    static constexpr int isRejectCode = RequestManager::isRejectCode;

    /// From names and values in turn; null for an odd number of them.
    static Value ToParamDic(const std::vector<std::string>& namesAndValues);

    /// Being in no team is a success, with a negative id.
    void GetUserTeam(TeamCallback completion) const;
    void GetRandomTeam(TeamListCallback completion) const;
    void SearchTeams(const std::string& key, TeamListCallback completion) const;
    void TeamInfo(const std::string& teamID, TeamCallback completion) const;
    /// Charges `price` once the server has founded the team, in the commit that ends its claim (`ServedClaim`).
    void CreatTeam(const orvandel::TeamInfo& info, int price, DoneCallback completion) const;
    void UpdateTeam(const orvandel::TeamInfo& info, DoneCallback completion) const;

    /// A pending application is a success. A refusal shows its reason as a toast.
    void JoinTeam(int teamId, DoneCallback completion) const;
    void Approve(int messageId, DoneCallback completion) const;
    void Reject(int messageId, DoneCallback completion) const;
    void ExitTeam(DoneCallback completion) const;
    void KickMember(int memberId, DoneCallback completion) const;
    void PromoteMember(int memberId, TeamJobType jobType, DoneCallback completion) const;

    /// Oldest first.
    void GetTeamChatList(ChatListCallback completion) const;
    void SentChat(ChatType type, Callback<bool, const HelpModelResponse&> completion) const;
    /// This and the gifts are claims that the server grants once: each completion's credit is stored with the end of
    /// its claim (`ServedClaim`).
    void HelpMember(int helpId, RecieveCallback completion) const;

    void RecievePropList(GiftListCallback completion) const;
    void ReceiveProp(int helpId, RecieveCallback completion) const;
    void RecieveAllRecoredProp(RecieveCallback completion) const;

    void UpdateUserData(const TeamUserData& userData, DoneCallback completion) const;
    /// Goes without a token, and its answer code sets off nothing else.
    void RegiestUser(const TeamUserData& userData, PlayerCallback completion) const;
    void ReqeustMyInfo(PlayerCallback completion) const;

private:
    RequestManager requestManager;
};

}  // namespace orvandel
