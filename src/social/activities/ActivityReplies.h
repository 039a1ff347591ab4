/*
 * Gives the shape of each activity answer and lists its fields for a visitor through static
 * Describe functions. A Standing joins the activity's own data and the claim flags with rows of
 * one kind, and Reply wraps that as the complete answer. The converters in ActivityRequest turn
 * these records into the models that the screens use.
 */
#pragma once

#include "protocol/Records.h"
#include "social/activities/ActivityModels.h"
#include "social/standings/Reply.h"

/// The activities as the server sends them. Only `ActivityRequest` reads these.
namespace orvandel::ActivityReplies {

struct Activity {
    int id = 0;
    // Stays none if the visitor does not set it, and an activity of type none gets no button on
    // the home page.
    ActivityType type = ActivityType::none;
    int start_time = 0;
    int end_time = 0;
    bool has_participated_in = false;

    // The strings are the keys on the wire, so renaming a member is harmless but changing a string
    // is not. `self` deduces to a const or a mutable object, so one list serves visitors that read
    // and visitors that write.
    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("type", self.type);
        visit("start_time", self.start_time);
        visit("end_time", self.end_time);
        visit("has_participated_in", self.has_participated_in);
    }
};

struct ActivityListData {
    std::vector<Activity> current;
    std::vector<Activity> last;

    static void Describe(auto& self, auto& visit) {
        visit("current", self.current);
        visit("last", self.last);
    }
};

using Reward = protocol::RewardRecord<int>;

/// A player left out of a standing reads as id 0, as does a leader left out of a team.
using User = protocol::PlayerRecord<0>;

struct Person {
    int rank = 0;
    int star = 0;
    User user;
    Reward reward;

    static void Describe(auto& self, auto& visit) {
        visit("rank", self.rank);
        visit("star", self.star);
        visit("user", self.user);
        visit("reward", self.reward);
    }
};

struct TeamInfo {
    int id = 0;
    int rank = 0;
    std::string name;
    int badge_id = 0;
    // These two ids are matched against the members' user ids to find each member's job; the rows
    // themselves carry none.
    int leader_id = 0;
    int coleader_id = 0;
    int star = 0;
    std::vector<Person> members;

    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("rank", self.rank);
        visit("name", self.name);
        visit("badge_id", self.badge_id);
        visit("leader_id", self.leader_id);
        visit("coleader_id", self.coleader_id);
        visit("star", self.star);
        visit("members", self.members);
    }
};

struct TeamActivityInfo : TeamInfo {
    int max_star = 0;

    static void Describe(auto& self, auto& visit) {
        // This Describe hides the inherited one, so without the call the team's own fields would
        // be skipped. Passing the same visitor puts them on one level with max_star, not in a
        // nested object.
        TeamInfo::Describe(self, visit);
        visit("max_star", self.max_star);
    }
};

struct BattleTeamInfo : TeamInfo {
    Reward reward;

    static void Describe(auto& self, auto& visit) {
        TeamInfo::Describe(self, visit);
        visit("reward", self.reward);
    }
};

/// How an activity stands. The three kinds differ only in their rows.
template <class Rows>
struct Standing {
    Activity activity;
    // A list of rows for the person and team battles, but a single team for the chest.
    Rows activity_data;
    bool has_award = false;
    bool has_receive_award = false;

    static void Describe(auto& self, auto& visit) {
        visit("activity", self.activity);
        visit("activity_data", self.activity_data);
        visit("has_award", self.has_award);
        visit("has_receive_award", self.has_receive_award);
    }
};

using PersonData = Standing<std::vector<Person>>;
using TeamChessData = Standing<TeamActivityInfo>;
using TeamBattleData = Standing<std::vector<BattleTeamInfo>>;

using ActivityList = Reply<ActivityListData>;
using PersonList = Reply<PersonData>;
using TeamChest = Reply<TeamChessData>;
using TeamBattle = Reply<TeamBattleData>;
using GetReward = Reply<Reward>;

}  // namespace orvandel::ActivityReplies
