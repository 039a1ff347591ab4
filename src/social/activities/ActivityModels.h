#pragma once

#include <string>
#include <vector>

#include "teams/protocol/TeamModels.h"

// The server's activities as the screens see them. Times are Unix seconds, and ranks count from 1.
namespace orvandel {

enum class ActivityType { none, person, teamBattle, teamChest };

struct ActivityModel {
    int id = 0;
    ActivityType type = ActivityType::none;
    double starTime = 0;
    double endTime = 0;
    bool isJoinIn = false;

    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("type", self.type);
        visit("starTime", self.starTime);
        visit("endTime", self.endTime);
        visit("isJoinIn", self.isJoinIn);
    }
};

struct ActivityListModel {
    std::vector<ActivityModel> currentActivity;
    /// Those that have ended and are not yet dealt with.
    std::vector<ActivityModel> lastActivity;

    static void Describe(auto& self, auto& visit) {
        visit("currentActivity", self.currentActivity);
        visit("lastActivity", self.lastActivity);
    }
};

struct RewardModel {
    int coins = 0;
    int tip = 0;
    int freeze = 0;

    bool isHaveReward() const { return coins != 0 || tip != 0 || freeze != 0; }
};

struct PersonModel {
    int rank = 0;
    std::string name;
    int star = 0;
    std::string country;
    RewardModel reward;
    bool isMyself = false;
    TeamJobType job = TeamJobType::normal;
};

struct PersonBattleModel {
    double starTime = 0;
    double endTime = 0;
    std::vector<PersonModel> players;
    /// The server holds a reward for the player, and it has been collected.
    bool hasAward = false;
    bool receiveAward = false;
};

struct TeamModel {
    int rank = 0;
    std::string teamName;
    int badgeIndex = 0;
    int currentStar = 0;
    std::vector<PersonModel> members;
    bool isMyself = false;
};

struct TeamChestModel : TeamModel {
    /// The stars that fill the chest.
    int targetStart = 0;
    double startTime = 0;
    double endTime = 0;
    bool hasAward = false;
    bool receiveAward = false;
};

struct BattleTeamModel : TeamModel {
    RewardModel reward;
};

struct TeamBattleModel {
    std::vector<BattleTeamModel> teamList;
    /// These three stay empty when the player's team is not in the list.
    std::vector<PersonModel> myTeamMenbers;
    PersonModel myModel;
    BattleTeamModel myTeam;
    bool hasAward = false;
    bool receiveAward = false;
};

}  // namespace orvandel
