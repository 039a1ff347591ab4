#include "drive/bot/Bot.h"

#include <algorithm>

#include "core/GameManager.h"
#include "drive/bot/Tactics.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "play/boosters/PropBtnList.h"
#include "play/builders/FindObjBoardBuilder.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/session/RayCast.h"
#include "play/tutorial/CircleHelp.h"

namespace orvandel {
namespace {

/// With the two frames of a tap, a little over two thirds of a second.
constexpr float kRestSeconds = 39 * Harness::kFrame;
/// Canvas units between the rays of a glance, and of a close look.
constexpr float kGlance = 44, kCloseLook = 16;
/// It lets the heap settle this long before it gives up on a good move.
constexpr int kPatientSteps = 4;
/// An hour of play. Only a level whose clock stands still lasts that long.
constexpr int kMostSteps = 5400;
/// A good player could hold the chain back for ever, and a full tray wins that game too.
constexpr int kChainTriples = 25;

GamePlay& Level() { return GamePlay::Instance(); }

bool IsChain() { return Level().LevelData()->Type() == GameType::zuma; }

const FindObjBoardBuilder* Finder() { return Scene::Find<FindObjBoardBuilder>(); }

std::vector<int> WantedKinds() {
    if (Finder()) return Finder()->targetItemIndexs;
    if (Level().LevelData()->Type() != GameType::rewardCoin) return {};
    return {BaseBoardBuilder::KindOf(GameManager::Instance().coinModel)};
}

}  // namespace

bool Bot::Play(Goal goal) {
    if (!GameManager::IsPlaying()) return false;
    const int level = GameManager::Instance().maxLevelID;
    const bool cannotBeLost = IsChain();
    PlayUntil([] { return false; }, goal);
    return !GameManager::IsPlaying() && (cannotBeLost || GameManager::Instance().maxLevelID > level);
}

bool Bot::PlayUntil(const std::function<bool()>& done, Goal goal) {
    for (int steps = 0; !done(); ++steps) {
        if (!GameManager::IsPlaying() || steps == kMostSteps) return false;
        Step(goal);
    }
    return true;
}

void Bot::Step(Goal goal) {
    if (!AnswerInterruption()) {
        const bool hadEnough = IsChain() && Level().SuccessfulEliminationCount() >= kChainTriples;
        goal == Goal::Win && !hadEnough ? MoveToWin() : MoveToLose();
    }
    Rest();
    if (afterStep) afterStep();
}

void Bot::Tap(Vec2 pixel) {
    game.TapAt(pixel);
    ++taps;
}

void Bot::Rest() { game.Wait(kRestSeconds); }

void Bot::Take(const SeenObject& object) {
    stuckSteps = 0;
    pressCounts.clear();
    if (!CircleHelp::IsShowing()) return Tap(object.pixel);

    // The slide tutorial wants the finger to come from another object.
    for (const SeenObject& other : BoardView::Look(kGlance)) {
        if (!other.reachable || glm::distance(other.pixel, object.pixel) < 200 * Screen::Scale()) continue;
        game.Drag(other.pixel, object.pixel, 1);
        ++taps;
        return;
    }
}

bool Bot::AnswerInterruption() {
    if (!game.OpenPopups().empty() || !BoardView::IsOpenAt(Screen::Size() / 2.0f)) {
        if (PressOn() || !game.OpenPopups().empty()) return true;
    }
    const GamePlayUI& screen = *Level().Scene().gamePlayUI;
    if (*PropBtnWind::isShowHelping && Press(screen.currentBtnList->propBtnWind.Get())) return true;
    if (*PropBtnTipNew::isShowHelping && Press(screen.currentBtnList->btnTipNew.Get())) return true;
    return !*RayCast::isCanClick || (Finder() && Finder()->isFindAllObj);
}

void Bot::MoveToWin() {
    if (const auto move = Tactics(kGlance, WantedKinds()).TowardTriple()) return Take(*move);
    // More of the chain is on its way.
    if (IsChain()) return;

    const Tactics tactics(kCloseLook, WantedKinds());
    if (const auto move = tactics.TowardTriple()) return Take(*move);
    const std::optional<SeenObject> dig = tactics.Dig();
    if (dig && tactics.Room() > 3) return Take(*dig);
    if (tactics.objects.empty() || ++stuckSteps < kPatientSteps) return;

    if (UseBooster()) return;
    if (dig) return Take(*dig);
    if (tactics.Room() < 3 && stuckSteps > 4 * kPatientSteps) MoveToLose();
}

void Bot::MoveToLose() {
    // Where the kinds are too few to fill the tray, the clock ends the level.
    if (const auto move = Tactics(kGlance).TowardFullTray()) Take(*move);
}

bool Bot::UseBooster() {
    const PropBtnList& row = *Level().Scene().gamePlayUI->currentBtnList;
    if (!usesBoosters || !(Press(row.btnTipNew.Get()) || Press(row.btnTip.Get()) || Press(row.propBtnWind.Get())))
        return false;
    stuckSteps = 0;
    return true;
}

bool Bot::Press(const BasePropBtn* button) {
    // With an empty stock the button opens the shop.
    if (!button || !button->IsUnlock() || button->PropCount() <= 0) return false;
    for (const Pressable& control : game.Pressables()) {
        const Node* node = Input::PressTarget(control.pixel);
        if (!node || node->GetInParents<BasePropBtn>() != button) continue;
        Tap(control.pixel);
        ++boostersUsed;
        return true;
    }
    return false;
}

}  // namespace orvandel
