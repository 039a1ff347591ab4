/*
 * Sends the team requests and turns their answers into models for the callers' callbacks. A call
 * picks a path, builds its parameters and wraps the callback: Reporting passes on success alone,
 * Delivering also reads the data and converts it. An operation counts as done when the transport
 * succeeded and the answer's code is 0, and the calls for which other codes or data matter read
 * the answer themselves. Calls that move coins or boosters go through ServedClaim in place of a
 * plain Post.
 */
#include "teams/protocol/TeamRequest.h"

#include "core/data/AppInfo.h"
#include "core/data/GameUserData.h"
#include "core/net/ServedClaim.h"
#include "engine/app/App.h"
#include "protocol/Paths.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

namespace path = protocol::path;
using std::to_string;

// The general case, for records with a ToModel. The overloads below win for a player and for a
// list.
auto Converted(const auto& data) { return data.ToModel(); }

// The inner braces fill the reward part by name, but the rest goes by position. Star, id, level
// and chest are all plain numbers here, so keep the order of CommonUpdateModel's fields.
CommonUpdateModel Converted(const UserResponse& player) {
    return {{.coins = player.gold, .tip = player.tip_count, .freeze = player.freeze_count},
            player.star,
            player.nickname,
            player.id,
            player.level,
            player.treasure_chest};
}

template <class Item>
auto Converted(const std::vector<Item>& items) {
    // decltype doesn't run front(), so an empty list is fine and gives an empty result.
    std::vector<decltype(items.front().ToModel())> models;
    for (const Item& item : items) models.push_back(item.ToModel());
    return models;
}

// The type picks which part of the body counts: type 1 with sub_type 101 is a leave, type 4 with
// data type 2 asks for a freeze booster. A combination that is not listed falls through to normal.
ChatType KindOf(const TeamChatListResponse& message) {
    using enum TeamChatResponseType;
    const TeamChatBody& body = message.body;
    if (message.type == ask) return ChatType::ask;
    if (message.type == notification && body.sub_type == TeamChatResponseSubType::join) return ChatType::join;
    if (message.type == notification && body.sub_type == TeamChatResponseSubType::leave) return ChatType::leave;
    if (message.type == help && body.data.type == TeamChatHelpType::tip) return ChatType::prop_tip;
    if (message.type == help && body.data.type == TeamChatHelpType::freeze) return ChatType::prop_freeze;
    return ChatType::normal;
}

template <class Reply>
Reply Read(const std::string& text) {
    // An unreadable text becomes a default reply, whose code of -1 counts as a failure for the
    // reply types used here.
    return RequestApiManager::JsonDeserializeObject<Reply>(text).value_or(Reply{});
}

/// Nothing for an unreadable text, and for one whose data is there but null or of another shape.
template <class Reply>
std::optional<Reply> ReadWithData(const std::string& text) {
    const Value answer = ParseJson(text).value_or(Value());
    Reply reply;
    if (!RequestApiManager::FromAnswer(answer, reply)) return std::nullopt;
    // The data is read once more by itself, so that a null or misshapen value fails the reply and
    // doesn't pass as defaults. Data that is missing altogether is accepted and keeps its
    // defaults.
    if (const Value* data = answer.Find("data"); data && !RequestApiManager::FromAnswer(*data, reply.data))
        return std::nullopt;
    return reply;
}

// Tied to the app and not to a popup, so callers that touch a popup have to guard it themselves,
// as the popups do with a Ref.
RequestCompletion OnAnswer(std::function<void(bool, const std::string&)> read) {
    return {App::Owner(), std::move(read)};
}

RequestCompletion Reporting(DoneCallback completion) {
    return OnAnswer([completion](bool success, const std::string& text) {
        completion(success && Read<CommonModel>(text).code == 0);
    });
}

// The caller names Reply, and Model follows from the callback. An unreadable answer still delivers
// a model, made from an empty reply: for a team that is one with the id -1, for a list an empty
// one.
template <class Reply, class Model>
RequestCompletion Delivering(Callback<bool, const Model&> completion) {
    return OnAnswer([completion](bool success, const std::string& text) {
        const std::optional<Reply> reply = ReadWithData<Reply>(text);
        completion(success && reply && reply->code == 0, Converted(reply.value_or(Reply{}).data));
    });
}

// An object without members, not a null Value.
Value NoParameters() { return Value::Object{}; }

Value WithDevice(const TeamUserData& userData) {
    Value parameters = userData.ToParma();
    parameters["device_id"] = AppInfo::Instance().kDeviceMd5;
    return parameters;
}

}  // namespace

// isWaiting keeps its false, because the answer has no such member.
TeamInfo TeamInfoResponse::ToModel() const {
    return {.id = id,
            .teamName = name,
            .teamDescription = description,
            .badgeId = badge_id,
            .totalLevel = level,
            .membersCount = current_member,
            .maxMember = max_member,
            .weeklyHelp = help,
            .requiredLevel = required_level,
            .teamClosed = status,
            .countryName = country_code,
            .memberList = Converted(members)};
}

TeamChatData TeamChatListResponse::ToModel() const {
    return {.chatId = id,
            .helpId = body.help_id,
            .userName = user.nickname,
            .receivedCount = body.data.current_amount,
            .isMySend = body.data.user.id == GameUserData::Instance().GetUserUid(),
            .chatType = KindOf(*this),
            .chatTime = create_time,
            .isHelped = body.is_clicked};
}

// Takes names and values in turn: "team_id", "7" gives one entry, with the value as a string. An
// odd count gives a null Value, and of two equal names the later value stays.
Value TeamRequest::ToParamDic(const std::vector<std::string>& namesAndValues) {
    if (namesAndValues.size() % 2 != 0) return {};
    Value parameters = NoParameters();
    for (size_t i = 0; i < namesAndValues.size(); i += 2) parameters[namesAndValues[i]] = namesAndValues[i + 1];
    return parameters;
}

void TeamRequest::GetUserTeam(TeamCallback completion) const {
    const auto read = [completion](bool success, const std::string& text) {
        const auto reply = ReadWithData<TeamResponseModel>(text);
        // Having no team is a proper answer here, so this code completes with true whatever the
        // transport says. The code is read apart from the data, because ReadWithData gives nothing
        // when the data is null. The callback then gets a team with the id -1.
        const bool inNoTeam = Read<CommonModel>(text).code == isNoTeamCode;
        completion(inNoTeam || (success && reply && reply->code == 0),
                   (reply ? reply->data : TeamInfoResponse{}).ToModel());
    };
    requestManager.Get(path::kOwnTeam, NoParameters(), OnAnswer(read));
}

void TeamRequest::GetRandomTeam(TeamListCallback completion) const {
    requestManager.Get(path::kOfferTeams, NoParameters(), Delivering<TeamListResponseModel>(completion));
}

void TeamRequest::SearchTeams(const std::string& key, TeamListCallback completion) const {
    requestManager.Get(path::kSearchTeams, ToParamDic({"name", key}), Delivering<TeamListResponseModel>(completion));
}

// Inside this class the method's name hides the struct of the same name, which is why the
// signatures below write orvandel::TeamInfo.
void TeamRequest::TeamInfo(const std::string& teamID, TeamCallback completion) const {
    requestManager.Get(path::kViewTeam, ToParamDic({"team_id", teamID}), Delivering<TeamResponseModel>(completion));
}

void TeamRequest::CreatTeam(const orvandel::TeamInfo& info, int price, DoneCallback completion) const {
    // Creating a team costs coins, so the claim carries the price and the reason for the change.
    // UpdateTeam is free and uses a plain Post.
    ServedClaim::Post(requestManager, path::kCreateTeam, info.ToCreatParmaDic(),
                      {.price = price, .reason = CoinsChangeReason::TeamCreat}, Reporting(completion));
}

void TeamRequest::UpdateTeam(const orvandel::TeamInfo& info, DoneCallback completion) const {
    requestManager.Post(path::kUpdateTeam, info.ToUpdateParmaDic(), Reporting(completion));
}

void TeamRequest::JoinTeam(int teamId, DoneCallback completion) const {
    const auto read = [completion](bool success, const std::string& text) {
        const auto reply = Read<CommonModel>(text);
        // Toasts are shown before the completion runs, so the player sees why before the popup
        // reacts. An empty message shows nothing.
        if (reply.code == RequestManager::isMessage && !reply.message.empty()) TeamManager::Toast(reply.message);
        if (reply.code == isRejectCode) TeamManager::ToastRejectJoinTeam();
        // An application that now waits counts as success even if the transport reports failure.
        // The callback can't tell it from a real join, so JoinTeam::JoinCallBack looks at
        // teamClosed.
        completion(reply.code == isWaiitingCode || (success && reply.code == 0));
    };
    requestManager.Post(path::kJoinTeam, ToParamDic({"team_id", to_string(teamId)}), OnAnswer(read));
}

void TeamRequest::Approve(int messageId, DoneCallback completion) const {
    requestManager.Post(path::kApprove, ToParamDic({"message_id", to_string(messageId)}), Reporting(completion));
}

void TeamRequest::Reject(int messageId, DoneCallback completion) const {
    requestManager.Post(path::kReject, ToParamDic({"message_id", to_string(messageId)}), Reporting(completion));
}

void TeamRequest::ExitTeam(DoneCallback completion) const {
    requestManager.Post(path::kLeaveTeam, NoParameters(), Reporting(completion));
}

void TeamRequest::KickMember(int memberId, DoneCallback completion) const {
    requestManager.Post(path::kKickMember, ToParamDic({"target_uid", to_string(memberId)}), Reporting(completion));
}

void TeamRequest::PromoteMember(int memberId, TeamJobType jobType, DoneCallback completion) const {
    // Written out by hand because ToParamDic takes strings alone, and the job goes as the enum's
    // value.
    requestManager.Post(path::kChangeJob, {{"target_uid", to_string(memberId)}, {"job", jobType}},
                        Reporting(completion));
}

void TeamRequest::GetTeamChatList(ChatListCallback completion) const {
    // Turns the server's order round, so items 3, 2, 1 arrive as 1, 2, 3. It runs after Delivering
    // has converted the messages, and an empty list stays empty.
    const ChatListCallback reversed(App::Owner(), [completion](bool success, const std::vector<TeamChatData>& items) {
        completion(success, {items.rbegin(), items.rend()});
    });
    requestManager.Get(path::kMessages, NoParameters(), Delivering<TeamChatListResponseModel>(reversed));
}

void TeamRequest::SentChat(ChatType type, Callback<bool, const HelpModelResponse&> completion) const {
    const auto read = [completion](bool success, const std::string& text) {
        const auto reply = Read<HelpModelResponse>(text);
        // Hands over the whole reply even when the request was refused, so that the caller can
        // still look at its code and next_time.
        completion(success && reply.code == 0, reply);
    };
    // Sends the number of the ChatType, so a request for a tip booster goes out as "1".
    requestManager.Post(path::kMessages, ToParamDic({"type", to_string(static_cast<int>(type))}), OnAnswer(read));
}

void TeamRequest::HelpMember(int helpId, RecieveCallback completion) const {
    ServedClaim::Post(requestManager, path::kHelp, ToParamDic({"help_id", to_string(helpId)}), {},
                      Delivering<RecieveResponseModel>(completion));
}

void TeamRequest::RecievePropList(GiftListCallback completion) const {
    // This reply type takes a missing code for 0, so a bare list of gifts still arrives as a
    // success.
    requestManager.Get(path::kGifts, NoParameters(), Delivering<RecoredPropListResponse>(completion));
}

void TeamRequest::ReceiveProp(int helpId, RecieveCallback completion) const {
    // Here helpId is the id of a gift's record, taken from RecieveList. It is not the helpId of a
    // chat item, which HelpMember sends under another key.
    ServedClaim::Post(requestManager, path::kReceiveGift, ToParamDic({"help_record_id", to_string(helpId)}),
                      {.boostersOnly = true}, Delivering<RecieveResponseModel>(completion));
}

void TeamRequest::RecieveAllRecoredProp(RecieveCallback completion) const {
    ServedClaim::Post(requestManager, path::kReceiveAllGifts, NoParameters(), {.boostersOnly = true},
                      Delivering<RecieveResponseModel>(completion));
}

void TeamRequest::UpdateUserData(const TeamUserData& userData, DoneCallback completion) const {
    // Counts of zero are left out by ToParma, so this call can't set a count back to zero.
    requestManager.Post(path::kModifyPlayer, WithDevice(userData), Reporting(completion));
}

void TeamRequest::RegiestUser(const TeamUserData& userData, PlayerCallback completion) const {
    // An answer that names no player is no login.
    const PlayerCallback checked(App::Owner(), [completion](bool success, const CommonUpdateModel& player) {
        completion(success && player.uid != 0, player);
    });
    // Unlike the other calls it goes straight to RequestApiManager and joins the address itself.
    // Delivering calls checked with the converted player, and checked then calls the caller's
    // completion.
    RequestApiManager::Instance().Post(requestManager.kApi + std::string(path::kRegister), WithDevice(userData),
                                       Delivering<UserResponseModel>(checked));
}

void TeamRequest::ReqeustMyInfo(PlayerCallback completion) const {
    // No test of the uid here: the transport and the code alone decide whether it succeeded.
    requestManager.Get(path::kSelf, NoParameters(), Delivering<UserResponseModel>(completion));
}

}  // namespace orvandel
