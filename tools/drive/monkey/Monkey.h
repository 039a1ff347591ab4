#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "drive/bot/Bot.h"
#include "drive/monkey/Invariants.h"
#include "drive/monkey/Scenario.h"

namespace orvandel {

/// Does at random whatever a player, a device and a network can do to the game. The seed of the game's options decides
/// all of it, and the scenario too.
class Monkey {
public:
    /// Starts the game. `say` is told "step NAME" before each step, what it did, and "reached NAME" for each popup and
    /// variant when it first shows.
    Monkey(GameDriver& game, std::function<void(std::string_view)> say);

    /// Both throw `FatalError` when an invariant is broken.
    void Step();
    /// Proves that the game can still be played, which `Step` does now and then too.
    void CheckWayOut();

private:
    struct Action {
        std::string_view name;
        void (Monkey::*run)();
        /// How often it comes on an open board, and anywhere else.
        float onBoard, elsewhere;
    };
    static const Action kActions[];

    // Touches.
    void TapControl();
    void TapObject();
    void TapAnywhere();
    void DoubleTap();
    void TapTwoAtOnce();
    void Drag();
    void UseSecondFinger();
    void Type();
    void PlayWell();
    // The world around the game.
    void Rest();
    void ShortenLevel();
    void Pause();
    void JumpClock();
    void Resize();
    void Relaunch();
    void FailAWrite();
    void ChangeNetwork() { Note(scenario.ChangeNetwork()); }
    void ChangeServices() { Note(scenario.ChangeServices()); }
    void LetSomebodyAct() { Note(scenario.LetSomebodyAct()); }
    void ChangeMood();

    bool IsOnBoard() const;
    Vec2 AnyPixel();
    Vec2 ControlPixel();
    Vec2 ObjectPixel();
    Vec2 Target();
    void LiftSecondFinger();
    void Watch();
    void Reach(std::string_view name);
    void Note(std::string_view what) const;
    static void Require(const std::string& fault);

    GameDriver& game;
    std::function<void(std::string_view)> say;
    Dice dice;
    Scenario scenario;
    Bot bot;
    Invariants invariants;
    /// How often each control was pressed, since the rare ones are preferred.
    std::map<std::string, int> presses;
    std::set<std::string, std::less<>> reached;
    /// The share of its moves on a board that are good ones.
    float skill = 0.9f;
    /// Some players must, or the deeper screens would hardly be seen.
    const bool prefersMenus = dice.Chance(0.45f);
    bool isSecondFingerDown = false;
};

}  // namespace orvandel
