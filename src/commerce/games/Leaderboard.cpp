/*
 * Passes sign-in, scores and the request for the leaderboard screen on to the games service, and
 * logs how the first two turn out.
 */
#include "commerce/games/Leaderboard.h"

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/storage/Value.h"
#include "services/Services.h"
#include "services/games/GamesService.h"

namespace orvandel {
namespace {

GamesService& Games() { return *Services::Current().games; }

std::string LeaderboardId() { return App::Settings()["leaderboard_id"].AsString(); }

}  // namespace

void Leaderboard::Init() {
    Games().Initialize({.debugLog = true});
    // A failure sets no flag, so ReportScore and ShowLeaderboard call the service whether or not
    // the player is signed in.
    Games().SignIn({*this, [](bool ok) { Log::Info(ok ? "Signed in to the games service" : "Sign-in failed"); }});
}

void Leaderboard::ReportScore(int64_t score) {
    Log::Info(fmt::format("Reporting score: {}", score));
    Games().ReportScore(score, LeaderboardId(),
                        {*this, [](bool ok) { Log::Info(ok ? "Score reported" : "Score report failed"); }});
}

void Leaderboard::ShowLeaderboard() { Games().ShowLeaderboard(LeaderboardId()); }

}  // namespace orvandel
