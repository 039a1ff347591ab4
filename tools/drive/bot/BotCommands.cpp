/*
 * Serves two commands on the running level: one describes the board as BoardView sees it, the
 * other lets a new Bot play the level to its end. Results go into `answer`, and PlayLevel turns
 * down a wrong request with a CommandError.
 */
#include "drive/bot/BotCommands.h"

#include "core/GameManager.h"
#include "drive/Commands.h"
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

}  // namespace

void DescribeBoard(GameDriver&, std::string_view, Value& answer) {
    const GamePlay& play = GamePlay::Instance();
    Value::List objects;
    for (const auto& [chess, kind, pixel, reachable] : BoardView::Look(kRaySpacing)) {
        objects.push_back(
            {{"kind", kind}, {"x", RoundToInt(pixel.x)}, {"y", RoundToInt(pixel.y)}, {"reachable", reachable}});
    }
    const GameManager& hub = GameManager::Instance();
    answer["playing"] = play.IsPlaying();
    // Off the level screen there is no current level to name, so the player's progress is given
    // instead.
    answer["level"] = play.Scene().gamePlayUI->IsShown() ? hub.currentLevelID : hub.maxLevelID;
    answer["type"] = std::string(NameOf(play.LevelData() ? play.LevelData()->Type() : GameType::Null));
    answer["time_left"] = play.Scene().gameTimer->leftTime;
    answer["tray"] = ToValue(BoardView::TrayKinds());
    answer["objects"] = std::move(objects);
}

void PlayLevel(GameDriver& game, std::string_view goal, Value& answer) {
    if (goal != "win" && goal != "lose") throw CommandError("say \"play win\" or \"play lose\"");
    if (!GameManager::IsPlaying()) throw CommandError("no level is being played");
    answer["won"] = Bot(game).Play(goal == "win" ? Bot::Goal::Win : Bot::Goal::Lose);
    // Play also gives false when the bot runs out of steps. A level that is still running tells
    // that case from a loss.
    if (GameManager::IsPlaying()) throw CommandError("the level does not end");
}

}  // namespace orvandel
