#pragma once

#include <string_view>

// The paths of the logical requests, as the game asks for them and the server routes them. Both spell them from here,
// so that a path misspelt on one side fails to build rather than answering "no such path".
namespace orvandel::protocol::path {

inline constexpr std::string_view kConfigs = "/configs";

inline constexpr std::string_view kRegister = "/v1/user/register";
inline constexpr std::string_view kModifyPlayer = "/v1/user/modify";
inline constexpr std::string_view kSelf = "/v1/users/0";

inline constexpr std::string_view kOwnTeam = "/v1/users/teams";
inline constexpr std::string_view kViewTeam = "/v1/team/view";
inline constexpr std::string_view kOfferTeams = "/v1/team/list";
inline constexpr std::string_view kSearchTeams = "/v1/team/search";
inline constexpr std::string_view kCreateTeam = "/v1/team/create";
inline constexpr std::string_view kUpdateTeam = "/v1/team/update";

inline constexpr std::string_view kJoinTeam = "/v1/users/team/join";
inline constexpr std::string_view kApprove = "/v1/users/team/approve";
inline constexpr std::string_view kReject = "/v1/users/team/reject";
inline constexpr std::string_view kLeaveTeam = "/v1/users/team/leave";
inline constexpr std::string_view kKickMember = "/v1/users/team/kick";
inline constexpr std::string_view kChangeJob = "/v1/users/team/job";

/// A GET lists the team's messages, a POST asks the team for a booster.
inline constexpr std::string_view kMessages = "/v1/users/messages";
inline constexpr std::string_view kHelp = "/v1/users/helps";
inline constexpr std::string_view kGifts = "/v1/users/help-records";
inline constexpr std::string_view kReceiveGift = "/v1/users/help-record/receive";
inline constexpr std::string_view kReceiveAllGifts = "/v1/users/help-record/receive-all";

inline constexpr std::string_view kLeaderboards = "/v1/leaderboards";

inline constexpr std::string_view kActivities = "/v1/activities";
inline constexpr std::string_view kViewActivity = "/v1/activity/view";
inline constexpr std::string_view kClaimAward = "/v1/activity/acquire-award";

}  // namespace orvandel::protocol::path
