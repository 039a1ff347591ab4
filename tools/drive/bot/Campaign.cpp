/*
 * Plays a run of consecutive levels with one bot on one game and turns each into an outcome and a
 * printed line. RunCampaign loops over the levels; WinNextLevel gets through the screens with
 * ReachLevel, plays, and after a loss skips ahead in time and tries again. They share the fault
 * text, which the hook after a bot step, ReachLevel and the retry loop can set, and which ends the
 * run.
 */
#include "drive/bot/Campaign.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>

#include "core/GameManager.h"
#include "drive/Subcommands.h"
#include "engine/app/App.h"
#include "play/catalogue/LevelModel.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

using Outcome = Campaign::Outcome;

constexpr int kMostTries = 3;
/// Long enough for every life to come back.
constexpr double kBreakSeconds = 6 * 60 * 60;

/// In the order of `Outcome`.
constexpr std::string_view kOutcomeTexts[] = {"won at the first try", "won late", "won by a continue", "won by a retry",
                                              "lost"};

std::string_view TextOf(Outcome outcome) { return kOutcomeTexts[static_cast<size_t>(outcome)]; }

/// 0 for anything but a whole number.
int LevelNumber(std::string_view text) {
    // The whole text must be digits to the end: "12a" gives 0, and so does a number too large for
    // an int. "-3" does come through as -3, and RunCampaign turns it down because it is below 1.
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? number : 0;
}

void Report(std::string_view line) {
    fmt::print("{}\n", line);
    // Flushed at once, so that a reader on a pipe sees each level as it ends.
    std::fflush(stdout);
}

/// Grows with each continue.
int ContinueCounter() { return App::Prefs().GetInt(GamePlay::ResurgenceTimeKey, 1); }

}  // namespace

Campaign::Campaign(GameDriver& game, int first) : game(game), bot(game) {
    game.Start({.level = first, .offers = true, .interstitials = true, .tournament = true});
    bot.afterStep = [this] {
        // Keeps the first fault: once one is set, the board is not checked again and later damage
        // cannot hide the cause.
        if (fault.empty()) fault = invariant.Check();
    };
}

Outcome Campaign::WinNextLevel() {
    const int level = GameManager::Instance().maxLevelID;
    for (int tries = 1; tries <= kMostTries; ++tries) {
        // Noted before the try, so that a higher counter afterwards means a continue within this
        // very try.
        const int continues = ContinueCounter();
        if (!ReachLevel()) return Outcome::Failed;
        const GamePlay& play = GamePlay::Instance();
        const LevelModel data = *play.LevelData();
        bot.taps = bot.boostersUsed = 0;
        const bool won = bot.Play(Bot::Goal::Win);
        const int seconds = play.Scene().gameTimer->gameAllTime;

        // The order decides: a second try that needed a continue counts as WonByContinue, not
        // WonByRetry. Using exactly the level's time, say 60 of 60 s, is already WonLate.
        const Outcome outcome = !won                            ? Outcome::Failed
                                : ContinueCounter() > continues ? Outcome::WonByContinue
                                : tries > 1                     ? Outcome::WonByRetry
                                : seconds >= data.time          ? Outcome::WonLate
                                                                : Outcome::Won;
        Report(fmt::format("level {} ({}): {}, {} taps, {} boosters, {} of {} s", level, NameOf(data.Type()),
                           TextOf(outcome), bot.taps, bot.boostersUsed, seconds, data.time));
        // Comes before the test for a win, so a won level with a broken board still fails.
        if (!fault.empty()) return Outcome::Failed;
        if (won) return outcome;
        game.Skip(kBreakSeconds);
    }
    fault = fmt::format("lost {} times", kMostTries);
    return Outcome::Failed;
}

bool Campaign::ReachLevel() {
    if (bot.ReachLevel()) return true;
    fault = fmt::format("no way leads on from [{}]", fmt::join(game.OpenPopups(), ", "));
    return false;
}

bool RunCampaign(const Invocation& invocation) {
    const int first = LevelNumber(invocation.arguments[0]), last = LevelNumber(invocation.arguments[1]);
    if (first < 1 || last < first) {
        Report("campaign: FROM and TO are level numbers, the lower one first");
        return false;
    }
    GameDriver game(invocation.options);
    Campaign campaign(game, first);
    int clearWins = 0;
    std::string others;
    for (int level = first; level <= last; ++level) {
        const Outcome outcome = campaign.WinNextLevel();
        // The screens after the last level belong to it too.
        if (outcome == Outcome::Failed || (level == last && !campaign.ReachLevel())) {
            Report(fmt::format("campaign: failed at level {}: {}", level, campaign.fault));
            return false;
        }
        // Just the clear wins are counted; the others are spelled out at the end of the summary,
        // as in "; level 7 won late".
        if (outcome == Outcome::Won) {
            ++clearWins;
        } else {
            others += fmt::format("; level {} {}", level, TextOf(outcome));
        }
    }
    Report(fmt::format("campaign: won levels {} to {}, {} of them at the first try and within the clock{}", first, last,
                       clearWins, others));
    return true;
}

}  // namespace orvandel
