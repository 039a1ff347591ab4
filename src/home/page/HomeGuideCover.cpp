/*
 * Stills the play button and blocks the rest of the page while the guiding hand is shown, and
 * undoes both when it is hidden.
 */
#include "home/page/HomeGuideCover.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace orvandel {

void HomeGuideCover::OnShow() {
    // Ends the loop of an earlier showing, so that two never pull at the scale together.
    Tween::KillAll(*helpHand);
    helpHand->SetLocalScale(0.7f);
    Tween::Scale(*helpHand, 0.85f, 0.5f).Looped(Tween::kForever, Loop::Yoyo);
    parentCanvasGroup->blocksRaycasts = false;
    // Rewinds before pausing, so the button rests at the start of its pulse and not halfway.
    seq.Restart();
    seq.Pause();
}

void HomeGuideCover::OnHide() {
    if (helpHand) Tween::KillAll(*helpHand);
    if (parentCanvasGroup) parentCanvasGroup->blocksRaycasts = true;
    seq.Play();
}

// Each frame, because the button moves with the window's shape.
void HomeGuideCover::OnFrame() { helpHand->SetPosition(playBtnTrans->Position()); }

}  // namespace orvandel
