#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Value.h"

// What the team screens work with. The server's own shapes are in TeamReplies.h.
namespace orvandel {

enum class TeamJobType { normal, co_leader, leader };

/// The kind of a chat item. The two boosters' numbers also travel to the server and name what waits in the inbox.
enum class ChatType {
    normal,
    prop_tip,     ///< A member asks for a tip booster.
    prop_freeze,  ///< A member asks for a freeze booster.
    ask,          ///< Somebody applies to join the closed team.
    join,
    leave,
};

struct TeamMemberData {
    int id = 0;
    std::string mumberName;
    int helpCount = 0;
    int level = 0;
    TeamJobType job = TeamJobType::normal;

    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("mumberName", self.mumberName);
        visit("helpCount", self.helpCount);
        visit("level", self.level);
        visit("job", self.job);
    }
};

struct TeamInfo {
    static constexpr int kNoTeam = -1;

    /// Negative for no team, and 0 in a record that the server has not seen.
    int id = 0;
    std::string teamName;
    std::string teamDescription;
    int badgeId = 0;
    int totalLevel = 0;
    int membersCount = 0;
    int maxMember = 0;
    int weeklyHelp = 0;
    int requiredLevel = 0;
    /// Joining needs the approval of a member.
    bool teamClosed = false;
    /// The player has applied to this team.
    bool isWaiting = false;
    /// A code, despite its name.
    std::optional<std::string> countryName;
    std::vector<TeamMemberData> memberList;

    Value ToCreatParmaDic() const;
    Value ToUpdateParmaDic() const;
    /// "12/50".
    std::string SizeText() const;

    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("teamName", self.teamName);
        visit("teamDescription", self.teamDescription);
        visit("badgeId", self.badgeId);
        visit("totalLevel", self.totalLevel);
        visit("membersCount", self.membersCount);
        visit("maxMember", self.maxMember);
        visit("weeklyHelp", self.weeklyHelp);
        visit("requiredLevel", self.requiredLevel);
        visit("teamClosed", self.teamClosed);
        visit("isWaiting", self.isWaiting);
        visit("countryName", self.countryName);
        visit("memberList", self.memberList);
    }
};

struct TeamChatData {
    int chatId = 0;
    int helpId = 0;
    std::string userName;
    int receivedCount = 0;
    /// The player is the one who asks.
    bool isMySend = false;
    ChatType chatType = ChatType::normal;
    double chatTime = 0;
    /// The player has helped already.
    bool isHelped = false;
};

/// What helping a teammate or collecting from the inbox gives.
struct RecieveModel {
    int coins = 0;
    int tipCount = 0;
    int freezeCount = 0;
};

/// One booster that waits in the inbox.
struct RecieveList {
    /// Who sent it.
    std::string name;
    ChatType propType = ChatType::normal;
    int helpId = 0;
};

struct CommonUpdateModel;

/// The player's progress as it is sent to the server.
struct TeamUserData {
    static constexpr size_t kShortestName = 3, kLongestName = 12;

    /// These two take the player's present state; the first also the name of the login.
    TeamUserData();
    explicit TeamUserData(std::string name);
    explicit TeamUserData(const CommonUpdateModel& model);

    /// Leaves out counts of zero and a name of the wrong length, for which the server keeps what it has.
    Value ToParma() const;

    int uid = -1;
    std::string name;
    int coins = 0;
    int tipCount = 0;
    int freezeCount = 0;
    int maxLevel = 0;
    int star = 0;
    int treasureChest = 0;
};

}  // namespace orvandel
