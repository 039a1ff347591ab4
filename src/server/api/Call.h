#pragma once

#include <cstdint>

#include "server/ServerConfig.h"
#include "server/api/Answer.h"
#include "server/api/Request.h"
#include "server/store/Store.h"

namespace orvandel::server {

class NewestActivities;

/// What a handler works with. It runs inside a transaction of its own, and alone if it writes. The handler of a GET
/// is run again from its start when it first writes, so it must change nothing but the database.
struct Call {
    const Request& request;
    const ServerConfig& config;
    Store& store;
    Database& db;
    int64_t milliseconds = 0;  ///< Since 1970; the same throughout the request.
    Player player;             ///< Who calls, on the routes that need a login.
    /// Only for the writer.
    NewestActivities* newestActivities = nullptr;

    int64_t Seconds() const { return milliseconds / 1000; }

    /// Counts up each Monday at 00:00 UTC. 1970 began on a Thursday.
    int64_t Week() const { return (Seconds() / 86400 + 3) / 7; }

    Team OwnTeam() const {
        auto team = store.FindTeam(player.teamId);
        if (!team) throw Refusal(Code::NoTeam, "not in a team");
        return std::move(*team);
    }
};

}  // namespace orvandel::server
