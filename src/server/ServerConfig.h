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

/// How the connections and the workers are shared among the addresses that call.
struct ConnectionLimits {
    static constexpr int kWorkers = 16;
    /// Open at once, from every address together, when the system allows that many open files.
    static constexpr int kMostConnections = 16384;

    /// Whose `X-Forwarded-For` names the player's address: the TLS proxy in front of the server.
    std::vector<std::string> trustedProxies;
    /// Connections of one address; those of a trusted proxy are its players' and count for none.
    int connectionsPerAddress = 128;
    /// Requests of one player's address that are served at once; the others wait, and hold no worker meanwhile.
    int workersPerAddress = kWorkers / 2;
};

/// What server.json holds.
struct ServerConfig {
    std::string remoteConfig;  ///< The JSON text of the "data" that "/configs" answers with.
    std::string country;
    int64_t askCooldown = 0;
    Reward helpReward;
    std::vector<ActivityPlan> playerRotation, teamRotation;
    ConnectionLimits connections;

    /// The server.json of a first start.
    static std::string_view DefaultText();

    /// What `text` leaves out takes its default. Throws `std::runtime_error`, naming the member at fault.
    static ServerConfig Parse(std::string_view text);

    const std::vector<ActivityPlan>& RotationOf(Slot slot) const {
        return slot == Slot::Player ? playerRotation : teamRotation;
    }
};

}  // namespace orvandel::server
