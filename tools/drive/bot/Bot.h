#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/GameDriver.h"
#include "drive/bot/BoardView.h"

namespace orvandel {

class BasePropBtn;

/// Plays the game by touches alone. It presses only what a finger can reach, at most three times in two seconds, and
/// never pays with coins, money or an ad.
///     Bot bot(game);
///     EXPECT_TRUE(bot.Play(Bot::Goal::Win));
class Bot {
public:
    enum class Goal { Win, Lose };

    explicit Bot(GameDriver& game) : game(game) {}

    /// Plays until the running level stops, and says whether it was won. The screens that follow have not come yet.
    bool Play(Goal goal);
    /// Plays until `done` holds; false when the level stopped first.
    bool PlayUntil(const std::function<bool()>& done, Goal goal = Goal::Win);
    /// Makes one move in the running level, or deals with what interrupts it, and waits until it may touch again.
    void Step(Goal goal);

    /// Presses the main button that costs nothing, outside the level screen; false when there is none.
    bool PressOn();
    /// Presses on through whatever is showing, home included, until a level runs; false when none does in time.
    bool ReachLevel(float maxSeconds = 120);
    /// The same until `done` holds.
    bool PressOnUntil(const std::function<bool()>& done, float maxSeconds = 120);

    /// Whether it uses the boosters that the player owns when it is stuck.
    bool usesBoosters = true;
    /// Called after each step of a level.
    std::function<void()> afterStep;
    int taps = 0, boostersUsed = 0;

private:
    void Tap(Vec2 pixel);
    void Rest();
    void Take(const SeenObject& object);
    bool AnswerInterruption();
    void MoveToWin();
    void MoveToLose();
    bool UseBooster();
    bool Press(const BasePropBtn* button);

    GameDriver& game;
    /// How often each button was pressed since the last move on the board, so that it does not go round in circles.
    std::map<std::string, int> pressCounts;
    /// The steps in a row in which it found no good move.
    int stuckSteps = 0;
};

}  // namespace orvandel
