#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace orvandel {

class Button;

/// Shows what the piggy bank holds, and sells it once that is enough.
class PiggyPopup final : public Component {
public:
    void PressBuy();
    void PressClose();

    Ref<Button> buyButton, closeButton;
    Ref<Text> countText, messageText;
    Ref<Image> countSlider;
    /// The price, as it looks while the bank can and cannot be bought.
    Ref<Node> greenPayText, grayPayText;

private:
    void OnCreate() override;
    void Redraw();

    Tween pulse;
    bool isBuying = false;
};

void BuildPiggyPopup(Node& root);

}  // namespace orvandel
