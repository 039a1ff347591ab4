#include "drive/bot/BotCommands.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>

#include "core/GameManager.h"
#include "drive/Commands.h"
#include "drive/Subcommands.h"
#include "drive/bot/BoardInvariant.h"
#include "drive/bot/Bot.h"
#include "engine/storage/Record.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

/// Canvas units between the rays that decide what "board" calls reachable.
constexpr float kRaySpacing = 8;
constexpr int kMostAttempts = 3;
/// Long enough for every life to come back.
constexpr double kBreakSeconds = 6 * 60 * 60;

/// 0 for anything but a whole number.
int LevelNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? number : 0;
}

void Report(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

class Campaign {
public:
    Campaign(const HarnessOptions& options, int first) : game(options), bot(game) {
        game.Start({.level = first, .offers = true});
        bot.afterStep = [this] {
            if (fault.empty()) fault = invariant.Check();
        };
    }

    /// False, with `fault` set, when the level cannot be reached or won, or breaks the invariant.
    bool Win(int level) {
        for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
            if (!ReachLevel()) return false;
            const bool won = Attempt(level);
            if (!fault.empty()) return false;
            if (won) return true;
            ++defeats;
            game.Skip(kBreakSeconds);
        }
        fault = fmt::format("lost {} times", kMostAttempts);
        return false;
    }

    bool ReachLevel() {
        if (bot.ReachLevel()) return true;
        fault = fmt::format("no way leads on from [{}]", fmt::join(game.OpenPopups(), ", "));
        return false;
    }

    std::string fault;
    int defeats = 0;

private:
    bool Attempt(int level) {
        const GamePlay& play = GamePlay::Instance();
        const LevelModel data = *play.levelData;
        bot.taps = bot.boostersUsed = 0;
        const bool won = bot.Play(Bot::Goal::Win);
        Report(fmt::format("level {} ({}): {}, {} taps, {} boosters, {} of {} s", level, NameOf(data.Type()),
                           won ? "won" : "lost", bot.taps, bot.boostersUsed, play.gameTimer->gameAllTime, data.time));
        return won;
    }

    GameDriver game;
    Bot bot;
    BoardInvariant invariant;
};

}  // namespace

void DescribeBoard(GameDriver&, std::string_view, Value& answer) {
    const GamePlay& play = GamePlay::Instance();
    Value::List objects;
    for (const auto& [chess, kind, pixel, reachable] : BoardView::Look(kRaySpacing)) {
        objects.push_back(
            {{"kind", kind}, {"x", RoundToInt(pixel.x)}, {"y", RoundToInt(pixel.y)}, {"reachable", reachable}});
    }
    const GameManager& hub = GameManager::Instance();
    answer["playing"] = play.isPlaying;
    answer["level"] = play.gamePlayUI->IsShown() ? hub.currentLevelID : hub.maxLevelID;
    answer["type"] = std::string(NameOf(play.levelData ? play.levelData->Type() : GameType::Null));
    answer["time_left"] = play.gameTimer->leftTime;
    answer["tray"] = ToValue(BoardView::TrayKinds());
    answer["objects"] = std::move(objects);
}

void PlayLevel(GameDriver& game, std::string_view goal, Value& answer) {
    if (goal != "win" && goal != "lose") throw CommandError("say \"play win\" or \"play lose\"");
    if (!GameManager::IsPlaying()) throw CommandError("no level is being played");
    answer["won"] = Bot(game).Play(goal == "win" ? Bot::Goal::Win : Bot::Goal::Lose);
    if (GameManager::IsPlaying()) throw CommandError("the level does not end");
}

bool RunCampaign(const Invocation& invocation) {
    const int first = LevelNumber(invocation.arguments[0]), last = LevelNumber(invocation.arguments[1]);
    if (first < 1 || last < first) {
        Report("campaign: FROM and TO are level numbers, the lower one first");
        return false;
    }
    Campaign campaign(invocation.options, first);
    for (int level = first; level <= last; ++level) {
        if (campaign.Win(level) && (level < last || campaign.ReachLevel())) continue;
        Report(fmt::format("campaign: failed at level {}: {}", level, campaign.fault));
        return false;
    }
    Report(fmt::format("campaign: won levels {} to {}, with {} defeats on the way", first, last, campaign.defeats));
    return true;
}

}  // namespace orvandel
