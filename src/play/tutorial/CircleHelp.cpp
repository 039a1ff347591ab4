/*
 * Runs the sliding lesson from the physics step, which decides whether it is due, shows it and
 * moves the hand. The hand feeds its position to RayCast like a finger, and RayCast answers the
 * player's real touches with StartTouch and EndTouch. While isTouching is set the step does
 * nothing, so the hand waits for the player. The stored flag keeps a finished lesson from
 * returning.
 */
#include "play/tutorial/CircleHelp.h"

#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "engine/app/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "play/screen/HelpBubble.h"
#include "play/session/RayCast.h"

namespace orvandel {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

bool CircleHelp::IsShowing() {
    // Asks only for an existing instance, so it can be called when there is none.
    const CircleHelp* help = Existing();
    return help && help->isShowingHelp;
}

bool CircleHelp::isFinishHelp() { return App::Prefs().GetInt(CircleHelpKey, -1) > 0; }

void CircleHelp::SetFinishHelp(bool finished) {
    App::Prefs().SetInt(CircleHelpKey, finished ? 1 : -1);
    if (finished) EventManager::EventHelpEnd(HelpStep::kSlide);
}

void CircleHelp::OnHide() {
    isTouching = false;
    Show(false);
}

void CircleHelp::OnPhysicsStep() {
    if (isTouching) return;
    const bool isDue = GameManager::Instance().maxLevelID == HelpLevel && GameManager::IsPlaying();
    // Returns without calling Show, which would bring the lesson back or cut short the fade that
    // EndTouch began.
    if (isDue && isFinishHelp()) return;
    Show(isDue);
    if (!isDue) return;

    if (App::Prefs().GetInt(CircleHelpLogEventTimeKey, -1) < 1) {
        EventManager::EventHelpStar(HelpStep::kSlide);
        App::Prefs().SetInt(CircleHelpLogEventTimeKey, 1);
    }
    MoveHand();
}

void CircleHelp::Show(bool show) {
    // Only on the change from shown to hidden. Show(false) runs on every step when no lesson is
    // due, and would otherwise keep dropping the object under the player's finger.
    if (isShowingHelp && !show) rayCast->ResetTarget();
    isShowingHelp = show;
    helpHand->GetNode().SetActive(show);
    desRoot->GetNode().SetActive(show);
}

void CircleHelp::MoveHand() {
    Node& hand = helpHand->GetNode();
    hand.RotateAround(centerPos->Position(), {0, 0, 1}, -1);
    // Circling also turns the hand, so it is set upright again after each step.
    hand.SetRotation(kNoRotation);
    rayCast->ScreenPoint(Screen::ToPixels(hand.Position()));
}

void CircleHelp::StartTouch() {
    isTouching = true;
    if (!isFinishHelp()) FadeHand(0);
}

void CircleHelp::EndTouch(bool isFinish) {
    isTouching = false;
    if (isFinishHelp()) return;
    if (!isFinish) return FadeHand(1);
    SetFinishHelp(true);
    // Set directly rather than through Show, so that the player keeps the lifted object and the
    // text stays active until it has faded.
    isShowingHelp = false;
    Tween::Fade(*desRoot, 0, kFadeSeconds).OnComplete(*this, [this] { Show(false); });
}

void CircleHelp::FadeHand(float alpha) {
    // A quick touch and release would otherwise leave two fades working on the same hand.
    tween.Kill();
    tween = Tween::Fade(*helpHand, alpha, kFadeSeconds);
}

}  // namespace orvandel
