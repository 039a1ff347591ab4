#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

/// Tells the player what the stores cannot keep quiet: that progress was brought back from a copy at the start, that it
/// cannot be saved, and that it can again. The stores know nothing of screens, so this looks at them each frame.
class SaveNotices final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    bool failing = false;
};

}  // namespace orvandel
