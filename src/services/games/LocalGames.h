#pragma once

#include "services/games/GamesService.h"

namespace orvandel {

class Node;

/// Stands in for a games service with one leaderboard of one player, whose best score it keeps in the preferences.
class LocalGames final : public GamesService {
public:
    void Initialize(GamesServiceSettings) override {}
    void SignIn(Callback<bool> done) override;
    void ReportScore(int64_t score, std::string_view leaderboard, Callback<bool> done) override;
    void ShowLeaderboard(std::string_view leaderboard) override;

    /// 0 before the first report.
    int64_t BestScore() const;

private:
    Object life;
    Ref<Node> screen;
};

}  // namespace orvandel
