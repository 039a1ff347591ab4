#pragma once

#include <cstdint>
#include <string>

namespace orvandel::server {

/// Low enough for the levels of a full team to add up within 32 bits.
inline constexpr int64_t kHighestLevel = 10'000'000;
inline constexpr int64_t kTeamCapacity = 50;

/// A count that starts again each week.
struct WeeklyCount {
    int64_t count = 0, week = 0;

    int64_t In(int64_t currentWeek) const { return week == currentWeek ? count : 0; }
    void Add(int64_t currentWeek) { *this = {In(currentWeek) + 1, currentWeek}; }
};

/// The progress fields are the game's last report. The game credits every reward itself and then reports again.
struct Player {
    int64_t id = 0;
    std::string nickname, country;
    int64_t gold = 0, level = 0, star = 0, tips = 0, freezes = 0, treasureChest = 0;
    int64_t teamId = 0;  ///< 0 without a team.
    WeeklyCount helps;
    int64_t nextAsk = 0;  ///< The time from which the player may ask for a booster.
};

enum class Job { Normal = 0, CoLeader = 1, Leader = 2 };

struct Team {
    int64_t id = 0;
    std::string name, country;
    int64_t badgeId = 0;
    std::string description;
    int64_t requiredLevel = 0;
    bool closed = false;
    int64_t leaderId = 0, coLeaderId = 0;  ///< 0 for nobody.
    WeeklyCount helps;
    int64_t members = 0, level = 0;  ///< Kept up by the store as players are saved.

    Job JobOf(int64_t playerId) const {
        return playerId == leaderId ? Job::Leader : playerId == coLeaderId ? Job::CoLeader : Job::Normal;
    }
};

}  // namespace orvandel::server
