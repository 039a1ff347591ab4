#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

/// A popup that has something to do once it has gone, such as asking for an ad or opening the next popup.
class PopupScreen : public Component {
protected:
    /// After the closing animation. Never while the game is quitting, when there is nothing left to go on to.
    virtual void OnClosed() {}

private:
    void OnQuit() final { isQuitting = true; }
    void OnDestroy() final {
        if (!isQuitting) OnClosed();
    }

    bool isQuitting = false;
};

}  // namespace orvandel
