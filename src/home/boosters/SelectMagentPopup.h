#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class Button;
class Text;

/// Asks at the start of a level whether to begin it with a magnet.
class SelectMagentPopup final : public Component {
public:
    /// Chooses the magnet or puts it back; with none in stock, offers one for sale.
    void OnMagnetClick();
    /// Chooses the magnet that was just bought.
    void OnMagnetBuy();
    void PressStart();
    void PressClose();

    Ref<Text> levelText, countText;
    Ref<Button> startButton, closeButton, useMagentButton;
    /// The check mark.
    Ref<Node> rightGo;

private:
    void OnCreate() override;
    void CheckView();

    bool isUseMagent = false;
};

void BuildSelectMagent(Node& root);

}  // namespace orvandel
