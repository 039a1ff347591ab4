#pragma once

#include <string>

#include "drive/bot/BoardInvariant.h"
#include "drive/bot/Bot.h"

namespace orvandel {

struct Invocation;

/// The bot plays one level after the other, through every screen between them, as a player who never pays.
class Campaign {
public:
    enum class Outcome {
        /// At the first try, in less time than the level's own clock gives.
        Won,
        /// At the first try, but only with the time that props added; or a coin level that the clock ended.
        WonLate,
        WonByContinue,
        WonByRetry,
        /// The level cannot be reached or won, or it broke the board's invariant: see `fault`.
        Failed,
    };

    /// Launches as a player whose next level is `first`; for level 1 that is a fresh install.
    Campaign(GameDriver& game, int first);

    /// Reaches the next level and plays it until it is won, printing a line for each try.
    Outcome WinNextLevel();
    /// False, with `fault` set, when no level starts.
    bool ReachLevel();

    std::string fault;

private:
    GameDriver& game;
    Bot bot;
    BoardInvariant invariant;
};

/// The subcommand: the levels from its first argument to its second. It fails only with a level that `Failed`.
bool RunCampaign(const Invocation& invocation);

}  // namespace orvandel
