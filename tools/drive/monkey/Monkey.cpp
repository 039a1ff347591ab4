/*
 * Plays the game at random, one step at a time, and throws as soon as an invariant fails. A step
 * draws an action by weight, may replace it with a better suited one, runs it, waits a few frames
 * and checks the invariants. Most touches get their pixel from Target, ObjectPixel, ControlPixel
 * or AnyPixel. Every choice made here draws on the same dice, so one draw added or moved changes
 * the run that a seed gives from there on.
 */
#include "drive/monkey/Monkey.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "drive/bot/Tactics.h"
#include "engine/base/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "play/chess/ChessItem.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"
#include "play/tutorial/CircleHelp.h"

namespace orvandel {
namespace {

constexpr int kSecondFinger = 1, kThirdFinger = 2;
/// So many canvas units between its rays that a look at the board only lists the objects.
constexpr float kBlind = 10'000;
constexpr double kHour = 3600, kDay = 24 * kHour;
// Besides plain names: a lone space, markup, quotes and a backslash, format braces, other scripts,
// an emoji and an overlong text.
constexpr std::string_view kTypings[] = {
    "abc",     "Foxes", "Robin 2", "7",      " ",    "<b>",
    "%_'\"\\", "{0}",   "队伍",    "レベル", "🦊", "a name far too long for any field",
};

}  // namespace

// Weights count only against others in their column. The first column adds up to 89.4, so "object"
// with 30 comes in about a third of the draws on an open board; elsewhere it has 1 of 96.7. Step
// may still overrule the draw.
const Monkey::Action Monkey::kActions[] = {
    {"control", &Monkey::TapControl, 5, 46},
    {"object", &Monkey::TapObject, 30, 1},
    {"anywhere", &Monkey::TapAnywhere, 6, 5},
    {"double tap", &Monkey::DoubleTap, 8, 8},
    {"two taps", &Monkey::TapTwoAtOnce, 8, 8},
    {"drag", &Monkey::Drag, 8, 3},
    {"finger", &Monkey::UseSecondFinger, 6, 4},
    {"type", &Monkey::Type, 1, 2},
    {"rest", &Monkey::Rest, 6, 10},
    {"pause", &Monkey::Pause, 2, 1.5f},
    {"clock", &Monkey::JumpClock, 1, 1},
    {"resize", &Monkey::Resize, 0.3f, 0.2f},
    {"relaunch", &Monkey::Relaunch, 0.3f, 0.25f},
    {"full disk", &Monkey::FailAWrite, 0.5f, 0.5f},
    {"network", &Monkey::ChangeNetwork, 2, 2},
    {"services", &Monkey::ChangeServices, 1, 1},
    {"somebody", &Monkey::LetSomebodyAct, 1, 2},
    {"mood", &Monkey::ChangeMood, 2, 1},
    {"short time", &Monkey::ShortenLevel, 1, 0.1f},
    {"way out", &Monkey::CheckWayOut, 0.3f, 0.15f},
};

// Members are built in the order of their declaration: the dice need the game's options, and the
// scenario and `prefersMenus` need the dice.
Monkey::Monkey(GameDriver& game, std::function<void(std::string_view)> say)
    : game(game), say(std::move(say)), dice(~game.options.seed), scenario(game, dice), bot(game) {
    Watch();
}

void Monkey::Step() {
    const bool onBoard = IsOnBoard();
    Action action = dice.Weighted(kActions, [&](const Action& row) { return onBoard ? row.onBoard : row.elsewhere; });
    // Each of these lines may overrule the one before, so typing wins over menus, and menus over a
    // good move. With a skill of 0.9, the table's own draw survives this line in one step of ten.
    if (onBoard && dice.Chance(skill)) action = {"good move", &Monkey::PlayWell};
    if (onBoard && prefersMenus && dice.Chance(0.2f)) action = {"control", &Monkey::TapControl};
    if (Input::IsTyping() && dice.Chance(0.5f)) action = {"type", &Monkey::Type};
    say(fmt::format("step {}", action.name));
    (this->*action.run)();
    // Mostly too short for an animation to end, which is where the faults are.
    const int frames = onBoard ? dice.OneOf({0, 0, 0, 2, 6}) : dice.OneOf({0, 1, 4, 10, 25});
    game.Wait(frames * Harness::kFrame);

    if (GameManager::IsPlaying()) Reach(NameOf(GamePlay::Instance().LevelData()->Type()));
    Require(invariants.Check(game));
}

void Monkey::CheckWayOut() {
    // A finger left down by an earlier step would otherwise stay down through the whole search.
    LiftSecondFinger();
    scenario.Calm();
    Require(FindWayOut(game, dice));
    Require(CheckRecords(game.files));
    // Its memory is of looks that follow one another closely.
    invariants = {};
}

bool Monkey::IsOnBoard() const {
    return GameManager::IsPlaying() && game.OpenPopups().empty() && BoardView::IsOpenAt(Screen::Size() / 2.0f);
}

// Braces evaluate from left to right, so x is drawn before y with every compiler, and a seed gives
// the same pixel.
Vec2 Monkey::AnyPixel() { return glm::floor(Screen::Size() * Vec2{dice.Value(), dice.Value()}); }

Vec2 Monkey::ControlPixel() {
    const std::vector<Pressable> controls = game.Pressables();
    if (controls.empty()) return AnyPixel();
    const std::vector<std::string> popups = game.OpenPopups();
    const auto keyOf = [&](const Pressable& control) {
        return (popups.empty() ? "" : popups.back()) + "/" + control.name;
    };
    // A control never pressed weighs 1/3, and after three presses 1/6. Four unpressed rows of one
    // name weigh 1/12 each, so 1/3 together. The key holds the last open popup, so equal names on
    // different popups are counted apart.
    const Pressable& chosen = dice.Weighted(controls, [&](const Pressable& control) {
        // The rows of a list share one chance.
        const auto twins = std::ranges::count(controls, control.name, &Pressable::name);
        const float liking = prefersMenus && control.name == "playButton" ? 0.1f : 1;
        return liking / twins / (3 + presses[keyOf(control)]);
    });
    ++presses[keyOf(chosen)];
    Note(keyOf(chosen));
    return chosen.pixel;
}

Vec2 Monkey::ObjectPixel() {
    const std::vector<SeenObject> objects = BoardView::Look(kBlind);
    if (objects.empty()) return AnyPixel();
    // Whether the object can be reached is not asked here, unlike in PlayWell.
    const Vec2 pixel = dice.Among(objects).pixel;
    Note(fmt::format("object at {} {}", pixel.x, pixel.y));
    return pixel;
}

// A control chosen here counts as pressed, even if it only serves as the end of a drag.
Vec2 Monkey::Target() { return IsOnBoard() && dice.Chance(0.85f) ? ObjectPixel() : ControlPixel(); }

void Monkey::TapControl() { game.TapAt(ControlPixel()); }
void Monkey::TapObject() { game.TapAt(ObjectPixel()); }
void Monkey::TapAnywhere() { game.TapAt(AnyPixel()); }

void Monkey::DoubleTap() {
    const Vec2 pixel = Target();
    // A slow frame delivers a whole tap at once.
    Input::Press(0, pixel);
    Input::Release(0, pixel);
    game.Wait(dice.OneOf({0, 1, 3, 8}) * Harness::kFrame);
    game.TapAt(pixel);
}

void Monkey::TapTwoAtOnce() {
    const Vec2 first = Target(), second = Target();
    // The touches overlap: this finger goes down first and up first, while the other is still
    // held.
    Input::Press(kThirdFinger, first);
    game.Press(second);
    Input::Release(kThirdFinger, first);
    game.Wait(dice.OneOf({0, 0, 1, 5}) * Harness::kFrame);
    game.Release();
}

void Monkey::Drag() {
    const Vec2 from = Target(), to = dice.Chance(0.5f) ? Target() : AnyPixel();
    if (dice.Chance(0.1f)) Input::Wheel(from, dice.Range(-5.0f, 5.0f));
    game.Drag(from, to, dice.Range(1, 7));
}

/// It stays down through the steps that follow.
void Monkey::UseSecondFinger() {
    // The exchange marks the finger as down and tells whether it already was. If so, it moves in
    // one case of five and is lifted in the others.
    if (!std::exchange(isSecondFingerDown, true)) return game.Press(Target(), kSecondFinger);
    dice.Chance(0.2f) ? game.Move(AnyPixel(), kSecondFinger) : LiftSecondFinger();
}

void Monkey::LiftSecondFinger() {
    // Does nothing when the finger is up, so callers need not ask.
    if (std::exchange(isSecondFingerDown, false)) game.Release(kSecondFinger);
}

void Monkey::Type() {
    using enum Key;
    if (dice.Chance(0.1f)) Input::Compose(dice.Among(kTypings));
    if (dice.Chance(0.5f)) return game.Type(dice.Among(kTypings));
    Input::PressKey(dice.OneOf({Backspace, Backspace, Delete, Left, Right, Home, End, Enter, Escape}));
    game.Frame();
}

void Monkey::PlayWell() {
    LiftSecondFinger();
    // The bot is slow and thorough, so it is asked only when a look at the objects' centres shows no triple.
    Tactics tactics(kBlind);
    // An object counts as reachable only if it is the one found at its own pixel.
    for (SeenObject& object : tactics.objects) object.reachable = object.chess == BoardView::ObjectAt(object.pixel);
    const std::optional<SeenObject> move = tactics.TowardTriple();
    if (move && !CircleHelp::IsShowing() && BoardView::IsOpenAt(move->pixel)) return game.TapAt(move->pixel);
    dice.Chance(0.3f) ? bot.Step(Bot::Goal::Win) : game.Wait(0.1f);
}

/// Saves waiting for minutes, and lets the time run out in the middle of anything.
void Monkey::ShortenLevel() {
    // Asks for a running level, not an open board, so the time can also run out beneath a popup.
    if (GameManager::IsPlaying()) GamePlay::Instance().Scene().gameTimer->leftTime = dice.Range(1, 4);
}

void Monkey::Rest() {
    // Long enough, now and then, for the hints that idleness brings.
    const float seconds = dice.Chance(0.02f) ? 11 : dice.OneOf({0.3f, 0.3f, 0.6f, 1.0f, 3.0f});
    Note(fmt::format("{} s", seconds));
    game.Wait(seconds);
}

void Monkey::Pause() {
    game.Pause();
    if (dice.Chance(0.4f)) JumpClock();
    game.Frame();
    game.Resume();
    game.Frame();
}

void Monkey::JumpClock() {
    const double span = dice.OneOf({20.0, 600.0, kHour, 9 * kHour, kDay, 4 * kDay, 9 * kDay, 400 * kDay});
    const double seconds = dice.Chance(0.25f) ? -span : span;
    Note(fmt::format("by {} s", seconds));
    game.Skip(seconds);
}

void Monkey::Resize() {
    game.options.size = dice.OneOf<Vec2>({{540, 960}, {540, 1320}, {768, 1024}, {1080, 2400}});
    Note(fmt::format("to {} x {}", game.options.size.x, game.options.size.y));
    Screen::Resize(game.options.size);
    for (Canvas* canvas : Canvas::InDrawingOrder()) canvas->FitToScreen();
    game.Frame();
}

void Monkey::Relaunch() {
    // A relaunch ends any dead end, so half of them look for one first.
    if (dice.Chance(0.5f)) CheckWayOut();
    game.Quit();
    // Checked between quitting and launching, so that it sees what the quit left before the new
    // launch can write.
    Require(CheckRecords(game.files));
    if (dice.Chance(0.5f)) JumpClock();
    game.Launch();
    // Left set, it would make the next UseSecondFinger move or lift a finger instead of pressing
    // one.
    isSecondFingerDown = false;
    invariants = {};
    Watch();
}

void Monkey::FailAWrite() { game.files.FailWrite(dice.Range(1, 12)); }

// At 0 no step is turned into a good move. The highest value is listed twice, and so comes up in
// two draws of five.
void Monkey::ChangeMood() { skill = dice.OneOf({0.0f, 0.6f, 0.9f, 0.97f, 0.97f}); }

// Runs again after each relaunch, because the subscriptions belong to App::Owner(). Popups that
// are already open are recorded first, since their showing is past. The handlers hold `this`, so
// the monkey must outlive them.
void Monkey::Watch() {
    for (const std::string& popup : game.OpenPopups()) Reach(popup);
    PopUpManager::ShowPopAction->Subscribe(App::Owner(), [this](const std::string& popup) { Reach(popup); });
    GameManager::OnLevelPassed->Subscribe(App::Owner(), [this] { say("won"); });
}

void Monkey::Reach(std::string_view name) {
    // The set is kept across relaunches, so a name is told once for each monkey.
    if (reached.emplace(name).second) say(fmt::format("reached {}", name));
}

void Monkey::Note(std::string_view what) const { say(fmt::format("  {}", what)); }

void Monkey::Require(const std::string& fault) {
    if (!fault.empty()) throw FatalError(fault);
}

}  // namespace orvandel
