#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace orvandel {

/// While shown, a hand points a new player to the play button, and the rest of the page takes no touches.
class HomeGuideCover final : public Component {
public:
    /// Holds what is shut off meanwhile.
    Ref<CanvasGroup> parentCanvasGroup;
    Ref<Node> helpHand;
    Ref<Node> playBtnTrans;
    /// The play button's pulse, which rests under the hand.
    Tween seq;

private:
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
};

}  // namespace orvandel
