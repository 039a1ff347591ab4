#pragma once

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"
#include "teams/protocol/TeamRequest.h"
#include "teams/service/MyTeam.h"

namespace orvandel {

class TeamSystemPanel;

/// The team service, between the team screens and the protocol. It checks that the player is, or is not, in a team as
/// each request needs, shows the feature's toasts, and drives the team page's status view. A refused request completes
/// at once with false.
///
/// It also holds what the game believes about the player's team, which the team page keeps up to date and which the
/// team screens, the rankings and the activities read. The team page shows the same state under the same names.
class TeamManager final : public Singleton<TeamManager> {
public:
    /// The facade through which the team screens and the rankings call this service.
    static inline PerRun<MyTeam> teamSystem;
    /// As last loaded. One with a negative id says that the player has no team.
    static inline PerRun<std::optional<TeamInfo>> myTeam;
    /// The player's own entry among the members.
    static inline PerRun<std::optional<TeamMemberData>> myData;
    static inline PerRun<bool> PlayerIsHaveTeam;
    /// Coins that a founded team costs.
    static constexpr int kFoundingPrice = 200;

    static constexpr std::string_view WaitingKey = StoredKeys::TeamWaiting;
    static constexpr std::string_view LastRequestTimeKey = StoredKeys::TeamLastRequestTime;
    static constexpr std::string_view LastChatTimeKey = StoredKeys::TeamLastChatTime;

    /// In characters. The first holds for a team's name and for a search key.
    static constexpr size_t kShortestName = 3, kLongestName = 12, kLongestDescription = 60;

    void Init() { isInited = true; }
    /// -1 without a team, and before the first fetch.
    int GetMyTeamId() const { return userTeamData ? userTeamData->id : TeamInfo::kNoTeam; }

    void RequestUserTeam(TeamCallback completion);
    /// Never completes when it comes less than ten seconds after the last answer.
    void RequestRandomTeam(TeamListCallback completion);
    /// Never completes for a key that is too short.
    void RequestSearchTeam(const std::string& key, TeamListCallback completion);
    void RequestTeamInfo(const std::string& teamID, TeamCallback completion);
    /// Charges nothing.
    void RequestCreatTeam(const TeamInfo& info, DoneCallback completion);
    void RequestUpdateTeam(const TeamInfo& info, DoneCallback completion);

    void RequestJoinTeam(int teamId, DoneCallback completion);
    void RequestApprove(int messageId, DoneCallback completion);
    void RequestReject(int messageId, DoneCallback completion);
    void RequestExitTeam(DoneCallback completion);
    void RequestKickMember(int memberId, DoneCallback completion);
    void RequestChangeMemberJob(int memberId, TeamJobType jobType, DoneCallback completion);

    void RequestChatList(ChatListCallback completion);
    void RequestSentChat(ChatType type, DoneCallback completion);
    void RequestHelpMember(int helpId, RecieveCallback completion);

    void RequestReceivePropList(GiftListCallback completion);
    void RequestReceiveProp(int helpId, RecieveCallback completion);
    void RequestRecieveAllRecoredProp(RecieveCallback completion);

    void RequestUpdateUserData(const CommonUpdateModel& model, DoneCallback completion);
    void RequestRegiestUser(PlayerCallback completion);

    // The wait between two asks for a booster.
    static bool CanRequestProp();
    /// "1h 30m", "1m 30s", or nothing once the player may ask.
    static std::string RequestPropResetTime();
    static void NoteRequestPropTime(double unixSeconds);
    /// Lengthens the wait by the seconds that the message's digits spell.
    static void NoteRequestPropNewTime(std::string_view message);

    // The chat's read mark.
    void MarkChatTime() const { SetLastChatTime(cacheChatTime); }
    static std::string GetLastChatTime();
    static void SetLastChatTime(std::string_view text);

    // The teams to which the player has applied.
    static void MarkTeamId(int teamId);
    static std::vector<std::string> WaitingTeamList();
    static bool CheckWaiting(int teamId);
    static void ClearWaittingMark();

    /// The beginning of `text` that is made of ASCII letters, digits and spaces, as all that players write must be.
    static std::string_view LegalPrefix(std::string_view text);
    static bool CheckTeamInfoLegal(const TeamInfo& info);
    /// These two say why when they fail.
    static bool CheckNeedOwnTeam();
    static bool CheckNeedEmptyTeam();

    static void Toast(std::string_view term);
    static void ToastEmptyName() { Toast("Nickname cannot be empty!"); }
    static void ToastLeastTreeCharacters() { Toast("At least three characters needed!"); }
    static void ToastIllegalChar() { Toast("This character is not supported!"); }
    static void ToastCreatTeamError() { Toast("Please try again!"); }
    static void ToastCreatTeamLeast3Char() { Toast("Team name should be at least three characters!"); }
    static void ToastRejectJoinTeam() { Toast("You were rejected by this team!"); }
    static void ToastJoinTeamLevelLimit() { Toast("Your level is not enough for this team!"); }
    static void ToastReachLimitLevel(int level);

    /// Empty in the home layout without teams.
    Ref<TeamSystemPanel> teamPanel;
    /// As last fetched; nothing before that, and after the player was removed from the team.
    std::optional<TeamInfo> userTeamData;
    /// The time of the newest message fetched.
    std::string cacheChatTime;
    bool isInited = false;

private:
    void ShowLoading() const;
    void ShowOutcome(bool success) const;
    void CountUnread(const std::vector<TeamChatData>& items);

    TeamRequest requestManager;
    bool isLoadingRequest = false;
    bool isCreating = false;
    /// The answer to a creation has no id, so the next fetch of the own team reports it.
    bool owesTeamId = false;
};

}  // namespace orvandel
