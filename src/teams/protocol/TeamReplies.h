/*
 * Mirrors the server's answers as plain structs. Describe passes each member to a visitor together
 * with its key in the answer, so one list of names guides the reading, and ToModel turns a record
 * into the type that the team screens use. The aliases at the end wrap the records as the data of
 * an answer with a code, and TeamRequest.cpp picks the alias that fits a call. Defaults matter
 * here: they decide what a missing member means.
 */
#pragma once

#include "core/data/CommonRewardModel.h"
#include "protocol/AnswerHead.h"
#include "protocol/Records.h"
#include "teams/protocol/TeamModels.h"

// The server's answers, member for member. What an answer leaves out keeps the default given here.
namespace orvandel {

/// An answer that leaves out its code has failed, except where a model says otherwise.
using CommonModel = protocol::AnswerHead<-1>;

// The default code decides how an answer without one counts: -1 makes it a failure, since success
// needs 0. The list of waiting gifts passes 0 and so succeeds without a code.
template <class Data, int kDefaultCode = -1>
using ReplyWith = protocol::AnswerWith<Data, kDefaultCode>;

struct TeamInfoMember {
    int id = 0;
    std::string nickname;
    int help = 0;
    int level = 0;
    TeamJobType job = TeamJobType::normal;

    // Filled by position, in the order of TeamMemberData's fields. Help and level are both int, so
    // swapping them would still compile and show wrong numbers.
    TeamMemberData ToModel() const { return {id, nickname, help, level, job}; }
    // The strings are the server's keys and must stay as they are, even if a member is renamed.
    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("nickname", self.nickname);
        visit("help", self.help);
        visit("level", self.level);
        visit("job", self.job);
    }
};

struct TeamInfoResponse {
    // An answer without a team thus becomes a model with the id -1, which reads as no team.
    // GetUserTeam relies on this.
    int id = TeamInfo::kNoTeam;
    std::string name;
    std::string description;
    // The whole team's level, which becomes totalLevel in the model, unlike the level of a single
    // member above.
    int level = 0;
    int badge_id = 0;
    int current_member = 0;
    int max_member = 0;
    int help = 0;
    int required_level = 0;
    bool status = false;  ///< The team is closed.
    // Keeps a missing code apart from an empty one, and the model carries that difference on.
    std::optional<std::string> country_code;
    std::vector<TeamInfoMember> members;

    // Defined in TeamRequest.cpp, beside the helper that converts the member list.
    TeamInfo ToModel() const;
    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("name", self.name);
        visit("description", self.description);
        visit("level", self.level);
        visit("badge_id", self.badge_id);
        visit("current_member", self.current_member);
        visit("max_member", self.max_member);
        visit("help", self.help);
        visit("required_level", self.required_level);
        visit("status", self.status);
        visit("country_code", self.country_code);
        visit("members", self.members);
    }
};

// The numbers are the server's, so the order counts: ask is 2, normal 3 and help 4.
enum class TeamChatResponseType { notification = 1, ask, normal, help };
// Numbered apart from the types above: leave is 101.
enum class TeamChatResponseSubType { join = 100, leave };
enum class TeamChatHelpType { tip = 1, freeze };

/// A sender left out of a message has the id of no player.
using TeamChatUser = protocol::PlayerRecord<-1>;

/// How far a request for help has come.
struct TeamChatBodyData {
    int id = 0;
    int user_id = 0;
    // Starts as 0, which none of the enumerators has, so KindOf takes a help message without a
    // type for a normal one.
    TeamChatHelpType type = {};
    int current_amount = 0;
    int max_amount = 0;
    // Who asked for the help. ToModel compares this id with the player's to set isMySend, not the
    // id of the message's own sender.
    TeamChatUser user;

    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("user_id", self.user_id);
        visit("type", self.type);
        visit("current_amount", self.current_amount);
        visit("max_amount", self.max_amount);
        visit("user", self.user);
    }
};

// One body for every type of message: help messages use help_id and data, notifications use
// sub_type, and what a message doesn't send keeps its default.
struct TeamChatBody {
    int help_id = 0;
    TeamChatBodyData data;
    std::string text;
    bool is_clicked = false;
    TeamChatResponseSubType sub_type = {};

    static void Describe(auto& self, auto& visit) {
        visit("help_id", self.help_id);
        visit("data", self.data);
        visit("text", self.text);
        visit("is_clicked", self.is_clicked);
        visit("sub_type", self.sub_type);
    }
};

struct TeamChatListResponse {
    int id = 0;
    TeamChatResponseType type = {};
    double create_time = 0;
    TeamChatUser user;
    TeamChatBody body;

    TeamChatData ToModel() const;
    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("type", self.type);
        visit("create_time", self.create_time);
        visit("user", self.user);
        visit("body", self.body);
    }
};

struct HelpResponse {
    // The negative default tells an answer without a time from one with a real time.
    double next_time = -1;  ///< In Unix seconds: when the player may ask again.

    static void Describe(auto& self, auto& visit) { visit("next_time", self.next_time); }
};

struct RecieveResponse {
    int gold = 0;
    int freeze_count = 0;
    int tip_count = 0;

    // Named fields are used because the order differs: freeze comes before tip in the answer and
    // after it in the model.
    RecieveModel ToModel() const { return {.coins = gold, .tipCount = tip_count, .freezeCount = freeze_count}; }
    static void Describe(auto& self, auto& visit) {
        visit("gold", self.gold);
        visit("freeze_count", self.freeze_count);
        visit("tip_count", self.tip_count);
    }
};

struct RecoredPropUser {
    std::string nickname;

    static void Describe(auto& self, auto& visit) { visit("nickname", self.nickname); }
};

struct RecoredPropResponse {
    int id = 0;
    RecoredPropUser user;
    // Read straight into ChatType, so prop_tip must stay 1 and prop_freeze 2, the numbers that
    // TeamChatHelpType uses as well.
    ChatType type = ChatType::normal;

    // Filled by position. The id of the gift's record becomes helpId, which ReceiveProp later
    // sends back.
    RecieveList ToModel() const { return {user.nickname, type, id}; }
    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("user", self.user);
        visit("type", self.type);
    }
};

using UserResponse = protocol::SelfRecord<int>;

using TeamResponseModel = ReplyWith<TeamInfoResponse>;
using TeamListResponseModel = ReplyWith<std::vector<TeamInfoResponse>>;
using TeamChatListResponseModel = ReplyWith<std::vector<TeamChatListResponse>>;
using HelpModelResponse = ReplyWith<HelpResponse>;
using RecieveResponseModel = ReplyWith<RecieveResponse>;
using RecoredPropListResponse = ReplyWith<std::vector<RecoredPropResponse>, 0>;
using UserResponseModel = ReplyWith<UserResponse>;

}  // namespace orvandel
