/*
 * Keeps one best score in the preferences and shows it in a dialog. Sign-in and score reports both
 * succeed, with the answer posted for later, and the leaderboard name is ignored, so all boards
 * share the one score.
 */
#include "services/games/LocalGames.h"

#include "engine/app/App.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Value.h"
#include "services/ServiceKeys.h"
#include "services/ServiceScreen.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

/// A text, because the preferences' integers are too narrow for a score.
constexpr std::string_view kBestScoreKey = ServiceKeys::BestScore;

void Succeed(Callback<bool> done) {
    App::Post({App::Owner(), [done = std::move(done)] { done(true); }});
}

Widget ScoreRow(int64_t best) {
    // A best of 0 means that no score was kept, so a hint takes the place of the figure.
    if (best <= 0) return Well(170).Holding(Label("Win a level to set a score.").Width(720));
    return Well(170).Holding(Icon("icon/crown", 120).Pin(Edge::kLeft, 30),
                             Label("Best level", 56).Width(360).Aligned(Edge::kLeft).Pin(Edge::kLeft, 170),
                             Figure(std::to_string(best), 88, Theme::kGoldOnDark).Width(220).Pin(Edge::kRight, -30));
}

Widget LeaderboardView(int64_t best, Callback<> onClose) {
    return Layer(
        Wash(Color{0, 0, 0, 0.75f}).Blocking(),
        Dialog({.title = "Your Record", .onClose = std::move(onClose)},
               Group(Sunburst(620), Picture("art/trophy_star"), Sparkles(560, 400)).Size(600, 420), ScoreRow(best),
               Paragraph("Your score is kept on this device only.", kDialogContentWidth, Theme::kSmallText,
                         Theme::kFaintOnPaper)));
}

}  // namespace

void LocalGames::SignIn(Callback<bool> done) { Succeed(std::move(done)); }

int64_t LocalGames::BestScore() const { return Value(App::Prefs().GetString(kBestScoreKey)).AsInt64(); }

void LocalGames::ReportScore(int64_t score, std::string_view, Callback<bool> done) {
    // Writes only on a real improvement: with 12 stored, reports of 9 or 12 change nothing and 15
    // replaces it. The caller is told of success either way.
    if (score > BestScore()) App::Prefs().SetString(kBestScoreKey, std::to_string(score));
    Succeed(std::move(done));
}

void LocalGames::ShowLeaderboard(std::string_view) {
    // A second request while the dialog is open is ignored, so there is one screen at most.
    if (screen) return;
    // The close callback looks up `screen` when it is pressed, because the member is assigned only
    // after the view has been built. The score is read once, on opening.
    screen = OpenServiceScreen("LocalLeaderboard", LeaderboardView(BestScore(), {life, [this] { screen->Destroy(); }}));
}

}  // namespace orvandel
