#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class Button;

/// On the home page's node: opens an offer each time the page shows, and looks after two of its buttons.
class AutoOpenPopup final : public Component {
public:
    /// Shows the lucky-spin button only while there is a wheel to open.
    void RefreshSpin();

    /// Needs no handler of its own: this component makes it open the wheel.
    Ref<Button> luckSpinButton;
    Ref<Node> piggyButton;

private:
    void OnFirstFrame() override;
    void OnShow() override;
    Routine AutoOpen();

    bool isFirst = true;
};

}  // namespace orvandel
