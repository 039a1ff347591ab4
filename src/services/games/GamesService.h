#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Callback.h"

namespace orvandel {

struct GamesServiceSettings {
    bool debugLog = false;
};

/// The platform's service for players' scores. It answers on the main thread, and never inside the call that asked.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void Initialize(GamesServiceSettings settings) = 0;
    /// May prompt the player, at most once.
    virtual void SignIn(Callback<bool> done) = 0;
    virtual void ReportScore(int64_t score, std::string_view leaderboard, Callback<bool> done) = 0;
    /// Opens the service's own screen.
    virtual void ShowLeaderboard(std::string_view leaderboard) = 0;
};

}  // namespace orvandel
