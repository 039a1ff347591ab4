#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/Answer.h"

namespace orvandel::server {

enum class ActivityType { StarTournament = 1, TeamTournament = 2, TeamChest = 3 };

/// The game has one button for an activity of single players and one for an activity of teams.
enum class Slot { Player = 0, Team = 1 };

struct ActivityPlan {
    ActivityType type{};
    int64_t seconds = 0;
    int64_t target = 0;           ///< The stars that fill a chest.
    std::vector<Reward> rewards;  ///< By rank, from the first. A chest has one.
};

/// What server.json holds.
struct ServerConfig {
    std::string remoteConfig;  ///< The JSON text of the "data" that "/configs" answers with.
    std::string country;
    int64_t askCooldown = 0;
    Reward helpReward;
    std::vector<ActivityPlan> playerRotation, teamRotation;

    /// The server.json of a first start.
    static std::string_view DefaultText();

    /// What `text` leaves out takes its default. Throws `std::runtime_error`, naming the member at fault.
    static ServerConfig Parse(std::string_view text);

    const std::vector<ActivityPlan>& RotationOf(Slot slot) const {
        return slot == Slot::Player ? playerRotation : teamRotation;
    }
};

}  // namespace orvandel::server
