/*
 * Checks team requests where they need it, sends them through `TeamRequest`, and works the answers
 * into shared state before it calls the caller's completion. The own team is cached in
 * `userTeamData`, while the booster wait, the chat's read mark and the pending applications are
 * stored under fixed keys. A request that starts the team page's loading view has to end it on
 * every path. `RequestCreatTeam` leaves a report open, which a later `RequestUserTeam` that finds
 * a team sends.
 */
#include "teams/service/TeamManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "core/util/QentCommonUtil.h"
#include "engine/base/Split.h"
#include "engine/text/Utf8.h"
#include "home/layout/HomeBadgeManager.h"
#include "home/layout/HomeLayout.h"
#include "social/activities/ActivitySystemManager.h"
#include "teams/page/TeamSystemPanel.h"

namespace orvandel {
namespace {

constexpr float kRandomListLockSeconds = 10;

// The whole text must be one number: "12" gives 12, while "12a", an empty text and a number too
// large for an int give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Read marks are compared as text, so the stored mark and the fetched messages must both go
// through this format. A time of 1700000000 becomes "1700000000".
std::string TimeText(const TeamChatData& item) { return fmt::format("{:.15g}", item.chatTime); }

// Works on its own list, since the answer arrives as a const reference.
std::vector<TeamInfo> WithWaitingMarks(std::vector<TeamInfo> teams) {
    for (TeamInfo& team : teams) team.isWaiting = TeamManager::CheckWaiting(team.id);
    return teams;
}

}  // namespace

void TeamManager::RequestUserTeam(TeamCallback completion) {
    ShowLoading();
    const auto onAnswer = [this, completion](bool success, const TeamInfo& team) {
        ShowOutcome(success);
        // A success without a team is stored too, with its negative id; a failure keeps the team
        // fetched before.
        if (success) userTeamData = team;
        if (success && team.id > 0) {
            // Once the player is in a team, the earlier applications no longer matter.
            ClearWaittingMark();
            // The exchange clears the debt as it is read, so one creation is reported once.
            if (std::exchange(owesTeamId, false)) BaseEventManager::TDSet("current_team_id", team.id);
        }
        completion(success, team);
    };
    requestManager.GetUserTeam({*this, onAnswer});
}

void TeamManager::RequestRandomTeam(TeamListCallback completion) {
    // The lock is taken here and held until ten seconds after the answer, so a call made while a
    // request is still under way is dropped as well.
    if (std::exchange(isLoadingRequest, true)) return;
    ShowLoading();
    const auto onAnswer = [this, completion](bool success, const std::vector<TeamInfo>& teams) {
        After(kRandomListLockSeconds, [this] { isLoadingRequest = false; });
        ShowOutcome(success);
        completion(success, WithWaitingMarks(teams));
    };
    requestManager.GetRandomTeam({*this, onAnswer});
    BaseEventManager::Track("team_random_request_list");
}

void TeamManager::RequestSearchTeam(const std::string& key, TeamListCallback completion) {
    // Counted in characters, not bytes. It comes before the loading view starts, which would
    // otherwise stay up with no answer to end it.
    if (Utf8::Length(key) < kShortestName) return ToastLeastTreeCharacters();
    ShowLoading();
    const auto onAnswer = [this, completion](bool success, const std::vector<TeamInfo>& teams) {
        ShowOutcome(success);
        // Comes after `ShowOutcome`, so the panel hears of the empty result last.
        if (success && teams.empty() && teamPanel) teamPanel->LoadingNoResult();
        completion(success, WithWaitingMarks(teams));
    };
    requestManager.SearchTeams(key, {*this, onAnswer});
}

void TeamManager::RequestTeamInfo(const std::string& teamID, TeamCallback completion) {
    requestManager.TeamInfo(teamID, completion);
}

void TeamManager::RequestCreatTeam(const TeamInfo& info, DoneCallback completion) {
    // Ends the loading view as if it had gone well, since the loading has already begun when the
    // checks run. Capturing by reference works because it is called only before this method
    // returns.
    const auto refuse = [&] {
        ShowOutcome(true);
        completion(false);
    };
    ShowLoading();
    // A player in a team gets a toast from the check; a second creation while one is under way is
    // refused without one.
    if (!CheckNeedEmptyTeam() || isCreating) return refuse();
    if (!CheckTeamInfoLegal(info)) {
        ToastIllegalChar();
        return refuse();
    }

    isCreating = true;
    const auto onAnswer = [this, name = info.teamName, completion](bool success) {
        ShowOutcome(true);  // A toast tells of a failure, which leaves the form in view.
        if (success) {
            owesTeamId = true;
            BaseEventManager::TDSet("current_team_name", name);
        } else {
            ToastCreatTeamError();
        }
        // Cleared before the completion, which may therefore start another creation at once.
        isCreating = false;
        completion(success);
    };
    requestManager.CreatTeam(info, kFoundingPrice, {*this, onAnswer});
}

void TeamManager::RequestUpdateTeam(const TeamInfo& info, DoneCallback completion) {
    if (!CheckNeedOwnTeam() || !CheckTeamInfoLegal(info)) return completion(false);
    requestManager.UpdateTeam(info, completion);
}

void TeamManager::RequestJoinTeam(int teamId, DoneCallback completion) {
    if (!CheckNeedEmptyTeam()) return completion(false);
    const auto onAnswer = [teamId, completion](bool success) {
        if (success) {
            // A pending application counts as a success, so the team is marked as waiting until a
            // fetch finds the player in a team.
            MarkTeamId(teamId);
            GameManager::activityManager->RefreshActivity();
        }
        completion(success);
    };
    requestManager.JoinTeam(teamId, {*this, onAnswer});
}

void TeamManager::RequestApprove(int messageId, DoneCallback completion) {
    if (!CheckNeedOwnTeam()) return completion(false);
    requestManager.Approve(messageId, completion);
}

void TeamManager::RequestReject(int messageId, DoneCallback completion) {
    if (!CheckNeedOwnTeam()) return completion(false);
    requestManager.Reject(messageId, completion);
}

// A success changes neither `userTeamData` nor `PlayerIsHaveTeam` here, so `GetMyTeamId` gives the
// old id until the next successful `RequestUserTeam`.
void TeamManager::RequestExitTeam(DoneCallback completion) {
    if (!CheckNeedOwnTeam()) return completion(false);
    requestManager.ExitTeam(completion);
}

void TeamManager::RequestKickMember(int memberId, DoneCallback completion) {
    if (!CheckNeedOwnTeam()) return completion(false);
    requestManager.KickMember(memberId, completion);
}

void TeamManager::RequestChangeMemberJob(int memberId, TeamJobType jobType, DoneCallback completion) {
    if (!CheckNeedOwnTeam()) return completion(false);
    requestManager.PromoteMember(memberId, jobType, completion);
}

void TeamManager::RequestChatList(ChatListCallback completion) {
    if (!CheckNeedOwnTeam()) return completion(false, {});
    const auto onAnswer = [this, completion](bool success, const std::vector<TeamChatData>& items) {
        // Runs before the completion, so that a completion calling `MarkChatTime` stores the
        // newest time of this answer.
        CountUnread(items);
        completion(success, items);
    };
    requestManager.GetTeamChatList({*this, onAnswer});
}

void TeamManager::CountUnread(const std::vector<TeamChatData>& items) {
    // Messages come oldest first, so those after the mark are unread. With five messages and the
    // mark on the third, the distance to the end is 3 and the count is 2. A mark that matches no
    // message counts as nothing unread.
    const auto lastRead = std::ranges::find(items, GetLastChatTime(), TimeText);
    const int unread = lastRead == items.end() ? 0 : static_cast<int>(items.end() - lastRead) - 1;
    // An empty list keeps the time cached before.
    if (!items.empty()) cacheChatTime = TimeText(items.back());
    if (HomeLayout* home = HomeLayout::Existing()) home->badgeManager->SetTeamUnread(unread);
}

void TeamManager::RequestSentChat(ChatType type, DoneCallback completion) {
    if (!CheckNeedOwnTeam()) return completion(false);
    const auto onAnswer = [type, completion](bool success, const HelpModelResponse& reply) {
        const bool isBooster = type == ChatType::prop_tip || type == ChatType::prop_freeze;
        // Both notes are made before the completion, so `CanRequestProp` already knows the new
        // wait when the caller asks.
        if (success && isBooster) NoteRequestPropTime(reply.data.next_time);
        if (reply.code == RequestManager::isMessage) NoteRequestPropNewTime(reply.message);
        completion(success);
    };
    requestManager.SentChat(type, {*this, onAnswer});
}

void TeamManager::RequestHelpMember(int helpId, RecieveCallback completion) {
    if (!CheckNeedOwnTeam()) return completion(false, {});
    requestManager.HelpMember(helpId, completion);
}

void TeamManager::RequestReceivePropList(GiftListCallback completion) { requestManager.RecievePropList(completion); }

void TeamManager::RequestReceiveProp(int helpId, RecieveCallback completion) {
    requestManager.ReceiveProp(helpId, completion);
}

void TeamManager::RequestRecieveAllRecoredProp(RecieveCallback completion) {
    requestManager.RecieveAllRecoredProp(completion);
}

void TeamManager::RequestUpdateUserData(const CommonUpdateModel& model, DoneCallback completion) {
    requestManager.UpdateUserData(TeamUserData(model), completion);
}

void TeamManager::RequestRegiestUser(PlayerCallback completion) {
    requestManager.RegiestUser(TeamUserData(), completion);
}

bool TeamManager::CanRequestProp() {
    const DateTime end = CommonUtil::ReadLocalDate(LastRequestTimeKey);
    // The end itself counts as over.
    return CommonUtil::Now() >= end;
}

std::string TeamManager::RequestPropResetTime() { return QentCommonUtil::RequestPropResetTime(LastRequestTimeKey); }

void TeamManager::NoteRequestPropTime(double unixSeconds) {
    // Sets the end outright, whereas `NoteRequestPropNewTime` adds to the stored one. Zero or less
    // leaves the wait as it is.
    if (unixSeconds > 0) CommonUtil::NoteDatetime(CommonUtil::TimeToDateTime(unixSeconds), LastRequestTimeKey);
}

void TeamManager::NoteRequestPropNewTime(std::string_view message) {
    std::string digits(message);
    // With everything else removed, "Wait 90 s" leaves "90", which moves the stored end 90 seconds
    // later. No digits, or too many for an int, count as 0 and change nothing.
    std::erase_if(digits, std::not_fn(IsDigit));
    if (const int seconds = ParseInt(digits).value_or(0); seconds > 0)
        CommonUtil::NoteDatetime(CommonUtil::ReadLocalDate(LastRequestTimeKey).AddSeconds(seconds), LastRequestTimeKey);
}

std::string TeamManager::GetLastChatTime() { return App::Prefs().GetString(LastChatTimeKey); }
void TeamManager::SetLastChatTime(std::string_view text) { App::Prefs().SetString(LastChatTimeKey, text); }

void TeamManager::MarkTeamId(int teamId) {
    if (CheckWaiting(teamId)) return;
    // Each id follows a dash: from an empty record, teams 7 and 12 give "-7-12". Ids must not be
    // negative, as their sign would be taken for a separator.
    App::Prefs().SetString(WaitingKey, fmt::format("{}-{}", App::Prefs().GetString(WaitingKey), teamId));
}

std::vector<std::string> TeamManager::WaitingTeamList() {
    const std::string marks = App::Prefs().GetString(WaitingKey);
    const auto pieces = SplitAt(marks, '-');
    // The strings own their text and so outlive the local `marks`.
    return {pieces.begin(), pieces.end()};
}

bool TeamManager::CheckWaiting(int teamId) {
    // A piece that is no number, such as an empty one, parses to nothing and equals no id.
    return std::ranges::any_of(WaitingTeamList(), [teamId](const auto& piece) { return ParseInt(piece) == teamId; });
}

void TeamManager::ClearWaittingMark() { App::Prefs().DeleteKey(WaitingKey); }

std::string_view TeamManager::LegalPrefix(std::string_view text) {
    const auto isLegal = [](char c) {
        return c == ' ' || IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    // The result is a view into the caller's text and must not outlive it. "Red Fox!" gives "Red
    // Fox", and a letter outside ASCII ends the prefix at its first byte.
    return {text.begin(), std::ranges::find_if_not(text, isLegal)};
}

bool TeamManager::CheckTeamInfoLegal(const TeamInfo& info) {
    const auto fits = [](std::string_view text, size_t longest) {
        // The size is in bytes, which equals characters for any text that passes, since legal text
        // is ASCII. An empty text fits.
        return text.size() <= longest && LegalPrefix(text) == text;
    };
    return fits(info.teamName, kLongestName) && fits(info.teamDescription, kLongestDescription);
}

bool TeamManager::CheckNeedOwnTeam() {
    // Asks the game's own belief, not the server, so it is only as fresh as the last update of
    // `PlayerIsHaveTeam`.
    if (*PlayerIsHaveTeam) return true;
    Toast("You need join a team first.");
    return false;
}

bool TeamManager::CheckNeedEmptyTeam() {
    if (!*PlayerIsHaveTeam) return true;
    Toast("You must leave your team before joining a new one!");
    return false;
}

void TeamManager::Toast(std::string_view term) { Popups().ShowToast(term); }

void TeamManager::ToastReachLimitLevel(int level) {
    // The level is filled in for {0} during translation, so the finished text goes straight to the
    // popups instead of through `Toast`.
    Popups().ShowToast(App::Translate("You have to reach level {0} to increase required level limit.", level), false);
}

void TeamManager::ShowLoading() const {
    // Without a panel the request still runs, only with nothing shown.
    if (teamPanel) teamPanel->LoadingStart();
}

void TeamManager::ShowOutcome(bool success) const {
    if (teamPanel) teamPanel->LoadingFinish(success);
}

}  // namespace orvandel
