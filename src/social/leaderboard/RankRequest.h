#pragma once

#include <string>
#include <vector>

#include "core/net/RequestManager.h"

namespace orvandel {

struct LeaderboardPlayer {
    std::string country;
    std::string memberName;
    std::string memberTeam;
    int memberLevel = 0;
    int teamId = 0;
    bool isMyself = false;
    bool isHaveTeam = false;
    /// The position on the board, from 0.
    int rankCount = 0;
};

struct LeaderboardTeam {
    int flagId = 0;
    int teamId = 0;
    std::string teamName;
    int teamLevel = 0;
    int rankCount = 0;
};

/// The head of a board, and the stretch around the player when that lies further down.
struct LeaderboardPlayerList {
    std::vector<LeaderboardPlayer> topPlayers, subPlayers;
};

struct LeaderboardTeamList {
    std::vector<LeaderboardTeam> topTeams, subTeams;
};

struct LeaderboardModel {
    LeaderboardPlayerList worldPlayer, countryPlayer;
    LeaderboardTeamList worldTeam, countryTeam;
};

using LeaderboardCallback = Callback<bool, const LeaderboardModel&>;

/// Fetches all four boards in one request.
class RankRequest {
public:
    void RequestAllLeaderboardList(LeaderboardCallback callback) const;

private:
    RequestManager requestManager;
};

/// Where the leaderboard page gets its boards.
class ILeaderBoardSystem {
public:
    virtual ~ILeaderBoardSystem() = default;
    virtual void GetLeaderboardModel(LeaderboardCallback callback) = 0;
};

class MyLeaderBoard final : public ILeaderBoardSystem {
public:
    void GetLeaderboardModel(LeaderboardCallback callback) override { rankRequest.RequestAllLeaderboardList(callback); }

private:
    RankRequest rankRequest;
};

}  // namespace orvandel
